// How a chain shows in the quest window: its picture follows its current quest's state, and its
// progress reads as the count over the target.
#include "game/view/quest/QuestLook.hpp"

#include <gtest/gtest.h>

namespace {

using game::QuestDetailInfo;
using game::QuestLook;

TEST(QuestLook, ThePictureFollowsTheStateOfTheChainsCurrentQuest) {
    struct Case {
        int32_t kind;
        std::string_view state;
        const char* picture;
    };
    for (const Case c : {Case{0, QuestDetailInfo::UNCONFIRM, "unconfirmQuest1"},
                         Case{1, QuestDetailInfo::CONFIRM, "quest2"},
                         Case{2, QuestDetailInfo::COMPLETE, "completeQuest3"},
                         // A finished chain shows its plain picture.
                         Case{4, QuestDetailInfo::NONE, "quest5"},
                         // No kind reaches past the five chains.
                         Case{9, QuestDetailInfo::CONFIRM, "quest1"},
                         Case{-1, QuestDetailInfo::COMPLETE, "completeQuest1"}})
        EXPECT_EQ(QuestLook::picture(c.kind, std::string(c.state)), c.picture)
            << c.kind << " " << c.state;
}

TEST(QuestLook, EachChainHasItsTitleAndProgress) {
    EXPECT_STREQ(QuestLook::titleKey(0), "QUEST_OFFICE_TITLE");
    EXPECT_STREQ(QuestLook::titleKey(3), "QUEST_STOCK_TITLE");
    EXPECT_STREQ(QuestLook::titleKey(4), "QUEST_ETC_TITLE");
    EXPECT_STREQ(QuestLook::titleKey(5), "QUEST_OFFICE_TITLE");
    QuestDetailInfo running;
    running.progress = 3;
    running.count = 5;
    EXPECT_EQ(QuestLook::progressText(running), "3/5");
    QuestDetailInfo finished;
    finished.progress = -1;
    finished.count = 0;
    EXPECT_EQ(QuestLook::progressText(finished), "-1/0");
}

}  // namespace
