#include <gtest/gtest.h>

#include <deque>
#include <nlohmann/json.hpp>

#include "game/CacheSaveData.hpp"
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/CustomerRules.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/VideoRewards.hpp"
#include "game/app/tables/VisitorRules.hpp"
#include "game/app/tables/XmlData_KO.hpp"
#include "game/main/TowerDice.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/RewardedAds.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/figures/FigureState.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ext/RewardedVideo.hpp"
#include "platform/runtime/App.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/TimerQueue.hpp"
#include "tests/unit/game/main/StandInProjects.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

namespace {

using game::GameSetting;
using game::LocalSaveData;
using game::Main;
using game::TowerDice;
using platform::core::makeRef;

// Scripted draws first, then 0.5 for ever: a draw at which nothing comes, breaks or sleeps.
class ScriptedRandom final : public platform::runtime::Random {
public:
    explicit ScriptedRandom(std::deque<double>& draws) : draws_(draws) {}
    double next() override {
        if (draws_.empty()) return 0.5;
        const double u = draws_.front();
        draws_.pop_front();
        return u;
    }

private:
    std::deque<double>& draws_;
};

// A draw that rolls `value` on a die of n faces.
double face(int32_t value, int32_t n) {
    return (value - 0.5) / n;
}

// The main object with the features it calls written down instead of run.
class TickMain : public Main {
public:
    std::vector<int32_t> finished;
    std::vector<std::pair<int32_t, int32_t>> customers;
    int32_t requireTime = 0;

    TickMain() {
        home->showCustomer = [this](int32_t floor, int32_t dice) {
            customers.emplace_back(floor, dice);
        };
        game::testing::StandInProjects::Calls calls;
        calls.finish = [this](int32_t k) { finished.push_back(k); };
        calls.requireTime = [this](int32_t, int32_t) { return requireTime; };
        game::testing::StandInProjects::install(*this, std::move(calls));
    }
};

class GameTick : public ::testing::Test {
protected:
    void SetUp() override {
        platform::runtime::DataFolder::set(folder_.path());
        LocalSaveData::reset();
        GameSetting::MAX_AVAIL_FLOOR = 40;
        game::Root::xmlData = &tables_;
        platform::runtime::Random::install(std::make_unique<ScriptedRandom>(draws_));
        main_ = makeRef<TickMain>();
        main_->roster.slotLimit = 180;
        main_->initArrays();
        main_->roster.slots.resize(180);
        for (size_t i = 0; i < 180; ++i) main_->roster.slots[i].order = static_cast<int32_t>(i);
        main_->tower.brokenPCArray.assign(160, 0);
        main_->tower.projectStartTimeArray.assign(120, -1);
        main_->tower.projectCompleteArray.assign(120, 0);
        main_->tower.sumOfWorkArray.assign(120, 0);
        main_->figures.staffStateArray.assign(180, 0);
        main_->tower.officeUpgradeInfoArray = {std::string("0")};
        main_->tower.currentMaxFloorNum = 1;
        main_->home->maxKeepNum = 1;
        main_->windowRouter.setCurrent(game::screens::HOME_WINDOW);
        game::CacheSaveData::vehicle_bonus_business = 0;
    }
    void TearDown() override {
        platform::runtime::Random::reset();
        game::Root::xmlData = nullptr;
        game::Root::app = nullptr;
        game::Session::timeStampFromServer = 0;
        game::Session::isTutorialOn = 0;
        LocalSaveData::reset();
        GameSetting::reset();
        platform::runtime::DataFolder::reset();
    }

    // Ticks until the clock reads `clock`.
    void tickTo(int64_t clock) {
        while (game::Session::timeStampFromServer < clock) main_->gameTimerHandler();
    }
    nlohmann::json saved(const std::string& key) { return LocalSaveData::getData().value(key); }

    TempFolder folder_;
    game::XmlData_KO tables_;
    std::deque<double> draws_;
    platform::core::Ref<TickMain> main_;
};

struct GradeCase {
    int32_t lobbyLevel;
    int32_t dice;
    int32_t grade;
};

TEST(TowerDiceTables, ApplicantGrades) {
    for (auto [level, dice, grade] : {GradeCase{0, 1, 2},
                                      {0, 20, 2},
                                      {0, 21, 1},
                                      {1, 20, 2},
                                      {1, 100, 1},
                                      {2, 70, 1},
                                      {2, 71, 2},
                                      {2, 98, 2},
                                      {2, 99, 3},
                                      {2, 100, 3}})
        EXPECT_EQ(TowerDice::applicantGrade(level, dice), grade) << level << " " << dice;
    for (auto [dice, grade] : {std::pair{1, 2}, {69, 2}, {70, 3}, {97, 3}, {98, 4}, {100, 4}})
        EXPECT_EQ(TowerDice::specialApplicantGrade(dice), grade) << dice;
}

TEST_F(GameTick, ApplicantArrivesOnTheLobbysBeat) {
    game::Session::timeStampFromServer = 1000;
    // Clock 1001 to 1009: no arrival, so no applicant draw is taken.
    tickTo(1009);
    EXPECT_TRUE(main_->applicants.keepApplicantIdArray.empty());
    // At 1010 a roll of 20 gives two stars, then the pick among the 24 later two-star ids.
    draws_ = {face(20, 100), face(3, 24)};
    tickTo(1010);
    EXPECT_EQ(main_->applicants.keepApplicantIdArray, std::vector<std::string>{"2004"});
    EXPECT_EQ(saved("keepApplicantIdArray"), nlohmann::json::array({"2004"}));
    // The lobby is full at one: nobody more at 1020.
    tickTo(1020);
    EXPECT_EQ(main_->applicants.keepApplicantIdArray.size(), 1u);
}

TEST_F(GameTick, NoApplicantWhileTheLobbyIsShownOrSomeoneWalksOut) {
    main_->home->maxKeepNum = 5;
    main_->tower.officeUpgradeInfoArray = {std::string("1")};
    game::Session::timeStampFromServer = 1000;
    // Level 1 waits 20 s: 1010 brings nobody, 1020 brings a one-star applicant.
    tickTo(1019);
    EXPECT_TRUE(main_->applicants.keepApplicantIdArray.empty());
    draws_ = {face(21, 100), face(1, 12)};
    tickTo(1020);
    EXPECT_EQ(main_->applicants.keepApplicantIdArray, std::vector<std::string>{"1002"});
    main_->windowRouter.setCurrent(game::screens::LOBBY_APPLICANT_WINDOW);
    tickTo(1040);
    main_->windowRouter.setCurrent(game::screens::STAFF_WINDOW);
    main_->applicants.kickApplicantId = "1002";
    tickTo(1060);
    EXPECT_EQ(main_->applicants.keepApplicantIdArray.size(), 1u);
    // Off home the turned-away applicant walks on 20 units a second.
    EXPECT_EQ(main_->applicants.kickApplicantArtPositionX, 20 * 20);
}

TEST_F(GameTick, SpecialApplicantOfATopLobbyStaysAnHour) {
    main_->tower.officeUpgradeInfoArray = {std::string("2")};
    main_->home->maxKeepNum = 0;
    game::Session::timeStampFromServer = 1'800'000'000;
    draws_ = {face(98, 100), face(39, 39)};
    tickTo(1'800'000'001);
    const std::string special = main_->applicants.keepSpecialApplicantId;
    EXPECT_EQ(special.substr(0, 1), "4");
    EXPECT_EQ(main_->applicants.timeStampForSpecialApplicant, 1'800'000'001);
    EXPECT_EQ(saved("keepSpecialApplicantId"), special);
    // Still there with one second left; gone when none is.
    tickTo(1'800'003'600);
    EXPECT_EQ(main_->applicants.keepSpecialApplicantId, special);
    tickTo(1'800'003'601);
    EXPECT_EQ(main_->applicants.keepSpecialApplicantId, "");
    EXPECT_EQ(saved("timeStampForSpecialApplicant"), 0);
}

TEST_F(GameTick, CustomerComesByTheSharedRollAndLeavesAfterAnHour) {
    using game::CustomerRules;
    // A seed whose roll of the second the tick reaches is `dice` under `bonus`.
    const auto seedRolling = [](int64_t second, int32_t dice, int32_t bonus) {
        int64_t seed = 1;
        while (CustomerRules::roll(seed, second, bonus) != dice) ++seed;
        return seed;
    };
    game::Session::timeStampFromServer = 5000;
    // Top roll of the table on the widest die: floor 20; one more brings nobody.
    main_->figures.visitorSeed = seedRolling(5001, 110, 0);
    main_->gameTimerHandler();
    main_->figures.visitorSeed = seedRolling(5002, 111, 0);
    main_->gameTimerHandler();
    // The best vehicle narrows the die to 48400.
    game::CacheSaveData::vehicle_bonus_business = 16;
    main_->figures.visitorSeed = seedRolling(5003, 36, 16);
    main_->gameTimerHandler();
    EXPECT_EQ(main_->customers, (std::vector<std::pair<int32_t, int32_t>>{{20, 110}, {3, 36}}));

    main_->figures.customerId = "6002";
    main_->figures.customerFloorNum = 3;
    main_->figures.timeStampForCustomer = 5003;
    tickTo(5003 + 3599);
    EXPECT_EQ(main_->figures.customerId, "6002");
    tickTo(5003 + 3600);
    EXPECT_EQ(main_->figures.customerId, "");
    EXPECT_EQ(main_->figures.customerFloorNum, 0);
    EXPECT_EQ(saved("customerId"), "");
}

TEST_F(GameTick, ShareMarketRedrawsOncePerPeriod) {
    main_->windowRouter.setCurrent(game::screens::STOCK_WINDOW);
    main_->market->refreshTimeOnServer = 7;
    // The market up on the holdings, drawn before the clock runs; the redraws are written down.
    main_->market->drawStockWindow(2, false);
    std::vector<std::pair<int32_t, bool>> stockRedraws;
    main_->market->drawn = [&stockRedraws, bars = main_->market->drawn](int32_t tab, bool event) {
        stockRedraws.emplace_back(tab, event);
        bars(tab, event);
    };
    game::Session::timeStampFromServer = 180 * 100;
    tickTo(180 * 100 + 9);
    EXPECT_TRUE(stockRedraws.empty());
    EXPECT_EQ(main_->market->stockWindow->countdownText()->text(), "1s");
    tickTo(180 * 100 + 10);
    EXPECT_EQ(stockRedraws, (std::vector<std::pair<int32_t, bool>>{{2, false}}));
    EXPECT_EQ(main_->market->stockWindow->countdownText()->text(), "180s");
    EXPECT_EQ(main_->windowRouter.current(), game::screens::STOCK_WINDOW);
    // During a tutorial the period's redraw is skipped, not put off.
    game::Session::isTutorialOn = 1;
    tickTo(180 * 101 + 10);
    game::Session::isTutorialOn = 0;
    main_->tradingEvent.isUserInSimulation = true;
    tickTo(180 * 102 + 10);
    EXPECT_EQ(stockRedraws, (std::vector<std::pair<int32_t, bool>>{{2, false}, {2, true}}));
}

TEST_F(GameTick, BackgroundAppQuitsAfter180Ticks) {
    platform::runtime::ManualClock clock;
    platform::runtime::App app(platform::runtime::AppConfig{}, clock);
    game::Root::app = &app;
    main_->deviceHomeBtnIsClicked = true;
    for (int i = 0; i < 180; ++i) main_->gameTimerHandler();
    EXPECT_FALSE(app.exitRequested());
    main_->gameTimerHandler();
    EXPECT_TRUE(app.exitRequested());
}

TEST_F(GameTick, ProjectCountsDownToItsFinishReport) {
    main_->requireTime = 30;
    main_->roster.slots[0].staffFloor = std::string("1");
    game::Session::timeStampFromServer = 2000;
    main_->tower.projectStartTimeArray[1] = 2000;
    main_->tower.sumOfWorkArray[1] = 30;
    auto gauge = makeRef<platform::display::Quad>(78, 10);
    auto text = makeRef<platform::display::TextField>(100, 20, "");
    auto& home = main_->home->homeTower =
        makeRef<game::screens::HomeTower>(main_->tower, nullptr, 800);
    home->projectGageBackImgArray.resize(1);
    home->getRewardBtnArray.resize(1);
    home->projectRedGageArray = {gauge};
    home->projectRemainTimeArray = {text};
    const int32_t total = main_->projects->getProjectTimes(30, 1, 1).projectOriginalTime;
    ASSERT_GT(total, 2);
    ASSERT_LT(total, 100000) << total;
    tickTo(2000 + total - 1);
    EXPECT_TRUE(main_->finished.empty());
    EXPECT_EQ(text->text(), game::NumberFormat::secondToHour(1));
    // At zero the finish is asked, and again every tick until an answer marks it done.
    tickTo(2000 + total + 1);
    EXPECT_EQ(main_->finished, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(gauge->width(), 0);
    main_->tower.projectCompleteArray[1] = 1;
    main_->gameTimerHandler();
    EXPECT_EQ(main_->finished.size(), 2u);
}

TEST_F(GameTick, DesksBreakAndStaffSleepByTheOneBasedRoll) {
    main_->tower.currentMaxFloorNum = 2;
    main_->roster.slots[3].staffId = std::string("1003");
    main_->roster.slots[3].staffFloor = std::string("2");
    main_->roster.slots[3].staffRoom = std::string("4");
    main_->figures.staffStateArray[3] = game::FigureState::SIT;
    game::Session::timeStampFromServer = 7;
    // Computer: 941 is above the small tower's 940, the desk roll 8 is desk index 7.
    // Sleep: 941 again, desk roll 8 is floor 2 room 4, where slot 3 sits.
    draws_ = {face(941, 1000), face(8, 8), face(941, 1000), face(8, 8)};
    main_->gameTimerHandler();
    EXPECT_EQ(main_->tower.brokenPCArray[7], 1);
    EXPECT_EQ(main_->tower.sleepingStaffArray[7], 1);
    EXPECT_EQ(saved("brokenPCArray")[7], 1);
    EXPECT_EQ(saved("sleepingStaffArray")[7], 1);
    // 940 breaks nothing.
    draws_ = {face(940, 1000), face(940, 1000)};
    main_->gameTimerHandler();
    EXPECT_EQ(std::count(main_->tower.brokenPCArray.begin(), main_->tower.brokenPCArray.end(), 1),
              1);
}

TEST_F(GameTick, VisitorsComeBelowTheThresholdAndLeaveAfter181Seconds) {
    using game::VisitorRules;
    game::Session::timeStampFromServer = 100;
    // A seed whose spy rolls 21 at second 101, below 22, and whose reporter rolls 22, which
    // is not: the server rolls the same.
    while (VisitorRules::roll(main_->figures.visitorSeed, VisitorRules::Visitor::SPY, 101) != 21 ||
           VisitorRules::roll(main_->figures.visitorSeed, VisitorRules::Visitor::REPORTER, 101) !=
               22)
        ++main_->figures.visitorSeed;
    // Desks quiet, then the spy's floor.
    draws_ = {0.5, 0.5, face(1, 1)};
    main_->gameTimerHandler();
    EXPECT_TRUE(main_->figures.isSpyOn);
    EXPECT_FALSE(main_->figures.isReporterOn);
    EXPECT_EQ(main_->figures.spyShowTimestamp, 101);
    tickTo(281);
    EXPECT_TRUE(main_->figures.isSpyOn);
    tickTo(282);
    EXPECT_FALSE(main_->figures.isSpyOn);
    EXPECT_EQ(main_->figures.spyShowTimestamp, 0);
}

TEST_F(GameTick, GiftBoxOnlyWhileAVideoIsReady) {
    // A seed whose roll brings a box at seconds 101 and 102.
    while (!game::VideoRewards::giftBoxAppears(main_->figures.giftBoxSeed, 101) ||
           !game::VideoRewards::giftBoxAppears(main_->figures.giftBoxSeed, 102))
        ++main_->figures.giftBoxSeed;
    // The ad kit, set up, whose network has a video or none.
    platform::runtime::ManualClock clock{0};
    platform::runtime::TimerQueue timers{clock};
    const auto stage = makeRef<platform::display::Stage>();
    main_->rewardedAds->rewardedVideo = makeRef<platform::ext::RewardedVideo>(*stage, timers);
    platform::ext::RewardedVideo& kit = *main_->rewardedAds->rewardedVideo;
    kit.init("game");
    kit.setAvailable(false);
    game::Session::timeStampFromServer = 100;
    main_->gameTimerHandler();
    EXPECT_FALSE(main_->figures.isGiftBoxOn);
    kit.setAvailable(true);
    main_->gameTimerHandler();
    EXPECT_TRUE(main_->figures.isGiftBoxOn);
    // Without a video it neither leaves nor comes.
    kit.setAvailable(false);
    tickTo(500);
    EXPECT_TRUE(main_->figures.isGiftBoxOn);
    kit.setAvailable(true);
    main_->gameTimerHandler();
    EXPECT_FALSE(main_->figures.isGiftBoxOn);
    // The kit goes before its clock and stage.
    main_->rewardedAds->rewardedVideo = nullptr;
}

}  // namespace
