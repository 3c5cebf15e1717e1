/*
 * Scans the alpha of a texture's pixels in its source surface and shrinks the region to the box
 * that holds the visible ones. The region is first rounded outward and clamped to the surface, so
 * the loop reads no pixel outside it. Other pixel sizes than four bytes are not scanned, because
 * rows are read as Uint32.
 */
#include "platform/display/DrawnBounds.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::display {

Rectangle drawnBounds(const Texture& texture) {
    const Rectangle whole{0, 0, texture.width(), texture.height()};
    SDL_Surface* surface = texture.source() ? texture.source()->surface() : nullptr;
    if (!surface || surface->format->BytesPerPixel != 4) return whole;
    const Rectangle& region = texture.region();
    const int left = std::max(0, static_cast<int>(std::floor(region.x)));
    const int top = std::max(0, static_cast<int>(std::floor(region.y)));
    const int right = std::min(surface->w, static_cast<int>(std::ceil(region.right())));
    const int bottom = std::min(surface->h, static_cast<int>(std::ceil(region.bottom())));

    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    // The box starts inside out, so the first visible pixel sets all four edges. For a region from
    // 0 to 10, minX is 10 and maxX is -1, and they stay so when nothing is visible.
    int minX = right, minY = bottom, maxX = left - 1, maxY = top - 1;
    for (int y = top; y < bottom; ++y) {
        const auto* row = static_cast<const Uint32*>(surface->pixels) +
                          static_cast<ptrdiff_t>(y) * (surface->pitch / 4);
        for (int x = left; x < right; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            if (a == 0) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (maxX < minX) return {};
    const double offsetX = texture.frame() ? texture.frame()->x : 0;
    const double offsetY = texture.frame() ? texture.frame()->y : 0;
    // With minX 104, a region at 100 and a frame x of 3, x becomes 7. Both end pixels count, so
    // 104 to 109 is 6 wide.
    return {minX - region.x + offsetX, minY - region.y + offsetY,
            static_cast<double>(maxX - minX + 1), static_cast<double>(maxY - minY + 1)};
}

}  // namespace platform::display
