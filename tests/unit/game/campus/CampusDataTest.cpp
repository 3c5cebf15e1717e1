// The plot list: what the load answer fills, the old houses of a new campus, and the texts the
// campus shows for price and reward kinds.
#include <gtest/gtest.h>

#include <vector>

#include "game/Root.hpp"
#include "game/app/LanguagePack.hpp"
#include "game/campus/CampusData.hpp"
#include "game/net/ServerAnswer.hpp"

namespace game {
namespace {

// CampusData keeps its lists in static members that outlive a test, so the fixture resets them on
// both sides. Without that, entries from one test would still be there for the next.
class CampusDataTest : public ::testing::Test {
protected:
    CampusDataTest() { CampusData::reset(); }
    ~CampusDataTest() override { CampusData::reset(); }

    // Builds a load answer from seven strings. In the six lists the items are separated by commas,
    // and the items at the same position together describe one plot.
    static ServerAnswer answer(const std::string& success, const std::string& areas,
                               const std::string& types, const std::string& starts,
                               const std::string& statuses, const std::string& grades,
                               const std::string& rewardStarts) {
        return ServerAnswer({{"success", success},
                             {"bundle_area_id", areas},
                             {"bundle_type", types},
                             {"bundle_start_time", starts},
                             {"bundle_status", statuses},
                             {"bundle_grade", grades},
                             {"bundle_reward_start_time", rewardStarts}});
    }
};

TEST_F(CampusDataTest, ALoadFillsTheSixListsEntryByEntry) {
    CampusData::append({9, 101, 0, 2, 0, -1});  // an earlier visit's list is replaced
    // Read downwards, the second items make one entry: plot 3, type 101, started at 2000, status
    // 1, grade 2, and -1 as reward start.
    ASSERT_TRUE(CampusData::load(
        answer("1", "0,3,5", "201,101,301", "1000,2000,0", "2,1,-1", "0,2,0", "1500,-1,-1")));
    EXPECT_EQ(CampusData::bundle_areaId, (std::vector<int32_t>{0, 3, 5}));
    EXPECT_EQ(CampusData::bundle_buildType, (std::vector<int32_t>{201, 101, 301}));
    EXPECT_EQ(CampusData::bundle_startTime, (std::vector<int64_t>{1000, 2000, 0}));
    EXPECT_EQ(CampusData::bundle_status, (std::vector<int32_t>{2, 1, -1}));
    EXPECT_EQ(CampusData::bundle_grade, (std::vector<int32_t>{0, 2, 0}));
    EXPECT_EQ(CampusData::bundle_rewardStartTime, (std::vector<int64_t>{1500, -1, -1}));
    // entryOf turns a plot number into a position in the lists. Plot 5 came third, so its position
    // is 2; plot 4 was not in the answer and gives nullopt.
    EXPECT_EQ(CampusData::entryOf(5), 2u);
    EXPECT_EQ(CampusData::entryOf(4), std::nullopt);
    EXPECT_TRUE(CampusData::isTypeBuilt(201));
    EXPECT_TRUE(CampusData::isTypeBuilt(101));   // under construction
    EXPECT_FALSE(CampusData::isTypeBuilt(301));  // demolished
}

TEST_F(CampusDataTest, BrokenOrEmptyAnswersLeaveAnEmptyList) {
    struct Case {
        ServerAnswer answer;
        bool sound;
        size_t entries;
    };
    // A success of "2" with empty lists is still a sound answer. In the second case one grade
    // stands against two plots, so the whole load is turned down. Entries that are merely out of
    // range are left out one by one while load still returns true; the last case shows that grade
    // 4 is accepted where 5 was not.
    const std::vector<Case> cases{
        {answer("2", "", "", "", "", "", ""), true, 0},
        {answer("1", "0,3", "201,101", "1,2", "2,2", "0", "1,1"), false, 0},
        // Plots off the map and grades beyond the top are no entries.
        {answer("1", "31,-1,4", "101,101,101", "0,0,0", "2,2,2", "0,0,5", "0,0,0"), true, 0},
        {answer("1", "4,7", "101,102", "0,0", "2,2", "4,0", "0,0"), true, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CampusData::load(c.answer), c.sound);
        EXPECT_EQ(CampusData::bundle_areaId.size(), c.entries);
        // The loop needs pointers of one type, so the two time lists, which hold int64_t, cannot
        // join it.
        for (const auto* list :
             {&CampusData::bundle_buildType, &CampusData::bundle_status, &CampusData::bundle_grade})
            EXPECT_EQ(list->size(), c.entries);
    }
}

TEST_F(CampusDataTest, OldHousesStandWhereTheServerHasNoRecord) {
    // Plot 4's old house was pulled down: a demolished record keeps the plot clear.
    ASSERT_TRUE(CampusData::load(answer("1", "4,12", "401,125", "0,5000", "-1,1", "0,0", "-1,-1")));
    // The result names the plots that were added, here three on top of the two loaded. Plot 4 is
    // missing from it because its record, even with status -1, counts as a record.
    EXPECT_EQ(CampusData::appendOldHouses(), (std::vector<int32_t>{3, 17, 27}));
    ASSERT_EQ(CampusData::bundle_areaId.size(), 5u);
    const auto house = CampusData::entryAt(*CampusData::entryOf(27));
    EXPECT_EQ(house.buildType, 404);
    EXPECT_EQ(house.status, CampusData::COMPLETED_CONSTRUCT);
    EXPECT_EQ(house.grade, 0);
    EXPECT_EQ(house.startTime, 0);
    EXPECT_EQ(house.rewardStartTime, -1);
    EXPECT_EQ(CampusData::entryAt(*CampusData::entryOf(3)).buildType, 400);
    // The first call gave these plots their entries, so a second call finds nothing to add.
    EXPECT_TRUE(CampusData::appendOldHouses().empty());
}

TEST_F(CampusDataTest, KindWordsComeFromTheEditionsPack) {
    Root::SYS_TXT = LanguagePack::of("ja");
    EXPECT_EQ(CampusData::checkRewardType("fame18"), Root::SYS_TXT["FAME"]);
    EXPECT_EQ(CampusData::checkRewardType("exp20"), Root::SYS_TXT["EXP"]);
    // An amount without a kind word is read as money, and a list of several money items gives the
    // word just once.
    EXPECT_EQ(CampusData::checkRewardType("0"), Root::SYS_TXT["MONEY"]);
    EXPECT_EQ(CampusData::checkRewardType("money230,money520,money10200"), Root::SYS_TXT["MONEY"]);
    // Unlike checkRewardType, this returns the bare kind and not a word from the pack.
    EXPECT_EQ(CampusData::checkPriceType("cube51"), "cube");
    EXPECT_EQ(CampusData::checkPriceType("fame9"), "fame");
    EXPECT_EQ(CampusData::checkPriceType("money990"), "money");
    // SYS_TXT is a global, so the Japanese words must not stay behind for other tests.
    Root::SYS_TXT = {};
}

}  // namespace
}  // namespace game
