/*
 * Draws a texture over a quad's bounds. Every texture comes in through orPlaceholder(), so
 * texture_ is not null and render(), describe() and readjustSize() use it unchecked.
 */
#include "platform/display/Image.hpp"

#include <cstdio>

#include "platform/render/Painter.hpp"

namespace platform::display {

core::Ref<Texture> Image::orPlaceholder(core::Ref<Texture> texture) {
    if (texture) return texture;
    std::fprintf(stderr, "display: image without a texture, showing the placeholder\n");
    return Texture::placeholder();
}

// The quad starts at 0 by 0 because its size is known only once the texture has been settled.
Image::Image(core::Ref<Texture> texture) : Quad(0, 0), texture_(orPlaceholder(std::move(texture))) {
    readjustSize();
}

void Image::setTexture(core::Ref<Texture> texture) {
    texture_ = orPlaceholder(std::move(texture));
}

void Image::readjustSize() {
    setSize(texture_->width(), texture_->height());
}

void Image::render(render::Painter& painter) const {
    painter.drawQuad({localBounds(), texture_.get(), color(), 1.0, smoothing_});
}

std::string Image::describe() const {
    return Quad::describe() + " texture=" + texture_->name();
}

}  // namespace platform::display
