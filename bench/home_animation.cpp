// Frame cost of the whole home screen with 40 open floors full of animated staff: the top and
// bottom bars, every desk taken, half the floors at work (seated figures typing), the others
// walking about, smoke over some desks, the spy and the reporter roaming, the home animation
// loop moving them all each frame.
// Against a bare SDL loop that draws the very same triangles, captured from one frame of the
// engine, with one SDL_RenderGeometry per captured batch. Printed as a ratio (goal: at most 1.2)
// with the draw calls (goal: at most 12). With a display
// (for example under xvfb-run) it measures the "opengl" renderer in a window, and the software
// renderer always.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/BenchOutput.hpp"
#include "bench/CapturedFrame.hpp"
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LanguagePack.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/TopBarLevel.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/AssetManager.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "platform/runtime/SoundMixer.hpp"

using namespace platform;

namespace {

constexpr int kFloors = 40;
constexpr int kSlots = kFloors * 4 + 20;
constexpr int kWarmUpFrames = 10;

void loadServices() {
    static runtime::ManualClock clock{0};
    static runtime::SoundMixer mixer{clock, runtime::SoundMixer::Output::Null};
    static runtime::AssetManager store{mixer};
    static bool loaded = false;
    if (loaded) return;
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const char* folder : {"graphics", "graphics_ko", "ui_ko"})
        store.enqueue(build / "assets" / folder);
    // The edition's font, and the same file as the numbers' font.
    for (const char* family : {"ko", "NanumBarunGothic"})
        display::FontRegistry::registerFont(
            family, (build / "assets" / "fonts" / "NanumBarunGothic.ttf").string());
    game::AppSettings::sysLanguage = game::AppSettings::fontName = "ko";
    game::Root::SYS_TXT = game::LanguagePack::of("ko");
    store.loadQueue(nullptr);
    while (store.isLoading()) store.step();
    game::Root::assets = &store;
    // The local save the figures read lives beside the build, not in the user's folder.
    runtime::DataFolder::set(std::filesystem::temp_directory_path());
    game::GameSetting::MAX_AVAIL_FLOOR = kFloors;
    loaded = true;
}

// A staff id that has pictures: grades 2 and 3 in turn.
std::string staffId(int desk) {
    return desk % 2 ? std::to_string(2001 + desk % 25) : std::to_string(3001 + desk % 35);
}

struct Home {
    core::Ref<display::Stage> stage = core::makeRef<display::Stage>(640, 1136);
    core::Ref<game::Main> main;

    Home() {
        loadServices();
        main = core::makeRef<game::Main>();
        main->removeEventListeners(display::Event::ADDED_TO_STAGE);
        main->roster.slotLimit = kSlots;
        main->initArrays();
        main->roster.slots.resize(kSlots);
        main->tower.brokenPCArray.assign(kFloors * 4, 0);
        main->tower.projectStartTimeArray.assign(kFloors * 3, -1);
        main->tower.projectCompleteArray.assign(kFloors * 3, 0);
        main->tower.officeUpgradeInfoArray.clear();
        for (int f = 0; f <= kFloors; ++f)
            main->tower.officeUpgradeInfoArray.push_back(std::to_string(f % 3));
        for (int f = 0; f < kFloors; ++f) main->tower.floorOpenInfoArray[f].isOfficeOpen = 1;
        for (int desk = 0; desk < kFloors * 4; ++desk) {
            game::StaffData& staff = main->roster.slots[desk];
            staff.staffId = desk == 0 ? "1001" : staffId(desk);
            staff.staffFloor = std::to_string(desk / 4 + 1);
            staff.staffRoom = std::to_string(desk % 4 + 1);
            staff.staffStress = std::to_string(desk * 7 % 100);
            if (desk % 9 == 0) main->tower.brokenPCArray[desk] = 1;
        }
        // Every other floor works on its first project.
        for (int f = 1; f <= kFloors; f += 2) main->tower.projectStartTimeArray[(f - 1) * 3] = 0;
        main->figures.isSpyOn = main->figures.isReporterOn = true;
        main->figures.spyFloorNum = kFloors / 2;
        main->figures.reporterFloorNum = kFloors / 2 + 1;
        main->playLayout.topbarHeight = 106;
        main->playLayout.gamerScreenHeight = 1136 - 80;
        stage->addChild(main);
        main->topBarLevel->drawTopBar();
        main->home->drawFloors();
        main->home->homeFigures->createStaffs();
        main->home->homeFigures->createSmoke();
        main->home->homeFigures->createSpyAndReporter();
        main->home->createProjectRedGageAndButton();
        main->home->drawBottomBar();
        main->home->homeTower->setVerticalScrollPosition(216.0 * kFloors / 2);
        for (int i = 0; i < kWarmUpFrames; ++i) stage->advanceTime(1.0 / 60);
    }
    ~Home() { stage->dispose(); }
};

}  // namespace

int main(int argc, char** argv) {
    return bench::compareSceneWithBare<Home>(
        argc, argv, "home", "whole home frame / bare SDL frame (goal <= 1.2)", kWarmUpFrames);
}
