#pragma once
// A texture on a rectangle. Its size is the texture's until set otherwise; pixel art stays
// sharp (smoothing off) unless smoothing is asked for. A null texture shows the placeholder.
#include "platform/display/Quad.hpp"
#include "platform/display/Texture.hpp"

namespace platform::display {

class Image : public Quad {
public:
    explicit Image(core::Ref<Texture> texture);

    Texture* texture() const { return texture_.get(); }
    // Swaps the picture and keeps the rectangle's size; readjustSize() takes the new one's.
    void setTexture(core::Ref<Texture> texture);
    void readjustSize();
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on) { smoothing_ = on; }

    void render(render::Painter& painter) const override;
    std::string describe() const override;
    const char* kind() const override { return "Image"; }

private:
    static core::Ref<Texture> orPlaceholder(core::Ref<Texture> texture);
    core::Ref<Texture> texture_;
    bool smoothing_ = false;
};

}  // namespace platform::display
