#pragma once
// A back end that draws nothing and remembers every draw call, for tests.
#include <optional>
#include <vector>

#include "platform/render/Backend.hpp"

namespace platform::render {

class RecordingBackend : public Backend {
public:
    struct Call {
        display::TextureSource* texture;
        display::BlendMode blend;
        bool smoothing;
        int quads;
        std::optional<SDL_Rect> clip;
        // The box around its vertices, in output pixels.
        SDL_FRect bounds;
    };

    void begin(int pixelWidth, int pixelHeight, const SDL_Rect& stageArea,
               SDL_Color stageColor) override;
    void setClip(const SDL_Rect* clip) override;
    void draw(const Batch& batch) override;
    void end() override { ++frames_; }

    // The calls of the frame drawn last (or being drawn).
    const std::vector<Call>& calls() const { return calls_; }
    int frames() const { return frames_; }

private:
    std::vector<Call> calls_;
    std::optional<SDL_Rect> clip_;
    int frames_ = 0;
};

}  // namespace platform::render
