/*
 * Copies quads into a flat list and replays them in the order they were added, so moving or
 * recolouring a source quad later does not show.
 */
#include "platform/display/QuadBatch.hpp"

#include "platform/render/Painter.hpp"

namespace platform::display {

void QuadBatch::addQuad(const Quad& quad) {
    auto* image = dynamic_cast<const Image*>(&quad);
    Rectangle rect = quad.bounds(&quad);
    Matrix m = quad.transformationMatrix();
    quads_.push_back({m, rect, image ? core::Ref<Texture>(image->texture()) : nullptr, quad.color(),
                      quad.alpha(), image && image->smoothing(), quad.blendMode()});
    Rectangle inBatch = m.apply(rect);
    // The first box replaces the empty bounds, as a union would drag in the origin: a box at
    // 100,100 would then start at 0,0.
    bounds_ = quads_.size() == 1 ? inBatch : bounds_.united(inBatch);
}

void QuadBatch::reset() {
    quads_.clear();
    bounds_ = {};
}

void QuadBatch::render(render::Painter& painter) const {
    for (auto& q : quads_) {
        painter.pushState(q.matrix, q.alpha, q.blend);
        painter.drawQuad({q.rect, q.texture.get(), q.color, 1.0, q.smoothing});
        painter.popState();
    }
}

void QuadBatch::dispose() {
    reset();
    DisplayObject::dispose();
}

}  // namespace platform::display
