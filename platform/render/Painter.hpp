#pragma once
// One pass over the display tree per frame. Quads are gathered into batches that share a
// texture source, blend mode and sampling; a change of any of them, or of the clip, sends the
// batch to the back end as one draw call. Pictures from one atlas therefore cost one call.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"
#include "platform/render/Backend.hpp"
#include "platform/render/Viewport.hpp"

namespace platform::display {
class Stage;
}

namespace platform::render {

// A rectangle in the current object's space; texture null for a plain colour.
struct TexturedQuad {
    display::Rectangle rect;
    const display::Texture* texture;
    uint32_t color;
    double alpha;
    bool smoothing;
};

class Painter {
public:
    explicit Painter(Backend& backend);

    // Draws the stage fitted into the output described by `viewport`.
    void renderStage(const display::Stage& stage, const Viewport& viewport);

    // For containers: draws a child with its transform, alpha and blend mode (nothing when it
    // is hidden or fully transparent).
    void drawChild(const display::DisplayObject& child);
    // Like drawChild for content that is not a child: `local` is its transform in the current
    // space.
    void pushState(const display::Matrix& local, double alpha, display::BlendMode blend);
    void popState();
    // Clips what follows to a rectangle of the current space (within any clip already set).
    void pushClip(const display::Rectangle& local);
    void popClip();
    void drawQuad(const TexturedQuad& quad);

    // Output pixels per stage unit (1 outside renderStage); text is drawn at this scale.
    double outputScale() const { return outputScale_; }
    // Draw calls sent during the last renderStage.
    int drawCalls() const { return drawCalls_; }

private:
    struct State {
        display::Matrix matrix;
        double alpha;
        display::BlendMode blend;
    };
    void flush();
    void applyClip();

    Backend& backend_;
    core::Ref<display::Texture> white_;
    std::vector<State> states_;
    std::vector<std::optional<SDL_Rect>> clips_;
    display::TextureSource* batchTexture_ = nullptr;
    display::BlendMode batchBlend_ = display::BlendMode::Normal;
    bool batchSmoothing_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    double outputScale_ = 1;
};

}  // namespace platform::render
