#pragma once
// A picture to draw: a region of a source (a picture on a shared page, a sub-texture of an
// atlas, a glyph). A `frame` places a trimmed region inside its untrimmed box: the texture
// measures as the frame and the region is drawn at (frame.x, frame.y) in it.
#include <optional>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/TextureSource.hpp"

namespace platform::display {

class Texture : public core::RefCounted {
public:
    // A copy of `surface` in RGBA, on a shared page unless it is too big for one; the caller
    // keeps its surface. Null surface: the placeholder.
    static core::Ref<Texture> fromSurface(SDL_Surface* surface, std::string name = "");
    // A copy of `surface` on a source of its own, with a white block below.
    static core::Ref<Texture> ownPage(SDL_Surface* surface, std::string name = "");
    // A PNG (or other picture) file; a missing or broken file gives a message on stderr and
    // the placeholder.
    static core::Ref<Texture> fromFile(const std::string& path);
    // A region of `parent` in its own units, optionally inside an untrimmed frame.
    static core::Ref<Texture> fromTexture(const core::Ref<Texture>& parent, Rectangle region,
                                          std::optional<Rectangle> frame = {},
                                          std::string name = "");
    // A magenta and black checker that stands in for a missing picture; one shared by all.
    static core::Ref<Texture> placeholder();
    // Plain white, for coloured quads with no picture beside them.
    static core::Ref<Texture> white();

    Texture(core::Ref<TextureSource> source, Rectangle region, std::optional<Rectangle> frame,
            std::string name);

    double width() const { return frame_ ? frame_->width : region_.width; }
    double height() const { return frame_ ? frame_->height : region_.height; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    bool isPlaceholder() const { return placeholder_; }

    TextureSource* source() const { return source_.get(); }
    // Where the picture lies in the source, in source pixels.
    const Rectangle& region() const { return region_; }
    const std::optional<Rectangle>& frame() const { return frame_; }

private:
    core::Ref<TextureSource> source_;
    Rectangle region_;
    std::optional<Rectangle> frame_;
    std::string name_;
    bool placeholder_ = false;
};

}  // namespace platform::display
