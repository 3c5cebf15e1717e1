#include "platform/display/TextureSource.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace platform::display {
namespace {
std::vector<TextureSource*> liveSources;
}

TextureSource::TextureSource(SDL_Surface* surface) : surface_(surface) {
    liveSources.push_back(this);
}

TextureSource::~TextureSource() {
    std::erase(liveSources, this);
    if (uploaded_) SDL_DestroyTexture(uploaded_);
    SDL_FreeSurface(surface_);
}

int TextureSource::width() const {
    return surface_->w;
}
int TextureSource::height() const {
    return surface_->h;
}

SDL_Texture* TextureSource::textureFor(SDL_Renderer* renderer) {
    if (uploaded_ && uploadedTo_ == renderer) return uploaded_;
    if (uploaded_) SDL_DestroyTexture(uploaded_);
    uploaded_ = SDL_CreateTextureFromSurface(renderer, surface_);
    uploadedTo_ = renderer;
    if (!uploaded_)
        std::fprintf(stderr, "display: could not upload a %dx%d picture: %s\n", surface_->w,
                     surface_->h, SDL_GetError());
    else
        SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
    return uploaded_;
}

void TextureSource::forgetRenderer(SDL_Renderer* renderer) {
    for (auto* s : liveSources)
        if (s->uploadedTo_ == renderer) {
            if (s->uploaded_) SDL_DestroyTexture(s->uploaded_);
            s->uploaded_ = nullptr;
            s->uploadedTo_ = nullptr;
        }
}

}  // namespace platform::display
