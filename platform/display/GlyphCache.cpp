/*
 * Draws a character the first time it is asked for, trims it to its visible pixels and places it
 * on a shared texture page. glyph() looks in a static map keyed by font and codepoint and calls
 * draw() on a miss. An entry stays until forget() drops its font, so a returned reference is valid
 * until then.
 */
#include "platform/display/GlyphCache.hpp"

#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "platform/display/TexturePages.hpp"

namespace platform::display {
namespace {

using Key = std::pair<TTF_Font*, uint32_t>;

std::map<Key, GlyphCache::Glyph>& cache() {
    static std::map<Key, GlyphCache::Glyph> glyphs;
    return glyphs;
}

// The smallest box around the pixels that are not fully transparent; empty when none is.
SDL_Rect inkBox(SDL_Surface* rgba) {
    // Starts inside out; right stays -1 when no pixel is visible. RGBA32 stores its bytes as R, G,
    // B, A on every platform, so alpha is byte 3 of each pixel.
    int left = rgba->w, top = rgba->h, right = -1, bottom = -1;
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

GlyphCache::Glyph draw(TTF_Font* font, uint32_t codepoint) {
    // Each failure below leaves the page null, and glyph() caches that result too, so it is not
    // tried again.
    GlyphCache::Glyph g;
    SDL_Surface* cell = TTF_RenderGlyph32_Blended(font, codepoint, {255, 255, 255, 255});
    if (!cell) return g;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(cell, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(cell);
    if (!rgba) return g;
    SDL_Rect ink = inkBox(rgba);
    if (ink.w > 0) {
        SDL_Surface* trimmed =
            SDL_CreateRGBSurfaceWithFormat(0, ink.w, ink.h, 32, SDL_PIXELFORMAT_RGBA32);
        if (trimmed) {
            // Copies colour and alpha as they are. Blending onto the empty surface would darken
            // soft edges: white at alpha 128 would turn about half grey.
            SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(rgba, &ink, trimmed, nullptr);
            if (auto placed = TexturePages::shared().place(trimmed)) {
                g.page = placed->page;
                g.region = placed->region;
                // The trimmed margin is kept as an offset, so the glyph can be drawn where it sat
                // in its full cell.
                g.x = ink.x;
                g.y = ink.y;
            }
            SDL_FreeSurface(trimmed);
        }
    }
    SDL_FreeSurface(rgba);
    return g;
}

}  // namespace

const GlyphCache::Glyph& GlyphCache::glyph(TTF_Font* font, uint32_t codepoint) {
    auto& glyphs = cache();
    auto it = glyphs.find({font, codepoint});
    if (it == glyphs.end()) it = glyphs.emplace(Key{font, codepoint}, draw(font, codepoint)).first;
    return it->second;
}

void GlyphCache::forget(TTF_Font* font) {
    std::erase_if(cache(), [font](const auto& entry) { return entry.first.first == font; });
}

}  // namespace platform::display
