#pragma once
// One pass over the display tree per frame. Quads are gathered into batches that share a
// texture source, blend mode and sampling; each batch is one draw call. A quad joins the latest
// batch of its kind unless something drawn after that batch lies under it, so the screen shows
// what the order of the tree says. Plain-colour quads take the white block of the page they
// are drawn beside. A change of clip sends every open batch; quads outside the clip or the
// output are left out.
#include <algorithm>
#include <cstdint>
#include <memory>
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
    // A quad that shows `region` of a page (a glyph), without a texture object of its own.
    void drawRegion(const display::Rectangle& rect, display::TextureSource* page,
                    const display::Rectangle& region, uint32_t color, bool smoothing);

    // Output pixels per stage unit (1 outside renderStage); text is drawn at this scale.
    double outputScale() const { return outputScale_; }
    // From the current space to output pixels.
    const display::Matrix& matrix() const { return states_[depth_].matrix; }
    // Draw calls sent during the last renderStage.
    int drawCalls() const { return drawCalls_; }

private:
    struct State {
        display::Matrix matrix;
        double alpha;
        display::BlendMode blend;
    };
    // A box in output pixels.
    struct Box {
        float left, top, right, bottom;
        bool overlaps(const Box& o) const {
            return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
        }
    };
    // A batch's corners, kept from frame to frame; room is made without clearing it first, as
    // every corner is written as it is added.
    class Vertices {
    public:
        SDL_Vertex* add(size_t count) {
            if (size_ + count > capacity_) reserve(std::max(2 * capacity_, size_ + count));
            SDL_Vertex* at = data_.get() + size_;
            size_ += count;
            return at;
        }
        void clear() { size_ = 0; }
        size_t size() const { return size_; }
        SDL_Vertex* data() { return data_.get(); }
        const SDL_Vertex* data() const { return data_.get(); }
        SDL_Vertex* begin() { return data_.get(); }
        SDL_Vertex* end() { return data_.get() + size_; }

    private:
        void reserve(size_t capacity) {
            std::unique_ptr<SDL_Vertex[]> bigger(new SDL_Vertex[capacity]);
            std::copy(data_.get(), data_.get() + size_, bigger.get());
            data_ = std::move(bigger);
            capacity_ = capacity;
        }
        std::unique_ptr<SDL_Vertex[]> data_;
        size_t size_ = 0, capacity_ = 0;
    };
    struct OpenBatch {
        display::TextureSource* texture;
        display::BlendMode blend;
        bool smoothing;
        bool plainOnly;
        // The page's size and where its white block is sampled, taken when the page is set.
        double pageWidth, pageHeight;
        float whiteU[2], whiteV[2];
        Box bounds;
        std::vector<Box> boxes;
        // Four corners a quad; every batch shares one list of indices.
        Vertices vertices;
    };
    // Adds a quad showing `region` of `source`; a null region is a plain colour.
    void addQuad(const display::Rectangle& rect, display::TextureSource* source,
                 const display::Rectangle* region, uint32_t color, double alpha, bool smoothing);
    // The open batch that a quad of this kind joins, or null for a new one.
    OpenBatch* batchFor(display::TextureSource* source, display::BlendMode blend, bool smoothing,
                        bool plain, const Box& box);
    OpenBatch& openBatch(display::TextureSource* source, display::BlendMode blend, bool smoothing,
                         bool plain);
    static void setPage(OpenBatch& batch, display::TextureSource* page);
    static void usePage(OpenBatch& batch, display::TextureSource* source, bool smoothing);
    void flush();
    void applyClip();

    Backend& backend_;
    core::Ref<display::Texture> white_;
    // The state stack: entries up to depth_ are in use, the rest kept for reuse.
    std::vector<State> states_;
    size_t depth_ = 0;
    std::vector<std::optional<SDL_Rect>> clips_;
    Box output_{};
    // What the current clip lets through, and whether it shuts everything out.
    Box visible_{};
    bool clippedAway_ = false;
    // Two triangles for each quad: 0 1 2, 0 2 3, then the next four vertices.
    std::vector<int> quadIndices_;
    // Open batches in drawing order; storage is kept from frame to frame.
    std::vector<OpenBatch> batches_;
    size_t openBatches_ = 0;
    int drawCalls_ = 0;
    double outputScale_ = 1;
};

}  // namespace platform::render
