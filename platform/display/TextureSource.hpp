#pragma once
// The pixels behind one or more textures: a picture kept in memory and uploaded to a renderer
// the first time it is drawn there. A page shared by many pictures may gain pixels after its
// upload; the changed area is sent again before the next draw. Most sources hold a block of
// plain white, so that coloured quads drawn beside their pictures need no texture of their own.
#include <optional>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Rectangle.hpp"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace platform::display {

class TextureSource : public core::RefCounted {
public:
    // Takes over `surface` (it must be RGBA, see Texture::fromSurface); `white` is where it is
    // plain opaque white, if anywhere.
    explicit TextureSource(SDL_Surface* surface, std::optional<Rectangle> white = {});
    ~TextureSource() override;
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    int width() const;
    int height() const;
    SDL_Surface* surface() const { return surface_; }
    const std::optional<Rectangle>& whiteRegion() const { return white_; }
    // The pixels in `area` were written to; an uploaded copy takes them before its next draw.
    void changed(const Rectangle& area);
    // Takes over `surface` in place of the one held (a page that grew: what was drawn keeps its
    // pixel position, the pixels may be the same); the next draw uploads it whole.
    void replaceSurface(SDL_Surface* surface);
    // The uploaded copy for `renderer`, made on first use; null if the upload failed.
    SDL_Texture* textureFor(SDL_Renderer* renderer);
    // Called before a renderer is destroyed: every source lets go of its copy there.
    static void forgetRenderer(SDL_Renderer* renderer);

private:
    SDL_Surface* surface_;
    std::optional<Rectangle> white_;
    std::optional<Rectangle> stale_;
    SDL_Texture* uploaded_ = nullptr;
    SDL_Renderer* uploadedTo_ = nullptr;
};

}  // namespace platform::display
