/*
 * Loads an image into one fixed 32-bit pixel layout, so that colour lookups and colour counts work
 * the same way whatever format the file had.
 */
#include "platform/testing/Picture.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace platform::testing {

Picture::Picture(const std::string& path) : surface_(nullptr) {
    // A failed load leaves surface_ null; the sizes and rgb() then give 0.
    if (SDL_Surface* raw = IMG_Load(path.c_str())) {
        surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
    }
}

Picture::~Picture() {
    SDL_FreeSurface(surface_);
}

uint32_t Picture::rgb(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    Uint8 r, g, b;
    // The pitch counts bytes and may include row padding, so a quarter of it is the row step in
    // pixels.
    SDL_GetRGB(static_cast<const uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x],
               surface_->format, &r, &g, &b);
    return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

size_t Picture::coloursIn(const display::Rectangle& box) const {
    // Rounding outwards takes in pixels the box covers in part: x from 1.5 to 3.2 reads columns 1,
    // 2 and 3.
    const int left = std::max(0, static_cast<int>(std::floor(box.x)));
    const int top = std::max(0, static_cast<int>(std::floor(box.y)));
    const int right = std::min(width(), static_cast<int>(std::ceil(box.right())));
    const int bottom = std::min(height(), static_cast<int>(std::ceil(box.bottom())));
    std::set<uint32_t> colours;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) colours.insert(rgb(x, y));
    return colours.size();
}

}  // namespace platform::testing
