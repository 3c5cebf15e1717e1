/*
 * Turns SDL surfaces, picture files and regions of other textures into textures. Surfaces and
 * files both go through make, which converts the pixels to RGBA and copies them onto a shared page
 * or, failing that, onto a source of their own. Where make yields null, the factories hand out the
 * placeholder instead. The placeholder and the white texture are each remembered by a weak
 * reference, so they are shared while someone holds them and made anew after the last holder lets
 * go.
 */
#include "platform/display/Texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "platform/display/TexturePages.hpp"

namespace platform::display {
namespace {

// The result is a new surface that the caller must free; the one passed in stays as it was.
SDL_Surface* rgbaCopy(SDL_Surface* surface) {
    return SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
}

// The picture on a source of its own, with a strip of white added below it.
core::Ref<Texture> onOwnPage(SDL_Surface* rgba, std::string name) {
    constexpr int strip = TexturePages::whiteSize;
    // A 100x50 picture gets a 100x58 page, with the white area at {0, 50, 8, 8}; a picture
    // narrower than 8 pixels has a white area only as wide as itself.
    SDL_Surface* page =
        SDL_CreateRGBSurfaceWithFormat(0, rgba->w, rgba->h + strip, 32, SDL_PIXELFORMAT_RGBA32);
    if (!page) return nullptr;
    // Without this the blit would blend by alpha, and half-clear pixels would come out darker on
    // the empty page instead of being copied exactly.
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(rgba, nullptr, page, nullptr);
    SDL_Rect white{0, rgba->h, rgba->w, strip};
    SDL_FillRect(page, &white, SDL_MapRGBA(page->format, 255, 255, 255, 255));
    Rectangle whiteArea{0, double(rgba->h), double(std::min(rgba->w, strip)), double(strip)};
    // The source takes over the page surface, so it is not freed here.
    auto source = core::makeRef<TextureSource>(page, whiteArea);
    // The texture's region stops above the strip, so the added white never shows as part of the
    // picture.
    Rectangle all{0, 0, double(rgba->w), double(rgba->h)};
    return core::makeRef<Texture>(source, all, std::nullopt, std::move(name));
}

// Null, with a message, when there is no picture or no memory for it.
core::Ref<Texture> make(SDL_Surface* surface, std::string name, bool shared) {
    SDL_Surface* rgba = surface ? rgbaCopy(surface) : nullptr;
    if (!rgba) {
        std::fprintf(stderr, "display: no picture for texture \"%s\"%s%s\n", name.c_str(),
                     surface ? ": " : "", surface ? SDL_GetError() : "");
        return nullptr;
    }
    core::Ref<Texture> texture;
    // With pages 4096 wide, a picture with a side over 2048 gets no place and falls through to its
    // own page, as does one for which no page can be had.
    if (auto placed = shared ? TexturePages::shared().place(rgba) : std::nullopt)
        texture = core::makeRef<Texture>(placed->page, placed->region, std::nullopt, name);
    else
        texture = onOwnPage(rgba, name);
    // Both ways copied the pixels, so the converted surface is no longer needed.
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace

Texture::Texture(core::Ref<TextureSource> source, Rectangle region, std::optional<Rectangle> frame,
                 std::string name)
    : source_(std::move(source)), region_(region), frame_(frame), name_(std::move(name)) {}

core::Ref<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name) {
    auto texture = make(surface, std::move(name), true);
    return texture ? texture : placeholder();
}

core::Ref<Texture> Texture::ownPage(SDL_Surface* surface, std::string name) {
    auto texture = make(surface, std::move(name), false);
    return texture ? texture : placeholder();
}

core::Ref<Texture> Texture::fromFile(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        std::fprintf(stderr, "display: cannot load picture \"%s\": %s\n", path.c_str(),
                     IMG_GetError());
        return placeholder();
    }
    // The texture holds its own copy, so the loaded surface can be freed right after.
    auto texture = fromSurface(loaded, path);
    SDL_FreeSurface(loaded);
    return texture;
}

// The region counts from the parent's region, not from its frame, and the result shares the
// parent's source without copying pixels. With a parent at (100, 40) sized 64x64, region {50, 0,
// 20, 10} becomes {150, 40, 20, 10} and is cut to a width of 14, as the parent ends at x = 164.
// The frame is kept as given.
core::Ref<Texture> Texture::fromTexture(const core::Ref<Texture>& parent, Rectangle region,
                                        std::optional<Rectangle> frame, std::string name) {
    if (!parent) return placeholder();
    Rectangle inParent{parent->region_.x + region.x, parent->region_.y + region.y, region.width,
                       region.height};
    // A region that strays off its parent is cut to it rather than read from outside.
    inParent = inParent.intersected(parent->region_);
    auto t = core::makeRef<Texture>(parent->source_, inParent, frame, std::move(name));
    // A part of the placeholder still counts as a missing picture.
    t->placeholder_ = parent->placeholder_;
    return t;
}

core::Ref<Texture> Texture::placeholder() {
    // One for every missing picture, so that they batch with each other.
    static core::Weak<Texture> shared;
    if (auto t = shared.lock()) return t;
    constexpr int size = 16;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint32_t*>(s->pixels);
    uint32_t magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    uint32_t black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
    // Squares of 4 pixels: (0, 0) is magenta, (4, 0) black, (4, 4) magenta again. The row step
    // comes from the pitch, which is in bytes, hence the division by 4.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            px[y * (s->pitch / 4) + x] = ((x / 4 + y / 4) % 2) ? black : magenta;
    // This calls make and not fromSurface, which would come back here on failure and recurse
    // without end.
    auto t = make(s, "placeholder", true);
    SDL_FreeSurface(s);
    // Out of memory even for this: plain white stands in.
    if (!t) {
        auto w = white();
        t = core::makeRef<Texture>(w->source_, w->region_, std::nullopt, "placeholder");
    }
    t->placeholder_ = true;
    shared = t;
    return t;
}

core::Ref<Texture> Texture::white() {
    // The white block of a shared page: quads drawn with it batch with that page's pictures.
    static core::Weak<Texture> shared;
    if (auto t = shared.lock()) return t;
    auto page = TexturePages::shared().anyPage();
    auto t = core::makeRef<Texture>(page, *page->whiteRegion(), std::nullopt, "white");
    shared = t;
    return t;
}

}  // namespace platform::display
