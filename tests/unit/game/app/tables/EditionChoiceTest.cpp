/*
 * Ties the language code to the table set it selects and checks the floor rules in GameSetting.
 * chooseEdition has two results: it returns the tables and, as a side effect, sets the static
 * GameSetting::MAX_AVAIL_FLOOR. The fixture therefore resets GameSetting after its tests, while
 * the GameSettingValues tests only read.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <vector>

#include "game/app/tables/EditionChoice.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game {
namespace {

class EditionChoice : public ::testing::Test {
protected:
    // MAX_AVAIL_FLOOR is static and outlives the test, so without this reset one edition's floor
    // limit would leak into later tests of the same process.
    void TearDown() override { GameSetting::reset(); }
};

TEST_F(EditionChoice, JapaneseHasTheShortTower) {
    std::unique_ptr<IXmlData> tables = chooseEdition("ja");
    EXPECT_NE(dynamic_cast<XmlData_JA*>(tables.get()), nullptr);
    EXPECT_EQ(GameSetting::MAX_AVAIL_FLOOR, 25);
}

TEST_F(EditionChoice, EveryOtherLanguageIsKorean) {
    // "JA" in capitals is among the other languages, so the match on "ja" is case-sensitive.
    for (const char* language : {"ko", "en", "", "JA"}) {
        // Zeroed on each turn, so that a 40 left by the previous language cannot satisfy the
        // check.
        GameSetting::MAX_AVAIL_FLOOR = 0;
        std::unique_ptr<IXmlData> tables = chooseEdition(language);
        EXPECT_NE(dynamic_cast<XmlData_KO*>(tables.get()), nullptr) << language;
        EXPECT_EQ(GameSetting::MAX_AVAIL_FLOOR, 40) << language;
    }
}

TEST_F(EditionChoice, GettersHandOutTheSameDocument) {
    const IXmlData& tables = testing_tables::japanese();
    // Addresses are compared, not contents: repeated calls must return one and the same object.
    EXPECT_EQ(&tables.loanXML(), &tables.loanXML());
    EXPECT_EQ(&tables.vehicleXML(), &tables.vehicleXML());
    EXPECT_NE(&tables.loanXML(), &tables.depositXML());
    EXPECT_EQ(tables.loanXML().name(), "ja/loanXML.xml");
    EXPECT_EQ(testing_tables::korean().investXML().name(), "ko/investXML.xml");
}

TEST(GameSettingValues, EveryFloorHasCodesTheFloorViewKnows) {
    std::set<int32_t> personalities;
    for (int floor = 1; floor <= GameSetting::TOWER_FLOORS_KO; ++floor) {
        // This table is indexed by the floor itself, floorConditionArray below by floor - 1.
        int32_t code = GameSetting::REQ_FLOOR_PERSONALITY.at(floor);
        EXPECT_GE(code, 1) << floor;
        EXPECT_LE(code, 5) << floor;
        personalities.insert(code);
        for (int32_t job : GameSetting::floorConditionArray.at(floor - 1)) {
            EXPECT_GE(job, 0) << floor;
            EXPECT_LE(job, 3) << floor;
        }
    }
    // With the codes held to 1 to 5, five distinct ones mean that each occurs on some floor.
    EXPECT_EQ(personalities.size(), 5u);
}

TEST(GameSettingValues, CustomerProjectsDemandNoMoreThanAFloorHolds) {
    for (int floor = 1; floor <= 20; ++floor) {
        const auto& demands = GameSetting::eventProjectConditionArray.at(floor - 1);
        for (int32_t demand : demands) EXPECT_GE(demand, 0) << floor;
        int32_t staff = std::accumulate(demands.begin(), demands.end(), 0);
        EXPECT_GE(staff, 1) << floor;
        EXPECT_LE(staff, 4) << floor;
    }
}

TEST(GameSettingValues, RankConditionCountsEachDemandedRank) {
    struct Case {
        int32_t floor;
        std::vector<int32_t> ranks;
        bool met;
    };
    // Floor 1 asks for one rank-0 member, floor 7 for two of rank 2, floor 8 also for one of
    // rank 3.
    const Case cases[] = {
        {1, {0}, true},       {1, {6}, false},    {1, {6, 0}, true},         {1, {1, 2}, false},
        {7, {2, 2}, true},    {7, {2, 6}, false}, {7, {2, 2, 5}, true},      {8, {2, 2}, false},
        {8, {2, 2, 3}, true}, {0, {}, false},     {21, {0, 1, 2, 3}, false},
    };
    // Ranks match exactly: rank 6 does not stand in for rank 0 on floor 1, yet extra members do no
    // harm. Floors 0 and 21 are never met, whoever is present.
    for (const Case& c : cases) {
        testing::Message ranks;
        for (int32_t rank : c.ranks) ranks << rank << " ";
        EXPECT_EQ(GameSetting::eventProjectConditionMet(c.floor, c.ranks), c.met)
            << "floor " << c.floor << " ranks " << ranks;
    }
}

}  // namespace
}  // namespace game
