// The floor view of a canned floor: what each project card and the upgrade area show in each
// state, and which member each tap reaches.
#include <gtest/gtest.h>

#include <functional>

#include "game/CacheSaveData.hpp"
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/LanguagePack.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/XmlData_KO.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/TowerWorks.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/ModalStack.hpp"
#include "tests/unit/game/main/StandInProjects.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::Main;
using platform::core::makeRef;

// The main object with the owners' members the view's buttons call written down instead of
// run: each owner is the main object's own, copied, with those members standing in.
class RecordingMain : public Main {
public:
    // One entry per stood-in call, in the order made and written like "projectStart(2,1,92,0)", so
    // a test compares names, arguments and order at once.
    std::vector<std::string> calls;

    RecordingMain() {
        game::testing::StandInProjects::Calls calls;
        calls.start = [this](int32_t f, int32_t slot, int32_t work, int32_t synergy) {
            record("projectStart", f, slot, work, synergy);
        };
        calls.finish = [this](int32_t k) { record("projectFinish", k); };
        calls.cubeFinish = [this](int32_t k, int32_t cubes) {
            record("usingCubeForProject", k, cubes);
        };
        calls.collect = [this](int32_t f) { record("getProjectReward", f); };
        game::testing::StandInProjects::install(*this, std::move(calls));
        towerWorks = makeRef<Works>(*towerWorks, *this);
        staffOffice = makeRef<Staff>(*staffOffice, *this);
    }

private:
    // The main object holds this one by a counted reference, so the way back is a plain reference;
    // a counted one would keep both alive.
    class Works : public game::screens::TowerWorks {
    public:
        Works(const TowerWorks& real, RecordingMain& main) : TowerWorks(real), m_(main) {}
        void askOfficeUpgrade(int32_t f) override { m_.record("askOfficeUpgrade", f); }
        void usingCubeForUpgrade(int32_t f, int32_t cubes) override {
            m_.record("usingCubeForUpgrade", f, cubes);
        }
        void upgradeOfficeFinish(int32_t f) override { m_.record("upgradeOfficeFinish", f); }

    private:
        RecordingMain& m_;
    };
    class Staff : public game::screens::StaffOffice {
    public:
        Staff(const StaffOffice& real, RecordingMain& main) : StaffOffice(real), m_(main) {}
        // The member takes no arguments: the desk reaches it through two fields, so their values
        // at the moment of the call are what gets written down.
        void drawStaffWindow() override {
            m_.record("drawStaffWindow", floorNumForPlacement, roomNumForPlacement);
        }
        void showStaffPopup(int32_t slot, int32_t f, int32_t room,
                            const std::string& mode) override {
            m_.record("showStaffPopup", slot, f, room, mode);
        }

    private:
        RecordingMain& m_;
    };

    // Each argument is added with a comma behind it and the last comma is then dropped:
    // ("projectFinish", 4) grows to "projectFinish(4," and ends as "projectFinish(4)". A call
    // without arguments has no comma to drop and ends as "name()".
    template <typename... Args>
    void record(const char* name, const Args&... args) {
        std::string call = std::string(name) + "(";
        ((call += toText(args) + ","), ...);
        if (call.back() == ',') call.pop_back();
        calls.push_back(call + ")");
    }
    static std::string toText(int32_t v) { return std::to_string(v); }
    static std::string toText(const std::string& v) { return v; }
};

constexpr int64_t kNow = 1'000'000;
// Floors count from 1, while the project lists hold three entries a floor from index 0, so floor 2
// owns entries 3, 4 and 5.
constexpr int32_t kFloor = 2;
// Floor 2 asks for coding, coding, design, design and favours the active personality.
constexpr int32_t kFirstProject = (kFloor - 1) * 3;

// Sets up a floor with nothing running on a real stage. A test changes the tower and roster lists
// directly, calls open() to build the view from them, then looks at what is shown or taps it and
// reads the log.
class FloorView : public ::testing::Test {
protected:
    void SetUp() override {
        game::ModalStack::reset();
        // A plain pointer to a member of this fixture, so TearDown must clear it before the tables
        // go.
        game::Root::xmlData = &tables_;
        game::Root::SYS_TXT = game::LanguagePack::of("ko");
        game::GameSetting::MAX_AVAIL_FLOOR = 40;
        game::Session::timeStampFromServer = kNow;
        game::CacheSaveData::vehicle_bonus_coding = 0;
        main_ = makeRef<RecordingMain>();
        scene_.stage().addChild(main_);
        Main& m = *main_;
        m.playLayout.topbarHeight = 106;
        m.playLayout.gamerScreenHeight = 1280 - 80;
        m.roster.slotLimit = 8;
        m.roster.slots.resize(8);
        // Every slot gets its own index as its order, so slot numbers in the expected calls can be
        // read straight from seat().
        for (int32_t s = 0; s < 8; ++s) m.roster.slots[s].order = s;
        // A start of -1 marks a project that is not running; 40 floors of three projects make 120
        // entries.
        m.tower.projectStartTimeArray.assign(120, -1);
        m.tower.projectCompleteArray.assign(120, 0);
        m.tower.sumOfWorkArray.assign(120, 0);
        // The upgrade lists are indexed by the floor number itself, so 40 floors need 41 entries
        // and entry 0 belongs to no floor.
        m.tower.officeUpgradeInfoArray.assign(41, std::string("0"));
        m.tower.officeUpgradeStartTime.assign(41, -1);
        m.tower.officeUpgradeComplete.assign(41, 0);
        m.tower.currentMaxFloorNum = 3;
    }
    // The alert goes while the main object is still on the stage, and the statics go back last so
    // that the next test finds neither this test's tables nor its clock.
    void TearDown() override {
        main_->dialogs.removeAlert();
        main_->removeFromParent(true);
        game::ModalStack::reset();
        game::Root::xmlData = nullptr;
        game::Root::SYS_TXT = {};
        game::GameSetting::reset();
        game::Session::timeStampFromServer = 0;
    }
    // The CEO (a coder, creative) at desk 1 and a designer at desk 3 of floor 2.
    void seatTwo(const char* secondStress = "10") {
        // 6000 experience at 600 a level makes the first member level 11. Only the second member's
        // stress varies, so a test can tire one person and leave the other at 0.
        seat(0, "1001", "2", "1", "6000", "0");
        seat(3, "2002", "2", "3", "0", secondStress);
    }
    // The record keeps its numbers as text. The slot is the place in the roster and is independent
    // of the desk: slot 0 sits at desk 1. Fields not named here keep what an earlier case left.
    void seat(int32_t slot, const char* id, const char* floor, const char* room, const char* exp,
              const char* stress) {
        game::StaffData& s = main_->roster.slots[slot];
        s.staffId = id;
        s.staffFloor = floor;
        s.staffRoom = room;
        s.staffExp = exp;
        s.staffStress = stress;
    }
    // Builds the view afresh from the current lists; changes made to them after this call are not
    // drawn by it.
    void open() {
        main_->floorRoom->removeOfficeControlWindow();
        main_->floorRoom->drawOfficeControlView(kFloor);
        main_->windowRouter.setCurrent(game::screens::OFFICE_CONTROL_WINDOW);
        // Drops whatever the drawing itself called, so the log holds just what the next frame and
        // taps cause. A test of the drawing's own calls has to draw without this helper.
        main_->calls.clear();
        scene_.harness.frame();
    }
    // An object counts as shown when it and each of its parents are visible; a name that is not
    // found gives false.
    bool shown(const std::string& name) {
        auto* object = scene_.harness.find(name);
        for (auto* o = object; o; o = o->parent())
            if (!o->visible()) return false;
        return object != nullptr;
    }
    bool tap(const std::string& name) { return scene_.harness.tap(name); }
    // A visible text field shows exactly `text`.
    bool showsText(const std::string& text) {
        // Held in a std::function so that the lambda can call itself. A hidden object ends the
        // search of its whole branch, so a text inside a hidden container does not count, whatever
        // its own flag says.
        std::function<bool(const platform::display::DisplayObject&)> shows =
            [&](const platform::display::DisplayObject& o) {
                if (!o.visible()) return false;
                if (auto* field = dynamic_cast<const platform::display::TextField*>(&o))
                    if (field->text() == text) return true;
                if (auto* sprite = dynamic_cast<const platform::display::Sprite*>(&o))
                    for (const auto& child : sprite->children())
                        if (shows(*child)) return true;
                return false;
            };
        return shows(scene_.stage());
    }
    // No alert reads as an empty text, which lets the cases compare one string whether or not an
    // alert is expected.
    std::string alertText() {
        return main_->dialogs.alertText ? main_->dialogs.alertText->text() : "";
    }
    std::string text(const char* key) { return game::Root::SYS_TXT[key]; }

    // Members are destroyed in reverse order, so the main object lets go first, then the tables,
    // and the stage goes last.
    sharedui::SharedUiScene scene_{{"graphics", "ui_ko"}, 1280};
    game::XmlData_KO tables_;
    platform::core::Ref<RecordingMain> main_;
};

TEST_F(FloorView, CardsShowIdleRunningAndDoneProjects) {
    seatTwo();
    // The arrays follow the floor's three project slots; the flags say which buttons and cards
    // must be visible for that state.
    struct Case {
        const char* what;
        int64_t start[3];
        int32_t complete[3];
        bool starts, finishes, collects, eventCard;
    };
    // One busy slot takes the start buttons away from the other cards too, so just the idle case
    // has `starts`. The third card appears when its own project runs.
    const Case cases[] = {
        {"idle", {-1, -1, -1}, {0, 0, 0}, true, false, false, false},
        {"running", {kNow - 100, -1, -1}, {0, 0, 0}, false, true, false, false},
        {"done", {-1, kNow - 100, -1}, {0, 1, 0}, false, false, true, false},
        {"event running", {-1, -1, kNow - 100}, {0, 0, 0}, false, true, false, true},
    };
    double idleUpgradeY = 0;
    for (const Case& c : cases) {
        // Compares addresses, so the loop must walk the cases by reference; a copy would never be
        // the first element.
        const bool first = &c == &cases[0];
        for (int32_t k = 0; k < 3; ++k) {
            main_->tower.projectStartTimeArray[kFirstProject + k] = c.start[k];
            main_->tower.projectCompleteArray[kFirstProject + k] = c.complete[k];
            // A started slot needs some work, because a project without any lasts 0 seconds and
            // would be due at once.
            main_->tower.sumOfWorkArray[kFirstProject + k] = c.start[k] == -1 ? 0 : 60;
        }
        open();
        EXPECT_EQ(shown("startBtn1") && shown("startBtn2"), c.starts) << c.what;
        EXPECT_FALSE(shown("startBtn3")) << c.what;
        EXPECT_EQ(shown("projectCard3"), c.eventCard) << c.what;
        // It does not matter which card carries the button, so the three are folded into one
        // answer for each kind.
        bool finishes = false, collects = false;
        for (int32_t k = 1; k <= 3; ++k) {
            finishes = finishes || shown("immediateCompleteBtn" + std::to_string(k));
            collects = collects || shown("getMoneyBtn" + std::to_string(k));
        }
        EXPECT_EQ(finishes, c.finishes) << c.what;
        EXPECT_EQ(collects, c.collects) << c.what;
        EXPECT_TRUE(shown("upgradeBtn")) << c.what;
        // The upgrade area sits under the last card shown.
        if (first) idleUpgradeY = main_->floorRoom->floorView->upgradeBtn->y();
        // The idle case compares its position with itself and gives false. Running and done cases
        // show the same two cards, so the third card alone may push the button down.
        EXPECT_EQ(main_->floorRoom->floorView->upgradeBtn->y() > idleUpgradeY, c.eventCard)
            << c.what;
        EXPECT_TRUE(main_->calls.empty()) << c.what;
    }

    // A running card shows the time left and a gauge that is part gone; the done card its
    // reward with the floor's synergy.
    main_->tower.projectStartTimeArray[kFirstProject] = kNow - 100;
    main_->tower.projectCompleteArray[kFirstProject] = 0;
    main_->tower.sumOfWorkArray[kFirstProject] = 60;
    main_->tower.projectStartTimeArray[kFirstProject + 1] = kNow - 100;
    main_->tower.projectCompleteArray[kFirstProject + 1] = 1;
    main_->tower.projectStartTimeArray[kFirstProject + 2] = -1;
    open();
    const std::string& left =
        main_->floorRoom->floorView->projCurrentRemainTimeTextArray[0]->text();
    EXPECT_NE(left, "--h --m --s");
    EXPECT_TRUE(shown("immediateCompleteBtn1"));
    EXPECT_GT(main_->floorRoom->floorView->projectRedGageOnOfficeControlArray[0]->width(), 0);
    EXPECT_LT(main_->floorRoom->floorView->projectRedGageOnOfficeControlArray[0]->width(), 78);
    EXPECT_TRUE(shown("getMoneyBtn2"));
    // Neither seated member has the floor's active personality, so the synergy in the text stays
    // at +0%.
    EXPECT_EQ(main_->floorRoom->floorView->projRewardMoneyArray[1]->text(),
              text("REWARD") + ":" +
                  std::string(tables_.projectXML().row(kFirstProject + 1).value("rewardMoney")) +
                  " (+0%)");

    // The tick turns a card done once the finish is confirmed.
    main_->tower.projectCompleteArray[kFirstProject] = 1;
    // There is no open() here on purpose: the view already standing has to change its buttons on
    // the tick.
    main_->gameTimerHandler();
    EXPECT_TRUE(shown("getMoneyBtn1"));
    EXPECT_FALSE(shown("immediateCompleteBtn1"));
}

// No slot has a floor set, so each figure in the summary must come out as a zero instead of being
// left blank.
TEST_F(FloorView, SummaryOfAFloorWithoutStaff) {
    open();
    for (int32_t d = 1; d <= 4; ++d) EXPECT_TRUE(shown("officeDesk" + std::to_string(d)));
    // Asks whether the object exists at all; shown() would also be false for one that is merely
    // hidden.
    EXPECT_FALSE(scene_.harness.find("placeArea0"));
    EXPECT_TRUE(scene_.harness.find("placeArea"));
    EXPECT_TRUE(shown("charStar1"));
    const std::string active = text("CHAR_ACTIVE");
    for (const std::string& line :
         {std::string("0+0+0+0"), active + ": 0" + text("STAFF_COUNT"), std::string("+0%"),
          text("UPGRADE_FLOOR_EQ") + "0", std::string("0%")})
        EXPECT_TRUE(showsText(line)) << line;
    EXPECT_TRUE(showsText("0s"));
}

// Level n lights star n + 1. Level 2 is the top, so its upgrade button goes, and with no upgrade
// started the finish button stays away at both levels.
TEST_F(FloorView, UpgradeLevelsShowTheirStarsAndStressCut) {
    struct Case {
        const char* level;
        const char* stars;
        const char* cut;
        bool button;
    };
    for (const Case c :
         {Case{"1", "charStar2", "-30%", true}, Case{"2", "charStar3", "-75%", false}}) {
        main_->tower.officeUpgradeInfoArray[kFloor] = c.level;
        open();
        EXPECT_TRUE(shown(c.stars)) << c.level;
        EXPECT_TRUE(showsText(c.cut)) << c.level;
        EXPECT_EQ(shown("upgradeBtn"), c.button) << c.level;
        EXPECT_FALSE(shown("upgradeCompleteBtn")) << c.level;
    }
}

TEST_F(FloorView, EachTapReachesItsMember) {
    seatTwo();
    // 52 + 10 for the CEO coding at level 11, 30 for a level-1 designer at a design desk; the
    // CEO is creative, the designer friendly: no match.
    const std::string start = "projectStart(2,1,92,0)";
    // A null alertKey means that no alert may be up, and an empty `calls` that the tap must reach
    // no owner.
    struct Case {
        const char* what;
        int64_t start0;
        int32_t complete0;
        const char* button;
        std::vector<std::string> calls;
        const char* alertKey;
    };
    // The numbers of projectStart are floor, slot, work and synergy. Desk 3 is taken by roster
    // slot 3, so its card opens for that slot; desk 2 is free, so the picker gets floor 2 and desk
    // 2. With a project running or its reward waiting, the taps on both kinds of desk end in the
    // alert.
    const Case cases[] = {
        {"start the short project", -1, 0, "startBtn1", {start}, nullptr},
        {"start the paid project", -1, 0, "startBtn2", {"projectStart(2,2,92,0)"}, nullptr},
        {"a seated desk opens the card",
         -1,
         0,
         "officeDesk3",
         {"showStaffPopup(3,2,-1,staffAlreadyPlaced)"},
         nullptr},
        {"an empty desk opens the seat picker",
         -1,
         0,
         "officeDesk2",
         {"drawStaffWindow(2,2)"},
         nullptr},
        {"no desk while a project runs",
         kNow - 10,
         0,
         "officeDesk2",
         {},
         "ALERT_CANT_WHEN_RUN_PROJ"},
        {"no desk while a reward waits",
         kNow - 10,
         1,
         "officeDesk1",
         {},
         "ALERT_CANT_WHEN_RUN_PROJ"},
        {"collect", kNow - 10, 1, "getMoneyBtn1", {"getProjectReward(2)"}, nullptr},
        {"upgrade", -1, 0, "upgradeBtn", {"askOfficeUpgrade(2)"}, nullptr},
    };
    for (const Case& c : cases) {
        // Only the first slot is rewritten; the other two stay idle from SetUp. Each pass sets all
        // three lists, since the previous case's values are still there.
        main_->tower.projectStartTimeArray[kFirstProject] = c.start0;
        main_->tower.projectCompleteArray[kFirstProject] = c.complete0;
        main_->tower.sumOfWorkArray[kFirstProject] = 92;
        open();
        ASSERT_TRUE(tap(c.button)) << c.what;
        // The whole log is compared, so a tap that reached a second member as well would fail too.
        EXPECT_EQ(main_->calls, c.calls) << c.what;
        EXPECT_EQ(alertText(), c.alertKey ? text(c.alertKey) : "") << c.what;
        // Takes down an alert the tap may have raised, so that it does not stand over the next
        // case's button.
        main_->dialogs.removeAlert();
        main_->windowRouter.setCurrent(game::screens::OFFICE_CONTROL_WINDOW);
    }

    // The seat picker lies over the hidden view, for the desk tapped.
    main_->tower.projectStartTimeArray[kFirstProject] = -1;
    open();
    ASSERT_TRUE(tap("officeDesk4"));
    EXPECT_EQ(main_->windowRouter.current(), game::screens::SELECT_STAFF_WINDOW);
    EXPECT_EQ(main_->staffOffice->floorNumForPlacement, kFloor);
    EXPECT_EQ(main_->staffOffice->roomNumForPlacement, 4);
    EXPECT_FALSE(main_->floorRoom->floorView->officeControlScrollContainer->visible());
    EXPECT_FALSE(main_->floorRoom->floorView->officeControlQuad->visible());
}

// Covers both sides of the stress limit: 99 may start and 100 may not. Since the other member
// stays at 0, one exhausted person is enough to stop the floor.
TEST_F(FloorView, AStartNeedsWorkAndRestedStaff) {
    struct Case {
        const char* what;
        bool seated;
        const char* stress;
        std::vector<std::string> alertKeys;
    };
    const Case cases[] = {
        {"nobody seated", false, "0", {"ALERT_SET_STAFF_FIRST"}},
        {"stress 100", true, "100", {"ALERT_FULL_STRESS"}},
        {"stress 99", true, "99", {}},
    };
    for (const Case& c : cases) {
        // Empties the floor first, because the roster is shared by the cases and the earlier ones
        // leave their staff seated.
        for (game::StaffData& s : main_->roster.slots) s.staffFloor = "";
        if (c.seated) seatTwo(c.stress);
        open();
        ASSERT_TRUE(tap("startBtn1")) << c.what;
        EXPECT_EQ(main_->calls.size(), c.alertKeys.empty() ? 1u : 0u) << c.what;
        // Lists are compared so that "no alert" differs from an alert with an empty text, which
        // alertText() alone could not tell apart.
        std::vector<std::string> alerts;
        if (Main::isWindowOpen()) alerts.push_back(alertText());
        std::vector<std::string> expected;
        for (const std::string& key : c.alertKeys) expected.push_back(text(key.c_str()));
        EXPECT_EQ(alerts, expected) << c.what;
        main_->dialogs.removeAlert();
    }
}

TEST_F(FloorView, CubeFinishesAskAtTheirPriceAndPayOnYes) {
    seatTwo();
    // A project just over an hour from its end costs 2 cubes, priced as the view was built even
    // when the tap comes later; an upgrade is priced at the tap.
    main_->tower.projectStartTimeArray[kFirstProject] = kNow;
    main_->tower.sumOfWorkArray[kFirstProject] = 92;
    // The full duration depends on the staff and the work, so it is asked for and not written as a
    // number; two staff matches seatTwo().
    const int32_t total =
        main_->projects
            ->getProjectTimes(tables_.projectXML().row(kFirstProject).int32Value("requireTime"), 2,
                              kFirstProject)
            .projectOriginalTime;
    // Moves the start back until 3700 seconds are left, which falls in the two-cube band of 3600
    // to 7199.
    main_->tower.projectStartTimeArray[kFirstProject] = kNow - (total - 3700);
    main_->tower.officeUpgradeStartTime[kFloor] = kNow;
    open();
    // Now 3500 seconds are left, which would cost 1 cube. The 2 in the expected call therefore
    // proves that the price was fixed when the view was built.
    game::Session::timeStampFromServer = kNow + 200;
    ASSERT_TRUE(tap("immediateCompleteBtn1"));
    ASSERT_TRUE(tap("yesBtn"));
    EXPECT_EQ(main_->calls, std::vector<std::string>{"usingCubeForProject(3,2)"});

    main_->calls.clear();
    const int64_t upgradeTime =
        tables_.upgradeOfficeXML().row(kFloor).row(0).int64Value("requireTime");
    // Exactly 3600 seconds are left, the lowest time that costs 2 cubes. The view is not opened
    // again, so this price has to come from the clock at the tap.
    game::Session::timeStampFromServer = kNow + upgradeTime - 3600;
    ASSERT_TRUE(tap("upgradeCompleteBtn"));
    ASSERT_TRUE(tap("yesBtn"));
    EXPECT_EQ(main_->calls, std::vector<std::string>{"usingCubeForUpgrade(2,2)"});
}

TEST_F(FloorView, WhatRanOutIsFinishedAsTheViewIsBuilt) {
    seatTwo();
    // This start is -9'000'000; a negative start still counts as started, since -1 alone is the
    // idle mark.
    main_->tower.projectStartTimeArray[kFirstProject + 1] = kNow - 10'000'000;
    main_->tower.sumOfWorkArray[kFirstProject + 1] = 92;
    main_->tower.officeUpgradeInfoArray[kFloor] = "1";
    main_->tower.officeUpgradeStartTime[kFloor] = kNow - 10'000'000;
    // Drawn directly because open() would clear the log, and the two finish calls are made during
    // the drawing. The project is named by its list index, 3 + 1, and the upgrade by its floor.
    main_->floorRoom->drawOfficeControlView(kFloor);
    EXPECT_EQ(main_->calls,
              (std::vector<std::string>{"projectFinish(4)", "upgradeOfficeFinish(2)"}));
    ASSERT_NE(main_->floorRoom->floorView, nullptr);
    EXPECT_EQ(main_->floorRoom->floorView->floor(), kFloor);
}

// A floor drawn again over one still up, as a late answer may do, leaves one view standing.
TEST_F(FloorView, ADrawingReplacesTheViewStillUp) {
    main_->floorRoom->drawOfficeControlView(kFloor);
    // A weak reference does not keep the view alive, so a null afterwards shows that the old view
    // was freed and not just taken off the stage.
    const platform::core::Weak<game::screens::FloorView> first(main_->floorRoom->floorView);
    main_->floorRoom->drawOfficeControlView(kFloor);
    EXPECT_EQ(first.get(), nullptr);
    ASSERT_NE(main_->floorRoom->floorView, nullptr);
    EXPECT_EQ(main_->floorRoom->floorView->parent(), main_.get());
}

}  // namespace
