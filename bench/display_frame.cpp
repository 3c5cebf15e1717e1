// Frame cost of a busy stage: 2,000 blended 64 x 64 pictures over 8 pictures, moved and drawn
// each frame, against bare SDL loops that draw the same quads. The engine draws the pictures
// loaded one by one in picture order (neighbours share a picture) and interleaved (each
// neighbour another picture), against the bare loop's one SDL_RenderGeometry per picture; and
// the pictures cut from one atlas, interleaved, against the bare loop's one call from one
// texture. A third bare loop draws the picture order's eight calls from the atlas: what one
// texture for every picture costs the renderer itself. Printed as ratios with the draw calls
// (goals: at most 1.0 for the interleaved pictures, 1.02 for the atlas). With a display (for
// example under xvfb-run) it measures the "opengl" renderer in a window, and the software renderer
// always.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchOutput.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/render/SdlOutput.hpp"

using namespace platform;

namespace {

constexpr int kSprites = 2000;
constexpr int kTextures = 8;
constexpr int kSize = 64;
// Frames drawn before timing, so that uploads and first-use costs stay out of the figures.
constexpr int kWarmUpFrames = 10;

struct Placement {
    float x, y;
};

std::vector<Placement> placements() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(0, 640 - kSize), y(0, 1136 - kSize);
    std::vector<Placement> out(kSprites);
    for (auto& p : out) p = {x(rng), y(rng)};
    return out;
}

// A soft-edged disc in one of eight colours, so that blending does real work.
SDL_Surface* picture(int i) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int dx = x - kSize / 2, dy = y - kSize / 2;
            int a = std::max(0, 255 - (dx * dx + dy * dy) / 4);
            px[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, 40 * i, 255 - 30 * i, 128, Uint8(a));
        }
    return s;
}

// The eight pictures side by side on one surface.
SDL_Surface* atlasPicture() {
    SDL_Surface* atlas =
        SDL_CreateRGBSurfaceWithFormat(0, kSize * kTextures, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < kTextures; ++i) {
        SDL_Surface* s = picture(i);
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect at{i * kSize, 0, kSize, kSize};
        SDL_BlitSurface(s, nullptr, atlas, &at);
        SDL_FreeSurface(s);
    }
    return atlas;
}

// How the engine's scene gets its pictures and orders them.
enum class Scene { PictureOrder, Interleaved, Atlas };

void engineFrame(benchmark::State& state, std::string kind, Scene scene) {
    render::SdlOutput* out = bench::output(kind);
    if (!out) return state.SkipWithError("no renderer");
    auto stage = core::makeRef<display::Stage>(640, 1136);
    std::vector<core::Ref<display::Texture>> textures;
    if (scene == Scene::Atlas) {
        SDL_Surface* s = atlasPicture();
        auto atlas = core::makeRef<display::TextureAtlas>(display::Texture::fromSurface(s));
        SDL_FreeSurface(s);
        for (int i = 0; i < kTextures; ++i) {
            std::string name = "disc" + std::to_string(i);
            atlas->addRegion(name, {double(i * kSize), 0, kSize, kSize});
            textures.push_back(atlas->texture(name));
        }
    } else {
        for (int i = 0; i < kTextures; ++i) {
            SDL_Surface* s = picture(i);
            textures.push_back(display::Texture::fromSurface(s));
            SDL_FreeSurface(s);
        }
    }
    std::vector<display::Image*> images;
    auto spots = placements();
    for (int i = 0; i < kSprites; ++i) {
        int picture = scene == Scene::PictureOrder ? i * kTextures / kSprites : i % kTextures;
        auto img = core::makeRef<display::Image>(textures[picture]);
        img->setPosition(spots[i].x, spots[i].y);
        images.push_back(img.get());
        stage->addChild(img);
    }
    int frame = 0;
    auto draw = [&] {
        float shift = float(frame++ % 2);
        for (int i = 0; i < kSprites; ++i) images[i]->setX(spots[i].x + shift);
        stage->advanceTime(1.0 / 60);
        out->render(*stage);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) draw();
    bench::timeFrames(state, draw);
    state.counters["drawCalls"] = out->lastDrawCalls();
    bench::countMemory(state);
    stage->dispose();
}

// The bare floors. `Floor::EightPictures`: one SDL_RenderGeometry per picture, in picture
// order. `Floor::AtlasEightCalls`: the same eight calls, each from its region of one atlas
// texture, which shows what one texture for all pictures costs the renderer by itself.
// `Floor::AtlasOneCall`: one call from the atlas in the interleaved order.
enum class Floor { EightPictures, AtlasEightCalls, AtlasOneCall };

void bareFrame(benchmark::State& state, std::string kind, Floor floor) {
    render::SdlOutput* out = bench::output(kind);
    if (!out) return state.SkipWithError("no renderer");
    SDL_Renderer* r = out->renderer();
    bool atlas = floor != Floor::EightPictures;
    std::vector<SDL_Texture*> textures;
    for (int i = 0; i < (atlas ? 1 : kTextures); ++i) {
        SDL_Surface* s = atlas ? atlasPicture() : picture(i);
        textures.push_back(SDL_CreateTextureFromSurface(r, s));
        SDL_SetTextureBlendMode(textures.back(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(textures.back(), SDL_ScaleModeNearest);
        SDL_FreeSurface(s);
    }
    auto spots = placements();
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int frame = 0;
    const SDL_Color white{255, 255, 255, 255};
    float shift = 0;
    // Sprite `i` showing picture `p`, whole or as its region of the atlas.
    auto quad = [&](int i, int p) {
        float u0 = atlas ? float(p) / kTextures : 0, u1 = atlas ? float(p + 1) / kTextures : 1;
        float x = spots[i].x + shift, y = spots[i].y;
        int base = int(vertices.size());
        vertices.push_back({{x, y}, white, {u0, 0}});
        vertices.push_back({{x + kSize, y}, white, {u1, 0}});
        vertices.push_back({{x + kSize, y + kSize}, white, {u1, 1}});
        vertices.push_back({{x, y + kSize}, white, {u0, 1}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    };
    auto send = [&](SDL_Texture* t) {
        SDL_RenderGeometry(r, t, vertices.data(), int(vertices.size()), indices.data(),
                           int(indices.size()));
        vertices.clear();
        indices.clear();
    };
    auto draw = [&] {
        shift = float(frame++ % 2);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        if (floor == Floor::AtlasOneCall) {
            for (int i = 0; i < kSprites; ++i) quad(i, i % kTextures);
            send(textures[0]);
        } else {
            int per = kSprites / kTextures;
            for (int p = 0; p < kTextures; ++p) {
                for (int i = p * per; i < (p + 1) * per; ++i) quad(i, p);
                send(textures[atlas ? 0 : p]);
            }
        }
        SDL_RenderPresent(r);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) draw();
    bench::timeFrames(state, draw);
    for (auto* t : textures) SDL_DestroyTexture(t);
}

}  // namespace

int main(int argc, char** argv) {
    auto engine = [](Scene scene) {
        return [scene](benchmark::State& s, const std::string& k) { engineFrame(s, k, scene); };
    };
    auto bare = [](Floor floor) {
        return [floor](benchmark::State& s, const std::string& k) { bareFrame(s, k, floor); };
    };
    return bench::compareFrames(
        argc, argv,
        {{"bare", bare(Floor::EightPictures)},
         {"bareOneTexture", bare(Floor::AtlasEightCalls)},
         {"engine", engine(Scene::PictureOrder)},
         {"interleaved", engine(Scene::Interleaved)},
         {"bareAtlas", bare(Floor::AtlasOneCall)},
         {"atlas", engine(Scene::Atlas)}},
        {{"bareOneTexture", "bare",
          "bare SDL frame of 8 calls from one texture / bare SDL frame of 8 calls"},
         {"engine", "bare", "engine frame / bare SDL frame of 8 calls"},
         {"interleaved", "bare",
          "interleaved pictures frame / bare SDL frame of 8 calls (goal <= 1.0)"},
         {"atlas", "bareAtlas",
          "interleaved atlas frame / bare SDL frame of 1 call (goal <= 1.02)"}});
}
