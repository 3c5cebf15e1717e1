// Frame cost of the campus screen with all 31 plots built on and 40 citizens walking, against
// a bare SDL loop that draws the very same triangles captured from one engine frame. Printed as
// a ratio. With a display (for example under xvfb-run) it measures the "opengl" renderer in a
// window, and the software renderer always.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/CapturedFrame.hpp"
#include "game/Root.hpp"
#include "game/app/tables/CampusRules.hpp"
#include "game/app/tables/XmlData_JA.hpp"
#include "game/campus/CampusData.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/view/campus/CampusView.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/AssetManager.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/SoundMixer.hpp"

using namespace platform;

namespace {

constexpr int kWarmUpFrames = 10;

void loadServices() {
    static runtime::ManualClock clock{0};
    static runtime::SoundMixer mixer{clock, runtime::SoundMixer::Output::Null};
    static runtime::AssetManager store{mixer};
    static const game::XmlData_JA tables;
    static bool loaded = false;
    if (loaded) return;
    const auto assets =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    store.enqueue(assets / "graphics");
    store.enqueue(assets / "ui_ja");
    store.loadQueue(nullptr);
    while (store.isLoading()) store.step();
    game::Root::assets = &store;
    game::Root::xmlData = &tables;
    game::Root::SYS_TXT = game::LanguagePack::of("ja");
    loaded = true;
}

// Every plot complete: landmarks on their plots, general buildings and decorations on the rest.
game::ServerAnswer fullCampus() {
    std::string area, type, start, grade, status, reward;
    for (int32_t id = 0; id < game::CampusRules::PLOT_COUNT; ++id) {
        const bool landmark = game::CampusRules::takesKind(id, game::CampusRules::LANDMARK);
        const int32_t btype = landmark ? 201 + id % 20 : id % 2 ? 101 + id % 40 : 301 + id % 30;
        const char* sep = id ? "," : "";
        area += sep + std::to_string(id);
        type += sep + std::to_string(btype);
        start += std::string(sep) + "0";
        grade += sep + std::to_string(btype < 200 ? id % 5 : 0);
        status += std::string(sep) + "2";
        reward += std::string(sep) + "1";
    }
    return game::ServerAnswer({{"success", "1"},
                               {"bundle_area_id", area},
                               {"bundle_type", type},
                               {"bundle_start_time", start},
                               {"bundle_grade", grade},
                               {"bundle_status", status},
                               {"bundle_reward_start_time", reward}});
}

struct Campus {
    core::Ref<display::Stage> stage = core::makeRef<display::Stage>(640, 1136);
    core::Ref<game::CampusView> view;

    Campus() {
        loadServices();
        view = core::makeRef<game::CampusView>("3001", 40);
        view->setY(106);
        stage->addChild(view);
        view->setHeight(930);
        view->loadCompleteCampusData(fullCampus());
        view->map()->setVerticalScrollPosition(300);
    }
    ~Campus() {
        view->terminate();
        stage->dispose();
        game::CampusData::reset();
    }
};

}  // namespace

int main(int argc, char** argv) {
    return bench::compareSceneWithBare<Campus>(argc, argv, "campus",
                                               "campus frame / bare SDL frame", kWarmUpFrames);
}
