/*
 * Owns a surface and keeps at most one uploaded copy of it, for the renderer that last drew it.
 * Writers report changed areas, which are gathered into one rectangle and sent at the next
 * textureFor; a new surface or another renderer leads to a full upload instead. All live sources
 * are listed so that forgetRenderer can reach them.
 */
#include "platform/display/TextureSource.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace platform::display {
namespace {
std::vector<TextureSource*> liveSources;
}

TextureSource::TextureSource(SDL_Surface* surface, std::optional<Rectangle> white)
    : surface_(surface), white_(white) {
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

void TextureSource::changed(const Rectangle& area) {
    if (!uploaded_) return;  // the first upload takes everything
    // Areas merge into one enclosing rectangle: {0, 0, 10, 10} and {20, 0, 10, 10} become {0, 0,
    // 30, 10}, sent in one update with the gap included.
    stale_ = stale_ ? stale_->united(area) : area;
}

// The old surface is freed first, so the new one must be a different surface. The uploaded copy
// goes too, as its size may no longer match.
void TextureSource::replaceSurface(SDL_Surface* surface) {
    SDL_FreeSurface(surface_);
    surface_ = surface;
    if (uploaded_) SDL_DestroyTexture(uploaded_);
    uploaded_ = nullptr;
    uploadedTo_ = nullptr;
    stale_.reset();
}

SDL_Texture* TextureSource::textureFor(SDL_Renderer* renderer) {
    if (uploaded_ && uploadedTo_ == renderer) {
        if (stale_) {
            // Rounded outwards to whole pixels and cut at the surface's far edges: a span from 3.5
            // to 7.2 becomes 3 to 8, a width of 5.
            SDL_Rect r{int(std::floor(stale_->x)), int(std::floor(stale_->y)), 0, 0};
            r.w = std::min(surface_->w, int(std::ceil(stale_->right()))) - r.x;
            r.h = std::min(surface_->h, int(std::ceil(stale_->bottom()))) - r.y;
            // The update expects a pointer to the area's first pixel, at four bytes a pixel, along
            // with the full surface's pitch to step between rows.
            auto* first = static_cast<Uint8*>(surface_->pixels) + r.y * surface_->pitch + r.x * 4;
            if (r.w > 0 && r.h > 0) SDL_UpdateTexture(uploaded_, &r, first, surface_->pitch);
            stale_.reset();
        }
        return uploaded_;
    }
    // Drawing with another renderer drops the earlier copy, so switching back and forth uploads
    // the whole surface each time.
    if (uploaded_) SDL_DestroyTexture(uploaded_);
    stale_.reset();
    uploaded_ = SDL_CreateTextureFromSurface(renderer, surface_);
    // After a failed upload the copy stays null, so the next call tries again.
    uploadedTo_ = renderer;
    if (!uploaded_)
        std::fprintf(stderr, "display: could not upload a %dx%d picture: %s\n", surface_->w,
                     surface_->h, SDL_GetError());
    else
        SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
    return uploaded_;
}

// SDL frees a renderer's textures along with it, so a copy kept past that point would be a
// dangling pointer.
void TextureSource::forgetRenderer(SDL_Renderer* renderer) {
    for (auto* s : liveSources)
        if (s->uploadedTo_ == renderer) {
            if (s->uploaded_) SDL_DestroyTexture(s->uploaded_);
            s->uploaded_ = nullptr;
            s->uploadedTo_ = nullptr;
            s->stale_.reset();
        }
}

}  // namespace platform::display
