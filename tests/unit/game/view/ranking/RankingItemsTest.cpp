// The rows a ranking answer gives: one per company of `levelList` in the server's order, each
// with its place, band icon, decoded name and the tab's price line.
#include <gtest/gtest.h>

#include <string>

#include "game/net/ServerAnswer.hpp"
#include "game/view/ranking/RankingList.hpp"

namespace {

using game::RankingList;
using game::ServerAnswer;

ServerAnswer answerOf(const std::string& body) {
    return *ServerAnswer::decode(body);
}

TEST(RankingItems, FiftyCompaniesGiveFiftyRowsPlacedInOrder) {
    std::string levels, names, prices;
    for (int i = 0; i < 50; ++i) {
        const std::string sep = i ? "%2F" : "";
        levels += sep + std::to_string(i * 80000);
        names += sep + "Co" + std::to_string(i);
        prices += sep + std::to_string(100000 - i);
    }
    const auto items = RankingList::itemsOf(
        answerOf("success=1&levelList=" + levels + "&nameList=" + names + "&priceList=" + prices),
        "priceList");
    ASSERT_EQ(items.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(items[i].rankOrder, i + 1);
        EXPECT_EQ(items[i].companyName, "Co" + std::to_string(i));
        EXPECT_EQ(items[i].stockPrice, std::to_string(100000 - i));
    }
    EXPECT_EQ(items[0].textureName, "titleIcon1");
    EXPECT_EQ(items[49].textureName, "titleIcon12") << "3,920,000 is level 60";
}

TEST(RankingItems, NamesAreDecodedAfterTheSplitAndShortColumnsReadEmpty) {
    // "A/B" percent-encoded once by the server, once more by the answer's own encoding.
    const auto items = RankingList::itemsOf(
        answerOf("success=1&levelList=0%2F10000%2F3863000&nameList=A%252FB%2FSolo"
                 "&amountList=1200%2F30"),
        "amountList");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].companyName, "A/B");
    EXPECT_EQ(items[0].stockPrice, "1200");
    EXPECT_EQ(items[1].textureName, "titleIcon2");
    EXPECT_EQ(items[2].companyName, "");
    EXPECT_EQ(items[2].stockPrice, "");
    EXPECT_EQ(items[2].level, 3863000);
}

TEST(RankingItems, AnEmptyListGivesNoRows) {
    EXPECT_TRUE(
        RankingList::itemsOf(answerOf("success=1&levelList=&nameList=&priceList="), "priceList")
            .empty());
}

}  // namespace
