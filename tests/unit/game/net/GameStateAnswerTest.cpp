// The load answer over both editions' towers, and the version check the load leads to.
#include <gtest/gtest.h>

#include <compare>
#include <string>
#include <vector>

#include "game/app/AppSettings.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/net/AppVersion.hpp"
#include "game/net/GameStateAnswer.hpp"

namespace game {
namespace {

// Takes the variables by value and moves them on, so a test can write them in braces at the call.
ServerAnswer answerOf(ServerAnswer::Variables variables) {
    return ServerAnswer(std::move(variables));
}

// The base is 180 slots for the 40 floors of ko and 100 for the 25 of ja, and bought slots are
// added. A negative number of them counts as 0, and at most 1000 are added: 2'000'000'000 gives
// 100 + 1000 = 1100, so a wild value can't ask for a huge list.
TEST(GameStateAnswer, StaffSlotsFollowTheEditionAndTheBoughtSlots) {
    struct Case {
        int32_t maxAvailFloor;
        std::string language;
        int32_t addStaffBox;
        int32_t slots;
    };
    const std::vector<Case> cases = {
        {40, "ko", 0, 180}, {40, "ko", 8, 188},  {25, "ja", 0, 100},
        {25, "ja", 4, 104}, {40, "ko", -4, 180}, {25, "ja", 2'000'000'000, 1100},
    };
    for (const auto& c : cases) {
        // Names the case in any failure message that follows in this round of the loop.
        SCOPED_TRACE(c.language + " +" + std::to_string(c.addStaffBox));
        EXPECT_EQ(GameStateAnswer::staffSlotCount(c.maxAvailFloor, c.language, c.addStaffBox),
                  c.slots);
    }
}

// Staff and project fields are numbered from 1 and land one place lower in their lists. Floor
// fields keep their number as the index, so those lists have 41 entries for 40 floors, with place
// 0 in use for upgradeStartTime0. Numbers past the end, such as staffId189 and projStartTime121,
// are sent here to show that they are not read.
TEST(GameStateAnswer, ReadsTheKoreanTowersNumberedFields) {
    const GameStateAnswer state(answerOf({{"add_staff_box", "8"},
                                          {"staffId1", "1001"},
                                          {"staffRank1", "6"},
                                          {"staffId188", "2005"},
                                          {"staffFloor188", "3"},
                                          {"staffId189", "4001"},
                                          {"projStartTime1", "1767225600"},
                                          {"projStartTime120", "-1"},
                                          {"projStartTime121", "5"},
                                          {"openOffice1", "0"},
                                          {"openOffice2", "1"},
                                          {"openOffice40", "1"},
                                          {"upgradeStartTime0", "-1"},
                                          {"upgradeComplete40", "1"}}),
                                40, "ko");

    // 180 slots and the 8 bought. The size is asserted, not just expected, because the lines below
    // index up to 187.
    ASSERT_EQ(state.staff.size(), 188u);
    EXPECT_EQ(state.staff[0].staffId, "1001");
    EXPECT_EQ(state.staff[0].staffRank, "6");
    EXPECT_EQ(state.staff[187].staffId, "2005");
    EXPECT_EQ(state.staff[187].staffFloor, "3");
    // A slot the answer doesn't mention exists all the same, with empty texts.
    EXPECT_EQ(state.staff[1].staffId, "");

    // Three projects for each of the 40 floors.
    ASSERT_EQ(state.projects.size(), 120u);
    EXPECT_EQ(state.projects[0].projStartTime, "1767225600");
    // The -1 stays a text just as it was sent; nothing is converted at this point.
    EXPECT_EQ(state.projects[119].projStartTime, "-1");

    ASSERT_EQ(state.openOffice.size(), 41u);
    // The answer above does hold openOffice1 with a 0, and it must still not show up here.
    EXPECT_EQ(state.openOffice[1], "");  // floor 1 is always open and never sent
    EXPECT_EQ(state.openOffice[2], "1");
    EXPECT_EQ(state.openOffice[40], "1");
    ASSERT_EQ(state.upgradeStartTime.size(), 41u);
    EXPECT_EQ(state.upgradeStartTime[0], "-1");
    EXPECT_EQ(state.upgradeComplete[40], "1");
}

// The ja tower ends at slot 100, project 75 and floor 25. The fields one past the end, staffId101
// and buildStartTime26, must not lengthen the lists.
TEST(GameStateAnswer, ReadsTheJapaneseTowerOnlyUpToItsFloors) {
    const GameStateAnswer state(answerOf({{"staffId100", "3002"},
                                          {"staffId101", "3003"},
                                          {"projSumOfWork75", "40"},
                                          {"buildStartTime25", "99"},
                                          {"buildStartTime26", "77"}}),
                                25, "ja");

    ASSERT_EQ(state.staff.size(), 100u);
    EXPECT_EQ(state.staff[99].staffId, "3002");
    // Three projects a floor again: 3 * 25.
    ASSERT_EQ(state.projects.size(), 75u);
    EXPECT_EQ(state.projects[74].projSumOfWork, "40");
    // One entry more than floors, as the index is the floor number itself.
    ASSERT_EQ(state.buildStartTime.size(), 26u);
    EXPECT_EQ(state.buildStartTime[25], "99");
}

TEST(GameStateAnswer, ReadsBalancesListsAndTimes) {
    const GameStateAnswer state(answerOf({{"serverTimeStamp", "4102444800"},
                                          {"latestVersion", "1.5.02"},
                                          {"money", "39534180000"},
                                          {"companyName", "탈로우"},
                                          {"bankDepositLevel", "85"},
                                          {"bankDepositStartTime", "-1"},
                                          {"bankDepositComplete", "0"},
                                          {"owned_vehicles", "0,2,1"},
                                          {"officeUpgradeInfo", "2/0/1"},
                                          {"collectBook1", "1,0,,1"},
                                          {"collectBook5", ""},
                                          {"simulation_event_closing_time3", "0"},
                                          {"cube_sale_event", "1"}}),
                                25, "ja");

    // A time beyond the signed 32-bit range, whose largest value is 2147483647.
    EXPECT_EQ(state.serverTimeStamp, 4102444800);
    // Money stays a text, so a large balance passes through digit for digit.
    EXPECT_EQ(state.money, "39534180000");
    EXPECT_EQ(state.companyName, "탈로우");
    EXPECT_EQ(state.deposit.level, "85");
    EXPECT_EQ(state.deposit.startTime, "-1");
    // No loan field was sent, so the loan reads empty and takes nothing from the deposit's fields.
    EXPECT_EQ(state.loan.level, "");
    // Vehicles are parted by commas and read as numbers, whereas the office upgrades below are
    // parted by slashes and stay texts.
    EXPECT_EQ(state.ownedVehicles, (std::vector<int32_t>{0, 2, 1}));
    EXPECT_EQ(state.officeUpgradeInfo, (std::vector<std::string>{"2", "0", "1"}));
    // collectBook1 is entry 0. The empty item between two commas keeps its place, so the 1 after
    // it is still the fourth.
    EXPECT_EQ(state.collectBook[0], (std::vector<std::string>{"1", "0", "", "1"}));
    // A book sent empty becomes a list holding one empty text, not a list without items.
    EXPECT_EQ(state.collectBook[4], std::vector<std::string>{""});
    EXPECT_EQ(state.simulationEventClosingTime, 0);
    EXPECT_EQ(state.cubeSaleEvent, 1);
}

// The list is optional: no value means that nothing was said about vehicles, which differs from a
// list without any. A field sent empty is treated like one not sent.
TEST(GameStateAnswer, AnEmptyOrAbsentVehicleListLeavesTheVehiclesAlone) {
    EXPECT_FALSE(GameStateAnswer(answerOf({{"owned_vehicles", ""}}), 25, "ja").ownedVehicles);
    EXPECT_FALSE(GameStateAnswer(answerOf({}), 25, "ja").ownedVehicles);
}

// With no tower given, the constructor takes floors and language from the global settings, so both
// must be set before it runs.
TEST(GameStateAnswer, ReadsOverTheTowerOfTheRunningEdition) {
    AppSettings::sysLanguage = "ja";
    GameSetting::MAX_AVAIL_FLOOR = GameSetting::TOWER_FLOORS_JA;
    const GameStateAnswer state(answerOf({}));
    // The globals go back at once, as other tests in the process read them too; the state built
    // above no longer depends on them.
    AppSettings::reset();
    GameSetting::reset();

    EXPECT_EQ(state.staff.size(), 100u);
    EXPECT_EQ(state.projects.size(), 75u);
}

// Parts are compared as numbers, so 1.10.0 is above 1.5.1 though a comparison of texts would put
// it below. The first part that differs decides: 1.4.99 is under 1.5.02. Missing parts count 0,
// which makes 1.5 equal to 1.5.0 and an empty version the least here.
TEST(AppVersion, ComparesPartByPartAsNumbers) {
    struct Case {
        std::string version;
        std::string other;
        std::strong_ordering order;
    };
    const std::vector<Case> cases = {
        {"1.5.02", "1.5.02", std::strong_ordering::equal},
        {"1.5.03", "1.5.02", std::strong_ordering::greater},
        {"1.6", "1.5.02", std::strong_ordering::greater},
        {"1.10.0", "1.5.1", std::strong_ordering::greater},
        {"1.5", "1.5.0", std::strong_ordering::equal},
        {"1.4.99", "1.5.02", std::strong_ordering::less},
        {"", "1.5.02", std::strong_ordering::less},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version + " vs " + c.other);
        EXPECT_EQ(AppVersion::compare(c.version, c.other), c.order);
    }
}

}  // namespace
}  // namespace game
