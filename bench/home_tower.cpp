// Frame cost of the home tower with 40 open floors (floors, next floor, floor buttons and
// numbers, gauges and reward buttons, scrolled to mid-tower) against a bare SDL loop that draws
// the very same triangles, captured from one frame of the engine, with one SDL_RenderGeometry
// per captured batch. Printed as a ratio. With a display (for example under xvfb-run) it
// measures the "opengl" renderer in a window, and the software renderer always.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchOutput.hpp"
#include "bench/CapturedFrame.hpp"
#include "game/Root.hpp"
#include "game/view/tower/TowerArt.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/SdlOutput.hpp"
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

}  // namespace

int main(int argc, char** argv) {
    return bench::compareSceneWithBare<Home>(argc, argv, "home",
                                             "home tower frame / bare SDL frame", kWarmUpFrames);
}
