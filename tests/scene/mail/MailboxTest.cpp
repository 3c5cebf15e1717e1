// The mailbox end to end against the local server: the day's salary bill comes as a notice whose
// amount is the server's sum of the staff's salaries, a gift is taken once with its bill rain,
// and the maintenance toast shows once a run.
#include <filesystem>
#include <map>
#include <string>

#include "game/Root.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/MailList.hpp"
#include "game/screens/MailWindow.hpp"
#include "game/utils/ModalStack.hpp"
#include "platform/display/TextField.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;
using game::Root;

class MailboxScene : public GameScene {
protected:
    // A player back a day after founding, with a member at level 3 beside the CEO, 1,000 money
    // and a gift of 150,000 in the mailbox; `title` is the gift's title.
    void comeBack(const std::string& language, const std::string& title = "Welcome gift") {
        ASSERT_TRUE(returningPlayer(language, [this, title](server::Database& db, int64_t account) {
            db.prepare(
                  "UPDATE accounts SET money = 1000, created_at = created_at - 2 * 86400 "
                  "WHERE idx = ?1")
                .bind(1, account)
                .run();
            db.prepare(
                  "INSERT INTO staff (account, slot, staff_id, exp, floor, room, rank, stress) "
                  "VALUES (?1, 1, 1002, 1200, 0, 0, 0, 0)")
                .bind(1, account)
                .run();
            db.prepare(
                  "INSERT INTO mails (account, sender_kind, sender, title, content, made_at, "
                  "type, amount) VALUES (?1, 'company', 'Dunmarrow', ?2, 'From all of us.', "
                  "?3 - 3600, 'money', 150000)")
                .bind(1, account)
                .bind(2, title)
                .bind(3, serverClock().epochSeconds())
                .run();
        }));
        // The load's salary report and the new-mail check it brings.
        ASSERT_TRUE(runUntil([this] {
            return main()->home->homeTower->newBadgeForMessage &&
                   main()->home->homeTower->newBadgeForMessage->visible();
        }));
    }
    int64_t serverMoney() {
        return serverValue("SELECT money FROM accounts WHERE gamer_id = 'returner1'");
    }
    int64_t mails(const std::string& type) {
        return serverValue("SELECT COUNT(*) FROM mails WHERE type = '" + type + "'");
    }
    bool openList() {
        if (!tapOn(main()->home->homeTower->mailBtn.get())) return false;
        return runUntil([this] {
            return main()->mailWindow->mailList && !busy() &&
                   main()->mailWindow->mailList->popup()->rows() > 0;
        });
    }
    // The open button of the list's row `row`.
    bool openRow(int row) {
        auto* shown = harness().find("mailRow" + std::to_string(row));
        auto* sprite = dynamic_cast<platform::display::Sprite*>(shown);
        return sprite && tapOn(sprite->getChildByName("confirmBtn")) &&
               main()->mailWindow->mailDetail;
    }
    void screenshot(const std::string& name) {
        harness().frame();
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
    std::string mainAlert() {
        return main()->dialogs.alertText ? main()->dialogs.alertText->text() : "";
    }
    std::string text(const char* key) { return Root::SYS_TXT[key]; }
};

TEST_F(MailboxScene, TheSalaryNoticeBillsTheServersSumAndAGiftIsTakenOnce) {
    comeBack("ko");
    Main& m = *main();
    // The load's salary report: the CEO at level 1 and the member at level 3 cost 5 + 15 a
    // day, for each of the two days since the founding.
    EXPECT_EQ(serverValue("SELECT amount FROM mails WHERE type = 'notice'"), 40);
    EXPECT_EQ(serverMoney(), 960);
    EXPECT_EQ(m.topBar.moneyNumText->text(), "960");
    ASSERT_TRUE(m.home->homeTower->newBadgeForMessage);
    EXPECT_TRUE(m.home->homeTower->newBadgeForMessage->visible());

    ASSERT_TRUE(openList());
    EXPECT_TRUE(Main::isWindowOpen());
    ASSERT_EQ(m.mailWindow->mailList->popup()->rows(), 2);
    // Newest first: the secretary's notice, then the gift.
    EXPECT_TRUE(showsText("제시카"));
    EXPECT_TRUE(showsText("Welcome gift"));
    ASSERT_TRUE(openRow(1));
    EXPECT_FALSE(m.mailWindow->mailList);
    EXPECT_TRUE(showsText(text("MONEY") + " 150,000"));

    ASSERT_TRUE(harness().tap("takeBtn"));
    EXPECT_FALSE(m.mailWindow->mailDetail);
    ASSERT_TRUE(runUntil([&] { return !mainAlert().empty(); }));
    EXPECT_EQ(mainAlert(), text("MONEY") + " 150,000" + text("ALERT_GET"));
    EXPECT_TRUE(harness().find("billRain"));
    EXPECT_EQ(serverMoney(), 150960);
    EXPECT_EQ(m.topBar.moneyNumText->text(), "150,960");
    EXPECT_EQ(mails("money"), 0);
    // The list opens again and holds the notice alone.
    ASSERT_TRUE(runUntil(
        [&] { return m.mailWindow->mailList && m.mailWindow->mailList->popup()->rows() == 1; }));

    // The notice is confirmed the same way and brings no alert; the mark goes with the last mail.
    ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
    ASSERT_TRUE(openRow(0));
    ASSERT_TRUE(harness().tap("confirmBtn"));
    ASSERT_TRUE(runUntil([&] { return m.mailWindow->mailList && !busy(); }));
    EXPECT_EQ(mails("notice"), 0);
    EXPECT_TRUE(mainAlert().empty());
    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_FALSE(Main::isWindowOpen());
    ASSERT_TRUE(runUntil([&] { return !m.home->homeTower->newBadgeForMessage->visible(); }));
    EXPECT_EQ(serverMoney(), 150960);
}

TEST_F(MailboxScene, AnEmptyMailboxSaysSo) {
    ASSERT_TRUE(returningPlayer("ja", [](server::Database&, int64_t) {}));
    ASSERT_TRUE(tapOn(main()->home->homeTower->mailBtn.get()));
    ASSERT_TRUE(runUntil([this] { return main()->mailWindow->mailList && !busy(); }));
    EXPECT_TRUE(runUntil([this] { return showsText(text("MAIL_EMPTY")); }));
    EXPECT_EQ(main()->mailWindow->mailList->popup()->rows(), 0);
}

TEST_F(MailboxScene, ClosingAMailTakesNothingAndTheListComesBackOnlyFromTheButton) {
    comeBack("ko");
    Main& m = *main();
    ASSERT_TRUE(openList());
    ASSERT_TRUE(openRow(1));
    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_FALSE(m.mailWindow->mailDetail);
    EXPECT_FALSE(m.mailWindow->mailList);
    EXPECT_FALSE(Main::isWindowOpen());
    // The close sends the salary report again, which bills nothing twice in a day.
    for (int i = 0; i < 60; ++i) harness().frame();
    EXPECT_EQ(mails("money"), 1);
    EXPECT_EQ(serverMoney(), 960);
}

TEST_F(MailboxScene, AMaintenanceTitleBringsTheToastOnceARun) {
    comeBack("ko", "서버 점검 안내");
    EXPECT_TRUE(showsText(text("INFO_SERVER_MSG")));
    harness().advance(5);
    EXPECT_FALSE(showsText(text("INFO_SERVER_MSG")));
    // Another look at the mailbox in the same run shows nothing.
    ASSERT_TRUE(openList());
    harness().advance(1);
    EXPECT_FALSE(showsText(text("INFO_SERVER_MSG")));
}

// The face beside a mail is its sender's, by the sender's name; the silent new-mail check takes
// the server's clock from its answer.
TEST_F(MailboxScene, TheSendersNamePicksTheFaceAndTheCheckTakesTheServersClock) {
    comeBack("ja");
    {
        server::Database db((dataFolder_ / "server.db").string());
        // Stored as the firm's kind, sent by the company: the name decides.
        db.prepare("UPDATE mails SET sender_kind = 'securities' WHERE type = 'money'").run();
        db.prepare(
              "INSERT INTO mails (account, sender_kind, sender, title, content, made_at, type, "
              "amount) SELECT idx, 'company', 'Dunmarrow証券', 'Tip', 'Buy low.', ?1, "
              "'notice', 0 FROM accounts")
            .bind(1, serverClock().epochSeconds())
            .run();
    }
    ASSERT_TRUE(openList());
    std::map<std::string, std::string> faces;
    for (int row = 0; row < main()->mailWindow->mailList->popup()->rows(); ++row) {
        auto* shown = dynamic_cast<platform::display::Sprite*>(
            harness().find("mailRow" + std::to_string(row)));
        ASSERT_NE(shown, nullptr);
        auto* sender =
            dynamic_cast<platform::display::TextField*>(shown->getChildByName("mailSender"));
        ASSERT_NE(sender, nullptr);
        for (const char* face : {"jessica", "stockman", "dunmarrow"})
            if (shown->getChildByName(face)) faces[sender->text()] = face;
    }
    EXPECT_EQ(faces["チサト"], "jessica");
    EXPECT_EQ(faces["Dunmarrow証券"], "stockman");
    EXPECT_EQ(faces["Dunmarrow"], "dunmarrow");
    ASSERT_TRUE(harness().tap("closeBtn"));

    game::Session::timeStampFromServer = 1000;
    main()->mailWindow->checkBadgeMessage();
    ASSERT_TRUE(runUntil([] { return game::Session::timeStampFromServer > 1'000'000'000; }));
}

class MailboxShots : public MailboxScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(MailboxShots, TheListAndAGiftLookRight) {
    const std::string language = GetParam();
    comeBack(language);
    ASSERT_TRUE(openList());
    screenshot("mail_list_" + language + ".png");
    ASSERT_TRUE(openRow(1));
    screenshot("mail_detail_" + language + ".png");
}

INSTANTIATE_TEST_SUITE_P(Editions, MailboxShots, ::testing::Values("ko", "ja"));

}  // namespace
}  // namespace scene
