// Frame cost of a busy stage: 2,000 blended 64 x 64 pictures over 8 pictures loaded one by one,
// moved and drawn each frame, against a bare SDL loop that draws the same quads with one
// SDL_RenderGeometry per picture. The engine draws them in picture order (neighbours share a
// picture) and interleaved (each neighbour another picture). Printed as ratios with the draw
// calls (goal: at most 1.1). With a display (for example under xvfb-run) it measures the
// "opengl" renderer in a window, and the software renderer always.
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

void engineFrame(benchmark::State& state, std::string kind, bool interleaved) {
    render::SdlOutput* out = bench::output(kind);
    if (!out) return state.SkipWithError("no renderer");
    auto stage = core::makeRef<display::Stage>(640, 1136);
    std::vector<core::Ref<display::Texture>> textures;
    for (int i = 0; i < kTextures; ++i) {
        SDL_Surface* s = picture(i);
        textures.push_back(display::Texture::fromSurface(s));
        SDL_FreeSurface(s);
    }
    std::vector<display::Image*> images;
    auto spots = placements();
    for (int i = 0; i < kSprites; ++i) {
        int picture = interleaved ? i % kTextures : i * kTextures / kSprites;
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
    for (auto _ : state) draw();
    state.counters["drawCalls"] = out->lastDrawCalls();
    stage->dispose();
}

void bareFrame(benchmark::State& state, std::string kind) {
    render::SdlOutput* out = bench::output(kind);
    if (!out) return state.SkipWithError("no renderer");
    SDL_Renderer* r = out->renderer();
    std::vector<SDL_Texture*> textures;
    for (int i = 0; i < kTextures; ++i) {
        SDL_Surface* s = picture(i);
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
    auto draw = [&] {
        float shift = float(frame++ % 2);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        int per = kSprites / kTextures;
        for (int t = 0; t < kTextures; ++t) {
            vertices.clear();
            indices.clear();
            for (int i = t * per; i < (t + 1) * per; ++i) {
                float x = spots[i].x + shift, y = spots[i].y;
                int base = int(vertices.size());
                vertices.push_back({{x, y}, white, {0, 0}});
                vertices.push_back({{x + kSize, y}, white, {1, 0}});
                vertices.push_back({{x + kSize, y + kSize}, white, {1, 1}});
                vertices.push_back({{x, y + kSize}, white, {0, 1}});
                for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
            }
            SDL_RenderGeometry(r, textures[t], vertices.data(), int(vertices.size()),
                               indices.data(), int(indices.size()));
        }
        SDL_RenderPresent(r);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) draw();
    for (auto _ : state) draw();
    for (auto* t : textures) SDL_DestroyTexture(t);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::compareOnRenderers(
        argc, argv, "bare", bareFrame,
        {{"engine", [](benchmark::State& s, const std::string& k) { engineFrame(s, k, false); },
          "engine frame / bare SDL frame (goal <= 1.1)"},
         {"interleaved", [](benchmark::State& s, const std::string& k) { engineFrame(s, k, true); },
          "interleaved pictures frame / bare SDL frame (goal <= 1.1)"}});
}
