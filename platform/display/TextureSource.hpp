#pragma once
// The pixels behind one or more textures: a picture kept in memory and uploaded to a renderer
// the first time it is drawn there.
#include <string>

#include "platform/core/Ref.hpp"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace platform::display {

class TextureSource : public core::RefCounted {
public:
    // Takes over `surface` (it must be RGBA, see Texture::fromSurface).
    explicit TextureSource(SDL_Surface* surface);
    ~TextureSource() override;
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    int width() const;
    int height() const;
    SDL_Surface* surface() const { return surface_; }
    // The uploaded copy for `renderer`, made on first use; null if the upload failed.
    SDL_Texture* textureFor(SDL_Renderer* renderer);
    // Called before a renderer is destroyed: every source lets go of its copy there.
    static void forgetRenderer(SDL_Renderer* renderer);

private:
    SDL_Surface* surface_;
    SDL_Texture* uploaded_ = nullptr;
    SDL_Renderer* uploadedTo_ = nullptr;
};

}  // namespace platform::display
