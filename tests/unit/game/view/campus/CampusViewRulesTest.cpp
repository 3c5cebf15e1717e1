// What the campus screen draws from its counts: the own tower by the open floors, the
// citizens by the plot list's length.
#include <gtest/gtest.h>

#include "game/view/campus/CampusView.hpp"

namespace {

using game::CampusView;

TEST(CampusViewRules, TheOwnTowerGrowsEveryTenFloors) {
    const std::pair<int32_t, const char*> cases[] = {{1, "campus_t100_0"},  {10, "campus_t100_0"},
                                                     {19, "campus_t100_0"}, {20, "campus_t100_1"},
                                                     {39, "campus_t100_2"}, {40, "campus_t100_3"}};
    for (const auto& [floors, picture] : cases)
        EXPECT_EQ(CampusView::myCompanyPictureName(floors), picture) << floors;
}

TEST(CampusViewRules, TwentyCitizensAndOneMorePerListedPlotUpToForty) {
    const std::pair<size_t, int32_t> cases[] = {{0, 20}, {5, 25}, {20, 40}, {25, 40}, {31, 40}};
    for (const auto& [entries, citizens] : cases)
        EXPECT_EQ(CampusView::populationOf(entries), citizens) << entries;
}

}  // namespace
