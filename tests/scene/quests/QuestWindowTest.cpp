// The quest window end to end against the local server: a hire completes the first staff quest,
// the lobby marks it, the window shows it complete and its claim pays the table's reward once;
// a quest opened is read from then on, on this device.
#include <filesystem>

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/QuestRules.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/QuestList.hpp"
#include "game/screens/QuestWindow.hpp"
#include "game/utils/NumberFormat.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;
using game::QuestDetailInfo;
using game::QuestRules;
using game::Root;

class QuestWindowScene : public GameScene {
protected:
    void newPlayer(const std::string& language) {
        launch(language);
        ASSERT_TRUE(runUntilTitle());
        ASSERT_TRUE(touchTitle());
        ASSERT_TRUE(signUp("quester1", "secret1", "Brookworks", "Dana"));
        ASSERT_TRUE(runUntilHome());
    }
    // The lobby's first applicant is hired, and the player is home again, the tower at its
    // lobby (a new account's first home shows the top).
    void hireOne() {
        ASSERT_TRUE(harness().tap("lobbySignBtn"));
        ASSERT_TRUE(harness().tap("hireApplicantBtn"));
        ASSERT_TRUE(harness().tap("yesBtn"));
        ASSERT_TRUE(runUntil([this] { return !busy(); }));
        ASSERT_TRUE(tapOn(main()->home->bottomBar->homeBtn.get()));
        ASSERT_TRUE(runUntil([this] { return !busy(); }));
    }
    bool openWindow() {
        return tapOn(main()->home->homeTower->questGetBtn.get()) && runUntil([this] {
                   return main()->questWindow->questList && !busy() &&
                          main()->questWindow->questList->popup()->rows() == 5;
               });
    }
    bool view(int32_t kind) {
        const auto& buttons = main()->questWindow->questList->popup()->viewButtons();
        return kind < static_cast<int32_t>(buttons.size()) && tapOn(buttons[kind].get()) &&
               main()->questWindow->questDetail;
    }
    int64_t server(const std::string& column) {
        return serverValue("SELECT " + column + " FROM accounts WHERE gamer_id = 'quester1'");
    }
    void screenshot(const std::string& name) {
        harness().frame();
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(QuestWindowScene, AHireCompletesTheStaffQuestAndItsClaimPaysTheTablesRewardOnce) {
    newPlayer("ko");
    hireOne();
    Main& m = *main();
    ASSERT_TRUE(m.home->homeTower->completeBadge);
    EXPECT_TRUE(m.home->homeTower->completeBadge->visible());

    ASSERT_TRUE(openWindow());
    EXPECT_TRUE(Main::isWindowOpen());
    const QuestDetailInfo staff = m.questChecks.getQuestDetailInfoArray(QuestRules::STAFF);
    ASSERT_EQ(staff.state, QuestDetailInfo::COMPLETE);
    ASSERT_EQ(staff.questOrder, 0);
    EXPECT_TRUE(showsText("1/1"));

    const int64_t exp = server("exp"), money = server("money"), fame = server("fame"),
                  cube = server("cube");
    ASSERT_TRUE(view(QuestRules::STAFF));
    EXPECT_FALSE(m.questWindow->questList);
    EXPECT_TRUE(harness().find("takeBtn"));
    ASSERT_TRUE(harness().tap("takeBtn"));
    ASSERT_TRUE(runUntil([&] { return m.questWindow->questList && !busy(); }));
    // The table's row, exactly: 195 experience and 100 money.
    EXPECT_EQ(server("exp"), exp + staff.rewardExp);
    EXPECT_EQ(server("money"), money + staff.rewardMoney);
    EXPECT_EQ(server("fame"), fame + staff.rewardFame);
    EXPECT_EQ(server("cube"), cube + staff.rewardCube);
    EXPECT_EQ(staff.rewardExp, 195);
    EXPECT_EQ(staff.rewardMoney, 100);
    EXPECT_EQ(m.topBar.moneyNumText->text(), game::NumberFormat::style1(money + staff.rewardMoney));

    // The list opened again on the chain's next quest, and the reward is gone from the server.
    ASSERT_TRUE(runUntil([&] { return m.questWindow->questList->popup()->rows() == 5; }));
    EXPECT_EQ(m.questChecks.getQuestDetailInfoArray(QuestRules::STAFF).questOrder, 1);
    EXPECT_EQ(serverValue("SELECT count FROM quests WHERE category = 2 AND quest_order = 0"), -1);
}

TEST_F(QuestWindowScene, AnOpenedQuestIsReadFromThenOnAndOnlyConfirmReopensTheList) {
    newPlayer("ko");
    hireOne();
    Main& m = *main();
    ASSERT_TRUE(openWindow());
    ASSERT_EQ(m.questChecks.getQuestDetailInfoArray(QuestRules::PROJECT).state,
              QuestDetailInfo::UNCONFIRM);
    ASSERT_TRUE(view(QuestRules::PROJECT));
    // The first look shows the unread picture, and only the confirm button.
    EXPECT_TRUE(harness().find("unconfirmQuest2"));
    EXPECT_TRUE(harness().find("confirmBtn"));
    EXPECT_FALSE(harness().find("takeBtn"));
    EXPECT_EQ(m.questChecks.getQuestDetailInfoArray(QuestRules::PROJECT).state,
              QuestDetailInfo::CONFIRM);
    EXPECT_EQ(game::LocalSaveData::getData().value("readProjectQuestArray").at(0), 1);

    // Its close button opens nothing; confirm opens the list again, loaded afresh.
    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_FALSE(Main::isWindowOpen());
    ASSERT_TRUE(openWindow());
    ASSERT_TRUE(view(QuestRules::PROJECT));
    EXPECT_TRUE(harness().find("quest2"));
    ASSERT_TRUE(harness().tap("confirmBtn"));
    EXPECT_TRUE(m.questWindow->questList);
    EXPECT_TRUE(busy());
    ASSERT_TRUE(
        runUntil([&] { return !busy() && m.questWindow->questList->popup()->rows() == 5; }));

    // The mark survives a restart of the app.
    ASSERT_TRUE(harness().tap("closeBtn"));
    relaunch("ko");
    ASSERT_TRUE(runUntilTitle() && touchTitle() && runUntilHome());
    ASSERT_TRUE(runUntil([this] { return main()->questBook.floorQuestArray.size() > 0; }));
    EXPECT_EQ(main()->questChecks.getQuestDetailInfoArray(QuestRules::PROJECT).state,
              QuestDetailInfo::CONFIRM);
}

class QuestWindowShots : public QuestWindowScene,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(QuestWindowShots, TheListAndACompleteQuestLookRight) {
    const std::string language = GetParam();
    newPlayer(language);
    hireOne();
    ASSERT_TRUE(openWindow());
    screenshot("quest_list_" + language + ".png");
    ASSERT_TRUE(view(QuestRules::STAFF));
    screenshot("quest_detail_" + language + ".png");
}

INSTANTIATE_TEST_SUITE_P(Editions, QuestWindowShots, ::testing::Values("ko", "ja"));

// A claim the server refuses (the reward was taken already) brings the list back and says so.
TEST_F(QuestWindowScene, ARefusedClaimBringsTheListBackWithItsMessage) {
    newPlayer("ko");
    hireOne();
    Main& m = *main();
    ASSERT_TRUE(openWindow());
    ASSERT_TRUE(view(QuestRules::STAFF));
    const int64_t money = server("money");
    {
        server::Database db((dataFolder_ / "server.db").string());
        db.prepare("UPDATE quests SET count = -1 WHERE category = 2 AND quest_order = 0").run();
    }
    ASSERT_TRUE(harness().tap("takeBtn"));
    ASSERT_TRUE(runUntil([&] { return m.questWindow->questList && !busy(); }));
    EXPECT_EQ(m.dialogs.alertText ? m.dialogs.alertText->text() : "",
              Root::SYS_TXT["ALERT_ERR_WRONG_ACCESS"]);
    EXPECT_EQ(m.questWindow->questDetail, nullptr);
    EXPECT_EQ(server("money"), money);
    ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
    EXPECT_TRUE(Main::isWindowOpen()) << "the list is still up";
}

}  // namespace
}  // namespace scene
