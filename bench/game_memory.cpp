// The game's resident memory and its shared picture pages (how many, each one's size and their
// pixels) at three moments of a real session against the local server: at the title, at home
// with 40 floors open, and back home after visiting every screen. Every frame is drawn on the
// "opengl" renderer in a window when there is a display (for example under xvfb-run), else on
// the software renderer headless (SDL_VIDEODRIVER=dummy). Reports; never fails.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchOutput.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/Home.hpp"
#include "game/utils/ModalStack.hpp"
#include "platform/display/TexturePages.hpp"
#include "tests/scene/GameScene.hpp"

namespace {

constexpr int kFloors = 40;

// What a player opens from home, one screen a line: the taps that reach it.
const std::vector<std::vector<const char*>> kScreens = {
    {"floorBtn1"},
    {"floorBtn2"},
    {"lobbySignBtn"},
    {"staffBtn"},
    {"gridBtn"},
    {"gridBtn", "settingBtn"},
    {"gridBtn", "helpBtn"},
    {"gridBtn", "collectBookBtn"},
    {"moreBtn"},
    {"moreBtn2"},
    {"bankBtn"},
    {"stockBtn"},
    {"stockBtn", "stockNameBtn"},
    {"rankingBtn"},
    {"mailBtn"},
    {"questBtn"},
    {"gridBtn", "itemStoreBtn"},
};

double residentMB() {
    long total = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &total, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class GameMemory : public scene::GameScene {
protected:
    // A frame of the game, drawn as a player would see it.
    void frame() {
        harness().frame();
        if (output_) output_->render(harness().stage());
    }
    void settle() {
        for (int f = 0; f < 300 && busy(); ++f) frame();
        for (int f = 0; f < 30; ++f) frame();
    }
    void report(const char* moment) {
        const auto sizes = platform::display::TexturePages::shared().pageSizes();
        double pageBytes = 0;
        std::string each;
        for (const SDL_Point& s : sizes) {
            pageBytes += 4.0 * s.x * s.y;
            each += (each.empty() ? "" : ", ") + std::to_string(s.x) + "x" + std::to_string(s.y);
        }
        std::printf("%s (%s): resident %.1f MB; %zu picture pages (%s), %.1f MB of pixels\n",
                    moment, kind_.c_str(), residentMB(), sizes.size(), each.c_str(),
                    pageBytes / (1 << 20));
    }
    bool open(const std::vector<const char*>& taps) {
        for (const char* name : taps) {
            if (!harness().tap(name)) return false;
            settle();
        }
        return true;
    }
    // The back key while a dialog is up, the close buttons a screen has, then the bar's home.
    void backHome() {
        for (int i = 0; i < 4 && game::ModalStack::isWindowOpen(); ++i) {
            harness().pressBack();
            settle();
        }
        for (const char* close : {"closeBtn", "closeBtnOnStock", "rankingCloseBtn", "exitBtn"})
            while (harness().find(close) && tapOn(harness().find(close))) settle();
        if (main() && main()->home->bottomBar) tapOn(main()->home->bottomBar->homeBtn.get());
        settle();
    }

    std::string kind_ = std::getenv("DISPLAY") ? "opengl" : "software";
    platform::render::SdlOutput* output_ = bench::output(kind_);
};

TEST_F(GameMemory, AtTheTitleAtHomeAndAfterEveryScreen) {
    launch();
    runUntilTitle();
    settle();
    report("title");
    returningPlayer(
        "ko", [](server::Database& db, int64_t account) { openFloors(db, account, kFloors); });
    settle();
    report("home with 40 floors");
    for (const auto& taps : kScreens) {
        if (!open(taps)) std::printf("  (did not reach %s)\n", taps.back());
        backHome();
    }
    report("home after every screen");
}

}  // namespace
