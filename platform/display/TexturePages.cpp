/*
 * Packs pictures onto large pages and hands back the page and the region where each landed. A
 * picture is offered to the pages in turn, and a new page is made only when none has a spot; the
 * page's surface is then grown if needed, the pixels are copied with their border, and the page is
 * told which area changed. The list holds pages weakly, so dead ones are dropped before the list
 * is used. A page's memory belongs to its list entry, not to its surface.
 */
#include "platform/display/TexturePages.hpp"

#include <sys/mman.h>
#include <algorithm>

#include <cstdio>

namespace platform::display {
namespace {

void copy(SDL_Surface* from, SDL_Rect fromArea, SDL_Surface* to, int x, int y) {
    SDL_Rect at{x, y, fromArea.w, fromArea.h};
    SDL_BlitSurface(from, &fromArea, to, &at);
}

// A page's surface over `pixels`, rows of `width` pixels, pictures copied on as they are.
SDL_Surface* pageSurface(void* pixels, int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    return s;
}

}  // namespace

// The first height is kept at 8 or more so that the white block fits; the page size must not be
// below that either.
TexturePages::TexturePages(int pageSize, int firstHeight)
    : pageSize_(pageSize), firstHeight_(std::clamp(firstHeight, whiteSize, pageSize)) {}

TexturePages& TexturePages::shared() {
    // Room for every picture of an edition on one or two pages.
    static TexturePages pages(4096);
    return pages;
}

// The new page is appended to the list, where place relies on finding it last. The caller must
// keep the returned reference, as the list alone does not keep the source alive.
core::Ref<TextureSource> TexturePages::newPage() {
    // Mapped memory reads as zero (clear pixels) and takes room only where it is written.
    size_t bytes = size_t(pageSize_) * size_t(pageSize_) * 4;
    // For a 4096 page this reserves 64 MiB, while a first surface of 256 rows covers only 4 MiB of
    // it.
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        std::fprintf(stderr, "display: no memory for a picture page\n");
        return nullptr;
    }
    // From here on the mapping is released by its owner, also on the early return below.
    std::shared_ptr<void> pixels(mapped, [bytes](void* p) { munmap(p, bytes); });
    SDL_Surface* s = pageSurface(mapped, pageSize_, firstHeight_);
    if (!s) {
        std::fprintf(stderr, "display: no picture page: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_Rect white{0, 0, whiteSize, whiteSize};
    SDL_FillRect(s, &white, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    auto source =
        core::makeRef<TextureSource>(s, Rectangle{0, 0, double(whiteSize), double(whiteSize)});
    Page page{source, RectPacker(pageSize_, pageSize_), std::move(pixels)};
    // Claims the white block's room before any picture can be given it.
    page.packer.insert(whiteSize, whiteSize);
    pages_.push_back(std::move(page));
    return source;
}

// The height doubles until it covers the bottom: from 256, a bottom of 700 leads to 512 and then
// 1024. The new surface lies over the same memory, so pictures already placed keep their pixels
// and positions. On failure the old surface stays in use.
bool TexturePages::reach(TextureSource& page, int bottom) {
    int height = page.height();
    if (bottom <= height) return true;
    while (height < bottom) height *= 2;
    SDL_Surface* taller = pageSurface(page.surface()->pixels, page.width(), height);
    if (!taller) return false;
    page.replaceSurface(taller);
    return true;
}

void TexturePages::forgetUnused() {
    // A page leaves the list only once its source is gone, and so the surface goes before the
    // memory under it is unmapped.
    std::erase_if(pages_, [](const Page& p) { return !p.source.lock(); });
}

std::vector<SDL_Point> TexturePages::pageSizes() {
    forgetUnused();
    std::vector<SDL_Point> sizes;
    for (const Page& p : pages_)
        if (auto source = p.source.lock()) sizes.push_back({source->width(), source->height()});
    return sizes;
}

core::Ref<TextureSource> TexturePages::anyPage() {
    forgetUnused();
    if (!pages_.empty()) return pages_.back().source.lock();
    return newPage();
}

std::optional<TexturePages::Placed> TexturePages::place(SDL_Surface* rgba) {
    if (!rgba || rgba->w > largestSide() || rgba->h > largestSide()) return std::nullopt;
    int w = rgba->w, h = rgba->h;
    forgetUnused();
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
    // The surface must reach the spot before anything is copied, as a blit is clipped to the
    // surface. It may be replaced here, so its pointer is fetched afterwards.
    if (!reach(*page, spot->y + h + 2)) return std::nullopt;
    SDL_Surface* to = page->surface();
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(rgba, &mode);
    // Alpha has to be copied, not blended. The surface is the caller's, so its own mode is put
    // back at the end.
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
    int x = spot->x + 1, y = spot->y + 1;
    copy(rgba, {0, 0, w, h}, to, x, y);
    // The repeated edges: rows above and below, then columns (corners included).
    copy(rgba, {0, 0, w, 1}, to, x, y - 1);
    copy(rgba, {0, h - 1, w, 1}, to, x, y + h);
    // The columns are read from the page itself and are h + 2 tall, so they pick up the rows just
    // written; done before those rows, the corners would stay empty.
    copy(to, {x, y - 1, 1, h + 2}, to, x - 1, y - 1);
    copy(to, {x + w - 1, y - 1, 1, h + 2}, to, x + w, y - 1);
    SDL_SetSurfaceBlendMode(rgba, mode);
    // The border is part of the changed area, or an uploaded copy would keep old pixels around the
    // picture.
    page->changed({double(spot->x), double(spot->y), double(w + 2), double(h + 2)});
    return Placed{page, {double(x), double(y), double(w), double(h)}};
}

}  // namespace platform::display
