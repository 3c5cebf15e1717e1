#include "platform/display/TexturePages.hpp"

#include <cstdio>

namespace platform::display {
namespace {

void copy(SDL_Surface* from, SDL_Rect fromArea, SDL_Surface* to, int x, int y) {
    SDL_Rect at{x, y, fromArea.w, fromArea.h};
    SDL_BlitSurface(from, &fromArea, to, &at);
}

}  // namespace

TexturePages::TexturePages(int pageSize) : pageSize_(pageSize) {}

TexturePages& TexturePages::shared() {
    // Room for every picture of an edition on one or two pages.
    static TexturePages pages(4096);
    return pages;
}

core::Ref<TextureSource> TexturePages::newPage() {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, pageSize_, pageSize_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        std::fprintf(stderr, "display: no memory for a picture page: %s\n", SDL_GetError());
        return nullptr;
    }
    // Pictures are copied in as they are, never blended onto what is there.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect white{0, 0, whiteSize, whiteSize};
    SDL_FillRect(s, &white, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    auto source =
        core::makeRef<TextureSource>(s, Rectangle{0, 0, double(whiteSize), double(whiteSize)});
    Page page{source, RectPacker(pageSize_, pageSize_)};
    page.packer.insert(whiteSize, whiteSize);
    pages_.push_back(std::move(page));
    return source;
}

core::Ref<TextureSource> TexturePages::anyPage() {
    std::erase_if(pages_, [](const Page& p) { return !p.source.lock(); });
    if (!pages_.empty()) return pages_.back().source.lock();
    return newPage();
}

std::optional<TexturePages::Placed> TexturePages::place(SDL_Surface* rgba) {
    if (!rgba || rgba->w > largestSide() || rgba->h > largestSide()) return std::nullopt;
    int w = rgba->w, h = rgba->h;
    std::erase_if(pages_, [](const Page& p) { return !p.source.lock(); });
    core::Ref<TextureSource> page;
    std::optional<RectPacker::Spot> spot;
    for (auto& p : pages_)
        if ((spot = p.packer.insert(w + 2, h + 2))) {
            page = p.source.lock();
            break;
        }
    if (!spot) {
        if (!(page = newPage())) return std::nullopt;
        spot = pages_.back().packer.insert(w + 2, h + 2);
        if (!spot) return std::nullopt;
    }
    SDL_Surface* to = page->surface();
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(rgba, &mode);
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
    int x = spot->x + 1, y = spot->y + 1;
    copy(rgba, {0, 0, w, h}, to, x, y);
    // The repeated edges: rows above and below, then columns (corners included).
    copy(rgba, {0, 0, w, 1}, to, x, y - 1);
    copy(rgba, {0, h - 1, w, 1}, to, x, y + h);
    copy(to, {x, y - 1, 1, h + 2}, to, x - 1, y - 1);
    copy(to, {x + w - 1, y - 1, 1, h + 2}, to, x + w, y - 1);
    SDL_SetSurfaceBlendMode(rgba, mode);
    page->changed({double(spot->x), double(spot->y), double(w + 2), double(h + 2)});
    return Placed{page, {double(x), double(y), double(w), double(h)}};
}

}  // namespace platform::display
