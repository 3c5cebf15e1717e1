/*
 * Draws one rectangle of a single colour from the corner of its own space.
 */
#include "platform/display/Quad.hpp"

#include "platform/render/Painter.hpp"

namespace platform::display {

Quad::Quad(double width, double height, uint32_t rgb) : w_(width), h_(height), color_(rgb) {}

void Quad::setSize(double width, double height) {
    w_ = width;
    h_ = height;
}

void Quad::render(render::Painter& painter) const {
    // The null texture leaves just the plain colour.
    painter.drawQuad({localBounds(), nullptr, color_, 1.0, false});
}

}  // namespace platform::display
