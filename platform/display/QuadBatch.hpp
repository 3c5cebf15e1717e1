#pragma once
// Many quads and images drawn as one object: each is copied in with its transform at the time
// it is added, so a static scene costs one tree node.
#include <vector>

#include "platform/display/Image.hpp"

namespace platform::display {

class QuadBatch : public DisplayObject {
public:
    // Adds the quad (or image) as if it were a child of this batch.
    void addQuad(const Quad& quad);
    void reset();
    int numQuads() const { return static_cast<int>(quads_.size()); }

    void render(render::Painter& painter) const override;
    void dispose() override;
    const char* kind() const override { return "QuadBatch"; }

protected:
    Rectangle localBounds() const override { return bounds_; }

private:
    struct Entry {
        Matrix matrix;
        Rectangle rect;
        core::Ref<Texture> texture;
        uint32_t color;
        double alpha;
        bool smoothing;
        BlendMode blend;
    };
    std::vector<Entry> quads_;
    Rectangle bounds_;
};

}  // namespace platform::display
