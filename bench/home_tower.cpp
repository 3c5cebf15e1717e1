// Frame cost of the home tower with 40 open floors (floors, next floor, floor buttons and
// numbers, gauges and reward buttons, scrolled to mid-tower) against a bare SDL loop that draws
// the very same triangles, captured from one frame of the engine, with one SDL_RenderGeometry
// per captured batch. Printed as a ratio. With a display (for example under xvfb-run) it
// measures the "opengl" renderer in a window, and the software renderer always.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchOutput.hpp"
#include "game/Root.hpp"
#include "game/view/tower/TowerArt.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Backend.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/SdlOutput.hpp"
#include "platform/render/Viewport.hpp"
#include "platform/runtime/AssetManager.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/SoundMixer.hpp"
#include "platform/ui/ScrollContainer.hpp"

using namespace platform;

namespace {

constexpr int kFloors = 40;
constexpr int kWarmUpFrames = 10;

// The tower's pictures, loaded once as the game loads them.
runtime::AssetManager& assets() {
    static runtime::ManualClock clock{0};
    static runtime::SoundMixer mixer{clock, runtime::SoundMixer::Output::Null};
    static runtime::AssetManager store{mixer};
    static bool loaded = false;
    if (!loaded) {
        // The build's asset folders, beside the bench folder the program runs from.
        store.enqueue(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
                      "assets" / "graphics");
        store.loadQueue(nullptr);
        while (store.isLoading()) store.step();
        game::Root::assets = &store;
        loaded = true;
    }
    return store;
}

struct Home {
    core::Ref<display::Stage> stage = core::makeRef<display::Stage>(640, 1136);
    core::Ref<ui::ScrollContainer> tower = core::makeRef<ui::ScrollContainer>(640, 950);
    std::unique_ptr<game::TowerArt> art;

    Home() {
        assets();
        tower->setY(106);
        stage->addChild(tower);
        game::TowerArt::Plan plan;
        plan.openFloors = kFloors;
        plan.topFloor = kFloors;
        for (int f = 0; f <= kFloors; ++f) plan.upgradeLevels.push_back(f % 3);
        art = std::make_unique<game::TowerArt>(tower->content(), plan);
        for (int f = 1; f <= kFloors; f += 2)
            art->showGauge(f, game::ProjectGauge::of({{0, false, 600, 300}}));
        tower->setVerticalScrollPosition(216.0 * kFloors / 2);
    }
    ~Home() { stage->dispose(); }
};

// One frame's batches, kept with their pictures.
class CaptureBackend : public render::Backend {
public:
    struct Captured {
        SDL_Surface* surface;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::optional<SDL_Rect> clip;
    };
    void begin(int, int, const SDL_Rect&, SDL_Color) override { batches.clear(); }
    void setClip(const SDL_Rect* c) override {
        clip = c ? std::optional<SDL_Rect>(*c) : std::nullopt;
    }
    void draw(const render::Batch& b) override {
        batches.push_back({b.texture ? b.texture->surface() : nullptr,
                           {b.vertices, b.vertices + b.numVertices},
                           {b.indices, b.indices + b.numIndices},
                           clip});
    }
    void end() override {}
    std::vector<Captured> batches;
    std::optional<SDL_Rect> clip;
};

void engineFrame(benchmark::State& state, std::string kind) {
    render::SdlOutput* out = bench::output(kind);
    if (!out) return state.SkipWithError("no renderer");
    Home home;
    auto draw = [&] {
        home.stage->advanceTime(1.0 / 60);
        out->render(*home.stage);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) draw();
    for (auto _ : state) draw();
    state.counters["drawCalls"] = out->lastDrawCalls();
}

void bareFrame(benchmark::State& state, std::string kind) {
    render::SdlOutput* out = bench::output(kind);
    if (!out) return state.SkipWithError("no renderer");
    SDL_Renderer* r = out->renderer();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(r, &width, &height);
    CaptureBackend capture;
    {
        Home home;
        render::Painter painter(capture);
        painter.renderStage(*home.stage, render::Viewport::fit(640, 1136, width, height));
    }
    std::map<SDL_Surface*, SDL_Texture*> textures;
    for (auto& b : capture.batches) {
        if (!b.surface || textures.count(b.surface)) continue;
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, b.surface);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        textures[b.surface] = t;
    }
    auto draw = [&] {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (auto& b : capture.batches) {
            SDL_RenderSetClipRect(r, b.clip ? &*b.clip : nullptr);
            SDL_RenderGeometry(r, b.surface ? textures[b.surface] : nullptr, b.vertices.data(),
                               int(b.vertices.size()), b.indices.data(), int(b.indices.size()));
        }
        SDL_RenderPresent(r);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) draw();
    for (auto _ : state) draw();
    state.counters["drawCalls"] = double(capture.batches.size());
    for (auto& [surface, t] : textures) SDL_DestroyTexture(t);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::compareOnRenderers(argc, argv, "bare", bareFrame, "home", engineFrame,
                                     "home tower frame / bare SDL frame");
}
