// Quest progress against the local server: a new player's first hire, project and floor move
// their chains' first quests and nothing else, the server keeps the counts over a restart, and
// the lobby marks a new quest and a reward to claim.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;

class QuestScene : public GameScene {
protected:
    QuestScene() {
        useServerClock(1'900'000'000);  // the local server's time, moved with the game's
    }
    // Until every request, the quest reports and loads among them, has its answer.
    bool settled() {
        return runUntil([this] {
            return !busy() && game::Root::netManager &&
                   game::Root::netManager->pendingRequestCount() == 0;
        });
    }
    bool newPlayerAtHome(const std::string& language, const std::string& id) {
        launch(language);
        return runUntilTitle() && touchTitle() && signUp(id, "secret1", "Questworks", "Quinn") &&
               runUntilHome() && settled();
    }
    void passSeconds(int32_t seconds) {
        for (int32_t i = 0; i < seconds; ++i) {
            serverClock().advance(1);
            harness().advance(1);
        }
    }
    // A long wait: both clocks jump, then the last seconds tick one by one.
    void passLong(int64_t seconds) {
        constexpr int64_t kTicked = 3;
        ASSERT_TRUE(allAnswered());
        serverClock().advance(static_cast<double>(seconds - kTicked));
        game::Session::timeStampFromServer += seconds - kTicked;
        passSeconds(static_cast<int32_t>(kTicked));
        ASSERT_TRUE(settled());
    }
    void hireFirstApplicant() {
        ASSERT_TRUE(harness().tap("lobbySignBtn"));
        ASSERT_TRUE(harness().tap("hireApplicantBtn"));
        ASSERT_TRUE(harness().tap("yesBtn"));
        ASSERT_TRUE(settled());
        ASSERT_TRUE(harness().tap("homeBtn"));
        ASSERT_TRUE(settled());
    }
    // The chain with only its first quest at `first`.
    static std::vector<int32_t> firstAt(int32_t first) {
        std::vector<int32_t> chain(game::QuestBook::QUEST_SLOTS, 0);
        chain[0] = first;
        return chain;
    }
    // The five chains as the client holds them.
    std::vector<std::vector<int32_t>> chains() {
        const Main& m = *main();
        return {m.questBook.floorQuestArray, m.questBook.projectQuestArray,
                m.questBook.staffQuestArray, m.questBook.stockQuestArray,
                m.questBook.otherQuestArray};
    }
    bool markShown(const platform::core::Ref<platform::display::DisplayObject>& mark) {
        return mark && mark->visible() && mark->stage();
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(QuestScene, HireProjectAndFloorMoveTheirChainsAndTheServerKeepsTheCounts) {
    ASSERT_TRUE(newPlayerAtHome("ko", "quester1"));
    Main& m = *main();
    const std::vector<int32_t> untouched(game::QuestBook::QUEST_SLOTS, 0);
    ASSERT_EQ(chains(), (std::vector{untouched, untouched, untouched, untouched, untouched}));

    hireFirstApplicant();
    EXPECT_EQ(chains(), (std::vector{untouched, untouched, firstAt(1), untouched, untouched}));
    EXPECT_EQ(serverValue("SELECT count FROM quests WHERE category = 2 AND quest_order = 0"), 1);

    // Seating counts for no quest.
    ASSERT_TRUE(harness().tap("floorBtn1"));
    ASSERT_TRUE(harness().tap("officeDesk2"));
    ASSERT_TRUE(harness().tap("staffBox1"));
    ASSERT_TRUE(harness().tap("placementBtn"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(chains(), (std::vector{untouched, untouched, firstAt(1), untouched, untouched}));

    // The first project quest asks for floor 1's first project.
    ASSERT_TRUE(harness().tap("startBtn1"));
    ASSERT_TRUE(settled());
    ASSERT_NE(m.tower.projectStartTimeArray[0], -1);
    EXPECT_EQ(chains(), (std::vector{untouched, firstAt(1), firstAt(1), untouched, untouched}));
    EXPECT_EQ(serverValue("SELECT count FROM quests WHERE category = 1 AND quest_order = 0"), 1);

    // The first floor quest is floor 2 open; it is read off the tower at home.
    ASSERT_TRUE(harness().tap("homeBtn"));
    ASSERT_TRUE(harness().tap("lockBtn"));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(chains()[0], untouched);
    passLong(3601);
    ASSERT_EQ(m.tower.currentMaxFloorNum, 2);
    EXPECT_EQ(chains(), (std::vector{firstAt(1), firstAt(1), firstAt(1), untouched, untouched}));

    relaunch("ko");
    ASSERT_TRUE(runUntilTitle() && touchTitle() && runUntilHome() && settled());
    EXPECT_EQ(chains(), (std::vector{firstAt(1), firstAt(1), firstAt(1), untouched, untouched}));
    EXPECT_EQ(main()->questChecks.getQuestDetailInfoArray(game::QuestRules::STAFF).state,
              "complete");
}

class QuestMarkScene : public QuestScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuestMarkScene, TheLobbyMarksANewQuestThenARewardToClaim) {
    const std::string language = GetParam();
    ASSERT_TRUE(newPlayerAtHome(language, "marker1"));
    Main& m = *main();
    // Every chain's first quest is new on this device.
    EXPECT_TRUE(markShown(m.home->homeTower->newBadge));
    EXPECT_FALSE(markShown(m.home->homeTower->completeBadge));
    screenshot("quest_mark_new_" + language + ".png");

    // The first hire completes the first staff quest: its reward waits.
    hireFirstApplicant();
    EXPECT_EQ(m.questChecks.getQuestDetailInfoArray(game::QuestRules::STAFF).state, "complete");
    EXPECT_TRUE(markShown(m.home->homeTower->completeBadge));
    EXPECT_FALSE(markShown(m.home->homeTower->newBadge));
    screenshot("quest_mark_complete_" + language + ".png");

    // Once every current quest was opened and none is complete, no mark stays.
    m.questBook.staffQuestArray[0] = 0;
    for (int32_t kind = 0; kind < game::QuestBook::KINDS; ++kind)
        m.questBook.readFlagsOf(kind).assign(game::QuestBook::QUEST_SLOTS, 1);
    m.questChecks.checkAllQuestForBadge();
    EXPECT_FALSE(markShown(m.home->homeTower->completeBadge));
    EXPECT_FALSE(markShown(m.home->homeTower->newBadge));
}

INSTANTIATE_TEST_SUITE_P(Editions, QuestMarkScene, ::testing::Values("ko", "ja"));

}  // namespace
}  // namespace scene
