#pragma once
// A picture taken by name when it is needed, for list cells that show one of many pictures.
// The app installs where names are looked up (its asset store). With a queue time the picture
// is taken only that long after its name was set, so a cell that scrolls past quickly takes
// none; while texture creation is delayed (as a list does while it scrolls) it waits. "complete"
// follows each picture that comes to show.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"

namespace platform::ui {

class ImageLoader : public display::DisplayObject {
public:
    using TextureLookup = std::function<core::Ref<display::Texture>(const std::string& name)>;
    static void setTextureLookup(TextureLookup lookup);

    ImageLoader();

    const std::string& source() const { return source_; }
    // "" shows nothing.
    void setSource(std::string name);
    double textureQueueDuration() const { return queueSeconds_; }
    void setTextureQueueDuration(double seconds) { queueSeconds_ = seconds; }
    bool delayTextureCreation() const { return delayed_; }
    void setDelayTextureCreation(bool on);

    bool isLoaded() const { return texture_ != nullptr; }
    display::Texture* texture() const { return texture_.get(); }
    // A fixed size; without one it measures as its picture (nothing before it has one).
    void setSize(double width, double height);
    // Tint, 0xRRGGBB.
    void setColor(uint32_t rgb) { color_ = rgb; }
    void setSmoothing(bool on) { smoothing_ = on; }

    void render(render::Painter& painter) const override;
    std::string describe() const override;
    const char* kind() const override { return "ImageLoader"; }

protected:
    display::Rectangle localBounds() const override;

private:
    void advance(double seconds);
    void take();

    std::string source_;
    bool pending_ = false;
    double waited_ = 0;
    double queueSeconds_ = 0;
    bool delayed_ = false;
    core::Ref<display::Texture> texture_;
    double width_ = 0, height_ = 0;
    uint32_t color_ = 0xFFFFFF;
    bool smoothing_ = false;
};

}  // namespace platform::ui
