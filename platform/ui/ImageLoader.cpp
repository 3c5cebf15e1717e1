/*
 * Shows a texture that is looked up by name, at once or after a wait. setSource() marks the name
 * as pending, and take() resolves it as soon as the queue time has passed and no delay is on,
 * either straight away or from the frame listener. The lookup function is shared by all loaders.
 */
#include "platform/ui/ImageLoader.hpp"

#include <cstdio>

#include "platform/render/Painter.hpp"

namespace platform::ui {

using display::Event;

namespace {
ImageLoader::TextureLookup& lookup() {
    static ImageLoader::TextureLookup installed;
    return installed;
}
}  // namespace

void ImageLoader::setTextureLookup(TextureLookup f) {
    lookup() = std::move(f);
}

ImageLoader::ImageLoader() {
    // Listening on itself: the closure may hold `this`.
    addEventListener(Event::ENTER_FRAME, [this](Event& e) { advance(e.dataOr(0.0)); });
}

void ImageLoader::setSource(std::string name) {
    // A name that still waits or already shows keeps its state; one whose lookup failed is tried
    // again.
    if (name == source_ && (pending_ || texture_)) return;
    source_ = std::move(name);
    texture_ = nullptr;
    waited_ = 0;
    pending_ = !source_.empty();
    if (pending_ && queueSeconds_ <= 0 && !delayed_) take();
}

void ImageLoader::setDelayTextureCreation(bool on) {
    delayed_ = on;
    // Time goes on counting during a delay, so a picture whose wait ran out meanwhile comes at
    // once.
    if (!on && pending_ && waited_ >= queueSeconds_) take();
}

void ImageLoader::setSize(double width, double height) {
    width_ = width;
    height_ = height;
}

void ImageLoader::advance(double seconds) {
    if (!pending_) return;
    waited_ += seconds;
    // The small slack absorbs rounding in the summed frame times, which could cost an extra frame.
    if (!delayed_ && waited_ >= queueSeconds_ - 1e-9) take();
}

void ImageLoader::take() {
    // Cleared first, so a failed lookup is not repeated each frame and a COMPLETE listener may set
    // a new source.
    pending_ = false;
    const TextureLookup& find = lookup();
    texture_ = find ? find(source_) : nullptr;
    if (!texture_) {
        std::fprintf(stderr, "ui: no picture \"%s\" for an image loader\n", source_.c_str());
        return;
    }
    dispatchEventWith(Event::COMPLETE);
}

display::Rectangle ImageLoader::localBounds() const {
    if (width_ > 0 && height_ > 0) return {0, 0, width_, height_};
    if (texture_) return {0, 0, texture_->width(), texture_->height()};
    return {};
}

void ImageLoader::render(render::Painter& painter) const {
    if (texture_) painter.drawQuad({localBounds(), texture_.get(), color_, 1.0, smoothing_});
}

std::string ImageLoader::describe() const {
    return DisplayObject::describe() + " source=" + source_ + (texture_ ? "" : " (not shown)");
}

}  // namespace platform::ui
