// The main object's quest checks: each hands the chain's current quest and target, the event
// and the player's whole money to the rules, and reports a step to the server; the progress
// load replaces the chains and sets the lobby marks.
#include <functional>
#include <string>

#include "game/app/tables/XmlData_KO.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/QuestWindow.hpp"
#include "tests/unit/game/main/MainScene.hpp"

namespace {

using game::Main;
using game::QuestRules;

// Supplies the quest tables and a signed-in player, which the checks need to find a quest's target
// and to report a step.
class QuestEntryPoints : public mainscene::MainScene<> {
protected:
    QuestEntryPoints() {
        game::Root::xmlData = &tables_;
        signIn();
    }
    // Clears the global pointer before tables_ is destroyed, and so before the base fixture's
    // teardown.
    ~QuestEntryPoints() override { game::Root::xmlData = nullptr; }

    // The chain's quests before `order` are claimed, so `order` is current.
    void makeCurrent(int32_t kind, int32_t order) {
        // A reference into the quest book, so the marks land in the real chain. Order 2 turns {0,
        // 0, 0, ...} into {-1, -1, 0, ...}, while order 0 changes nothing. The order must lie
        // within the chain.
        std::vector<int32_t>& chain = main_->questBook.progressOf(kind);
        for (int32_t i = 0; i < order; ++i) chain[static_cast<size_t>(i)] = -1;
    }
    // Joins category, order and count of the newest request, as in "k,2,1" for the third quest of
    // kind k at count 1. If nothing was sent, or the newest request is another operation, the
    // result is empty.
    std::string reported() {
        if (lastOperation() != "save_quest_count") return "";
        return lastField("quest_category") + "," + lastField("quest_order") + "," +
               lastField("quest_current_count");
    }

    game::XmlData_KO tables_;
};

// Each row makes one quest current, fires one event and then looks at both the stored count and
// the request. A step that was stored but not sent fails, and so does one sent without being
// stored.
TEST_F(QuestEntryPoints, EachCheckStepsTheCurrentQuestOnlyForAFittingEvent) {
    struct Case {
        const char* what;
        int32_t kind;
        int32_t order;
        std::string money;
        std::function<void(Main&)> event;
        // The expected count of the current quest; 0 also means that no report may go out.
        int32_t progress;
    };
    // Most rows come in pairs, a fitting event beside one that just misses, such as a buy at 1000
    // and one at 999. The balance of 3000000000 lies above 2147483647, the largest signed 32-bit
    // number, so a check that narrowed the money would fail that row.
    const Case cases[] = {
        {"a hire, first staff quest", QuestRules::STAFF, 0, "0",
         [](Main& m) { m.questChecks.checkStaffQuest(0, 1, "1002", "applicant"); }, 1},
        {"a creative hire for a creative quest", QuestRules::STAFF, 2, "0",
         [](Main& m) { m.questChecks.checkStaffQuest(0, 1, "1003", "recruit"); }, 1},
        {"a designer for a creative quest", QuestRules::STAFF, 2, "0",
         [](Main& m) { m.questChecks.checkStaffQuest(0, 1, "1002", "recruit"); }, 0},
        {"a promotion for an education quest", QuestRules::STAFF, 3, "0",
         [](Main& m) { m.questChecks.checkStaffQuest(3); }, 0},
        {"floor 1's first project", QuestRules::PROJECT, 0, "0",
         [](Main& m) { m.questChecks.checkProjectQuest(0); }, 1},
        {"another project", QuestRules::PROJECT, 0, "0",
         [](Main& m) { m.questChecks.checkProjectQuest(1); }, 0},
        {"a buy at 1000", QuestRules::STOCK, 4, "0",
         [](Main& m) { m.questChecks.checkStockQuest(0, 1000, 1); }, 1},
        {"a buy at 999", QuestRules::STOCK, 4, "0",
         [](Main& m) { m.questChecks.checkStockQuest(0, 999, 1); }, 0},
        {"a favourite", QuestRules::STOCK, 2, "0",
         [](Main& m) { m.questChecks.checkStockQuest(2); }, 1},
        {"a repair", QuestRules::OTHER, 0, "0",
         [](Main& m) { m.questChecks.checkOtherQuest("repair"); }, 1},
        {"a coffee for a repair quest", QuestRules::OTHER, 0, "0",
         [](Main& m) { m.questChecks.checkOtherQuest("coffee"); }, 0},
        {"money past 32 bits", QuestRules::OTHER, 34, "3000000000",
         [](Main& m) { m.questChecks.checkOtherQuest("gamerMoney"); }, 1},
        {"money one short", QuestRules::OTHER, 8, "2999",
         [](Main& m) { m.questChecks.checkOtherQuest("gamerMoney"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // makeCurrent writes claimed marks but removes none, so without this reset the -1 entries
        // of one row would still stand in the next row of the same kind.
        main_->questBook.reset();
        // Emptied so that a report from the row before cannot pass for this one's.
        transport_.sent.clear();
        // Money has to be in place before the event, because the check reads it from the player
        // and not from its arguments.
        main_->player->money = c.money;
        makeCurrent(c.kind, c.order);
        c.event(*main_);
        EXPECT_EQ(main_->questBook.progressOf(c.kind)[static_cast<size_t>(c.order)], c.progress);
        EXPECT_EQ(reported(), c.progress ? std::to_string(c.kind) + "," + std::to_string(c.order) +
                                               "," + std::to_string(c.progress)
                                         : "");
    }
}

TEST_F(QuestEntryPoints, TheFloorChainIsReadOffTheTowerAndNeverReported) {
    main_->tower.currentMaxFloorNum = 2;
    // Index 0 is the lobby and the others are the floors by number, so this reads: lobby twice
    // upgraded, floor 1 once, floor 2 not at all.
    main_->tower.officeUpgradeInfoArray = {"2", "1", "0"};
    main_->questChecks.checkFloorQuest();
    // Floor 2 open (0), the lobby twice upgraded (8, 18), floor 1 once (1).
    for (const size_t order : {0u, 1u, 8u, 18u})
        EXPECT_EQ(main_->questBook.floorQuestArray[order], 1);
    // Quest 3 stays unmet while 8 and 18 are done. Floor quests are judged each on its own, not
    // one after the other as in the chains above.
    EXPECT_EQ(main_->questBook.floorQuestArray[3], 0);
    EXPECT_TRUE(transport_.sent.empty());
}

TEST_F(QuestEntryPoints, TheProgressLoadReplacesTheChainsAndSetsTheMarks) {
    // No home screen is drawn here, so the tower and the two badges the load switches are made by
    // hand.
    main_->home->homeTower =
        platform::core::makeRef<game::screens::HomeTower>(main_->tower, nullptr, 800);
    main_->home->homeTower->newBadge = platform::core::makeRef<platform::display::Sprite>();
    main_->home->homeTower->completeBadge = platform::core::makeRef<platform::display::Sprite>();
    // Marks every quest as read, so that none counts as new until the test clears a flag further
    // down.
    for (int32_t kind = 0; kind < game::QuestBook::KINDS; ++kind)
        main_->questBook.readFlagsOf(kind).assign(game::QuestBook::QUEST_SLOTS, 1);
    main_->questWindow->loadQuestInfo();
    ASSERT_EQ(lastOperation(), "load_quest_process");
    // The load runs without the busy sign, so the player is not held up by it.
    EXPECT_FALSE(busy());

    // A refusal keeps what the client had.
    main_->questBook.projectQuestArray[0] = 1;
    answerLast("success=0&projectQuestInfo=0");
    EXPECT_EQ(main_->questBook.projectQuestArray[0], 1);

    main_->questWindow->loadQuestInfo();
    answerLast(
        "success=1&floorQuestInfo=-1&projectQuestInfo=0,3,-1,0&staffQuestInfo=0&"
        "stockQuestInfo=0&otherQuestInfo=0");
    // The -1 at index 2 makes the 0 and 3 before it claimed too, and the chain takes the reply's
    // length of four.
    EXPECT_EQ(main_->questBook.projectQuestArray, (std::vector<int32_t>{-1, -1, -1, 0}));
    EXPECT_FALSE(main_->home->homeTower->newBadge->visible());
    EXPECT_FALSE(main_->home->homeTower->completeBadge->visible());

    // The next floor quest was never opened on this device.
    main_->questBook.readFloorQuestArray[1] = 0;
    main_->questWindow->loadQuestInfo();
    answerLast(
        "success=1&floorQuestInfo=-1&projectQuestInfo=0&staffQuestInfo=0&stockQuestInfo=0&"
        "otherQuestInfo=0");
    EXPECT_TRUE(main_->home->homeTower->newBadge->visible());
    EXPECT_FALSE(main_->home->homeTower->completeBadge->visible());

    // A reward to claim wins.
    main_->questWindow->loadQuestInfo();
    answerLast(
        "success=1&floorQuestInfo=-1&projectQuestInfo=0&staffQuestInfo=1&stockQuestInfo=0&"
        "otherQuestInfo=0");
    EXPECT_FALSE(main_->home->homeTower->newBadge->visible());
    EXPECT_TRUE(main_->home->homeTower->completeBadge->visible());
}

}  // namespace
