#include "platform/display/Texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace platform::display {
namespace {

SDL_Surface* rgbaCopy(SDL_Surface* surface) {
    return SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
}

core::Ref<Texture> makeWhole(SDL_Surface* owned, std::string name) {
    auto source = core::makeRef<TextureSource>(owned);
    Rectangle all{0, 0, double(owned->w), double(owned->h)};
    return core::makeRef<Texture>(source, all, std::nullopt, std::move(name));
}

}  // namespace

Texture::Texture(core::Ref<TextureSource> source, Rectangle region, std::optional<Rectangle> frame,
                 std::string name)
    : source_(std::move(source)), region_(region), frame_(frame), name_(std::move(name)) {}

core::Ref<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name) {
    SDL_Surface* copy = surface ? rgbaCopy(surface) : nullptr;
    if (!copy) {
        std::fprintf(stderr, "display: no picture for texture \"%s\"%s%s\n", name.c_str(),
                     surface ? ": " : "", surface ? SDL_GetError() : "");
        return placeholder();
    }
    return makeWhole(copy, std::move(name));
}

core::Ref<Texture> Texture::fromFile(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        std::fprintf(stderr, "display: cannot load picture \"%s\": %s\n", path.c_str(),
                     IMG_GetError());
        return placeholder();
    }
    auto texture = fromSurface(loaded, path);
    SDL_FreeSurface(loaded);
    return texture;
}

core::Ref<Texture> Texture::fromTexture(const core::Ref<Texture>& parent, Rectangle region,
                                        std::optional<Rectangle> frame, std::string name) {
    if (!parent) return placeholder();
    Rectangle inParent{parent->region_.x + region.x, parent->region_.y + region.y, region.width,
                       region.height};
    // A region that strays off its parent is cut to it rather than read from outside.
    inParent = inParent.intersected(parent->region_);
    auto t = core::makeRef<Texture>(parent->source_, inParent, frame, std::move(name));
    t->placeholder_ = parent->placeholder_;
    return t;
}

core::Ref<Texture> Texture::placeholder() {
    constexpr int size = 16;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint32_t*>(s->pixels);
    uint32_t magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    uint32_t black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            px[y * (s->pitch / 4) + x] = ((x / 4 + y / 4) % 2) ? black : magenta;
    auto t = makeWhole(s, "placeholder");
    t->placeholder_ = true;
    return t;
}

core::Ref<Texture> Texture::white() {
    // Shared by every quad so that they batch together.
    static core::Weak<Texture> shared;
    if (auto t = shared.lock()) return t;
    // Bigger than one texel: SDL's software renderer loses a single texel at a clip edge.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    auto t = makeWhole(s, "white");
    shared = t;
    return t;
}

}  // namespace platform::display
