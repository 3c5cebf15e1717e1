/*
 * Gives tests a main object whose home screen is drawn floor by floor and whose figures move one
 * frame at a time on known random numbers. The fixture's constructor installs the random source
 * and fills the roster and tower arrays; a test then seats staff, calls buildHome, advances with
 * frames and looks at the figures through walker and sitter. Actions that lead out of the home
 * screen end as entries in lists on the main object, for the test to compare. The random source,
 * session values and game settings are process-wide, so the destructor puts them back for the next
 * test.
 */
#pragma once
// The home tower of a main object on a headless stage with the game's pictures, stepped frame by
// frame on the manual clock, with every roll of chance scripted. The features that the home
// buttons and the figures call elsewhere are written down instead of run.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "game/Main.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/WindowIds.hpp"
#include "platform/runtime/Random.hpp"
#include "tests/unit/game/main/StandInProjects.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace figures {

// Scripted draws first, then 0.5 for ever: a draw at which no figure stops or starts.
class ScriptedRandom final : public platform::runtime::Random {
public:
    // Holds the queue by reference, so a test can add draws after the source is installed. The
    // queue must therefore outlive the source.
    explicit ScriptedRandom(std::deque<double>& draws) : draws_(draws) {}
    // With the queue {0.1, 0.9}, three calls return 0.1, 0.9 and 0.5.
    double next() override {
        if (draws_.empty()) return 0.5;
        const double u = draws_.front();
        draws_.pop_front();
        return u;
    }

private:
    std::deque<double>& draws_;
};

class FiguresMain : public game::Main {
public:
    std::vector<std::pair<int32_t, int32_t>> startAll;
    std::vector<std::string> vehicleToggles;
    std::vector<std::string> quests;
    // Both flags are read at the moment home asks, through the callbacks below, so a test can flip
    // them at any time after construction.
    bool parking = false;
    bool vehicle = false;

    FiguresMain() {
        home->isParkingFloorShown = [this] { return parking; };
        home->isVehicleOnParkingLot = [this] { return vehicle; };
        // The id is recorded in either case, but the saved flag follows whether it is empty:
        // "1002" sets it to true, "" to false.
        home->toggleVovorInVehicle = [this](const std::string& staffId) {
            vehicleToggles.push_back(staffId);
            game::LocalSaveData::isVovorInVehicle(!staffId.empty());
        };

        game::testing::StandInProjects::Calls calls;
        calls.startAll = [this](int32_t floor, int32_t slot) {
            startAll.emplace_back(floor, slot);
        };
        game::testing::StandInProjects::install(*this, std::move(calls));
    }
};

class HomeFigures : public ::testing::Test {
protected:
    static constexpr int32_t kSlots = 180;

    HomeFigures() {
        game::GameSetting::MAX_AVAIL_FLOOR = 40;
        // Comes before the main object, so a draw taken while that is being built is scripted as
        // well.
        platform::runtime::Random::install(std::make_unique<ScriptedRandom>(draws));
        main = platform::core::makeRef<FiguresMain>();
        // Captures a raw pointer because main itself holds this callback; a Ref in it would let
        // main keep itself alive.
        main->questChecks.checkOtherQuest = [m = main.get()](const std::string& type) {
            m->quests.push_back(type);
        };
        // Must happen before addChild below, or arriving on the stage would start the main object.
        main->removeEventListeners(platform::display::Event::ADDED_TO_STAGE);
        main->roster.slotLimit = kSlots;
        main->initArrays();
        // Sized and filled after initArrays, so that call cannot undo the values. Slot i gets
        // order i, which leaves no two slots with the same order.
        main->roster.slots.resize(kSlots);
        for (size_t i = 0; i < kSlots; ++i) main->roster.slots[i].order = static_cast<int32_t>(i);
        main->tower.brokenPCArray.assign(160, 0);
        main->tower.projectStartTimeArray.assign(120, -1);
        main->tower.projectCompleteArray.assign(120, 0);
        main->tower.sumOfWorkArray.assign(120, 0);
        main->tower.officeUpgradeInfoArray.assign(41, std::string("0"));
        main->playLayout.topbarHeight = 106;
        main->playLayout.gamerScreenHeight = scene.stage().stageHeight() - 80;
        main->player->gamerExp = "0";
        main->player->money = "1000";
        // Taps reach the main object's one router, as after a load.
        main->addEventListener(
            platform::display::Event::TRIGGERED,
            [this](platform::display::Event& e) { main->onMainButtonsClick(e); });
        scene.stage().addChild(main);
    }
    // The children go first, while the random source and session values they may use still stand.
    // The source is then reset before the members are destroyed, because it refers to the draws
    // queue.
    ~HomeFigures() override {
        scene.stage().removeChildren(0, -1, true);
        platform::runtime::Random::reset();
        game::Session::timeStampFromServer = 0;
        game::Session::isTutorialOn = 0;
        game::GameSetting::reset();
    }

    // A staff member at a desk.
    void seat(size_t slot, const std::string& id, int32_t floor, int32_t room,
              const std::string& stress = "10") {
        // Edits the roster's own entry, so call it before buildHome if the figure is to be created
        // from it. The slot must be below kSlots; floor and room are stored as text, 3 as "3".
        game::StaffData& staff = main->roster.slots[slot];
        staff.staffId = id;
        staff.staffFloor = std::to_string(floor);
        staff.staffRoom = std::to_string(room);
        staff.staffStress = stress;
    }
    // Home as createUI builds it, for `floors` open floors.
    void buildHome(int32_t floors) {
        // Opens indices 0 to floors - 1, so buildHome(3) opens 0, 1 and 2. Floors opened earlier
        // are not closed again.
        for (int32_t f = 0; f < floors; ++f) main->tower.floorOpenInfoArray[f].isOfficeOpen = 1;
        main->home->drawFloors();
        main->home->homeFigures->createStaffs();
        main->home->homeFigures->createSmoke();
        main->home->homeFigures->createSpyAndReporter();
        main->home->createProjectRedGageAndButton();
        main->home->drawBottomBar();
        main->home->createHomeButtons();
        main->windowRouter.setCurrent(game::screens::HOME_WINDOW);
    }
    // Tears home down and builds it through its own methods, leaving the roster, the tower and the
    // open floors as the test set them.
    void rebuildHome() {
        main->home->removeMain();
        main->home->createMainAgain();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.harness.frame();
    }
    // at() throws for a slot beyond the array, so a wrong index fails the test instead of reading
    // stray memory.
    platform::display::MovieClip& walker(size_t slot) {
        return *main->home->homeFigures->staffArtArray.at(slot);
    }
    platform::display::MovieClip& sitter(size_t slot) {
        return *main->home->homeFigures->staffSitArtArray.at(slot);
    }

    // Declared first so that it is destroyed last, after main and the draws.
    sharedui::SharedUiScene scene{{"graphics", "ui_ko"}, 1136};
    std::deque<double> draws;
    platform::core::Ref<FiguresMain> main;
};

}  // namespace figures
