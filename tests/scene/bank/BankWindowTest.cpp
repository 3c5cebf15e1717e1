// The bank window end to end: the game and its local server on clocks the test moves together,
// the player's products seeded on the server before he comes back.
#include <filesystem>
#include <functional>
#include <string>

#include "game/Root.hpp"
#include "game/app/tables/BankRules.hpp"
#include "game/screens/BankDesk.hpp"
#include "game/screens/BankWindow.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/component/BillRain.hpp"
#include "platform/display/Stage.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;

// Both the seeded start times and the expected ones are reckoned from this moment, so the
// remaining times come out exact.
constexpr int64_t kStart = 1'900'000'000;

// Each test seeds products with comeBack, which ends with the bank window open, then taps buttons
// and compares three places: the server's database, the player's fields and the texts on screen.
// Time moves on through passSeconds, and settled waits for the answers.
class BankWindowScene : public GameScene {
protected:
    BankWindowScene() { useServerClock(kStart); }

    // A returning player whose bank products are `products` (kind, level, start, complete).
    void comeBack(const std::string& language,
                  std::initializer_list<std::array<int64_t, 4>> products, int64_t money = 3000,
                  int64_t cube = 20) {
        // A failed ASSERT leaves only the function it stands in, so the calling test would still
        // go on after a failure in here.
        ASSERT_TRUE(returningPlayer(language, [&](server::Database& db, int64_t account) {
            db.prepare("UPDATE accounts SET money = ?2, cube = ?3 WHERE idx = ?1")
                .bind(1, account)
                .bind(2, money)
                .bind(3, cube)
                .run();
            // Kinds are 1 for the loan, 2 for the deposit and 3 for the investment. An empty list
            // adds no rows, which leaves all three offers free.
            for (const auto& p : products)
                db.prepare(
                      "INSERT INTO bank_products (account, kind, level, start_time, complete) "
                      "VALUES (?1, ?2, ?3, ?4, ?5)")
                    .bind(1, account)
                    .bind(2, p[0])
                    .bind(3, p[1])
                    .bind(4, p[2])
                    .bind(5, p[3])
                    .run();
        }));
        // The requests of the login must be answered before the tap, so that the bank opens from a
        // home that has come to rest.
        ASSERT_TRUE(settled());
        ASSERT_TRUE(harness().tap("bankBtn"));
        ASSERT_EQ(main()->windowRouter.current(), game::screens::BANK_WINDOW);
    }
    // Steps one second at a time so that the game meets every second on the way. The server's
    // clock goes first: when the game finds a product run out and reports it, the server has
    // already reached that second.
    void passSeconds(int32_t seconds) {
        for (int32_t i = 0; i < seconds; ++i) {
            serverClock().advance(1);
            harness().advance(1);
        }
    }
    bool settled() {
        return runUntil([this] { return !busy(); });
    }
    bool tapWhenFree(const std::string& name) { return settled() && harness().tap(name); }
    // An object can be visible itself and still be hidden by a parent, so the whole chain up to
    // the root is checked. A name that is not found counts as not shown.
    bool shown(const std::string& name) {
        auto* object = harness().find(name);
        for (auto* o = object; o; o = o->parent())
            if (!o->visible()) return false;
        return object != nullptr;
    }
    std::string text(const char* key) { return game::Root::SYS_TXT[key]; }
    int64_t serverMoney() { return serverValue("SELECT money FROM accounts"); }
    // Notes falling now.
    size_t notesFalling() {
        // Looks only at direct children of the stage and adds up the notes of each rain found
        // there, so two rains at once would count together.
        size_t notes = 0;
        for (const auto& child : harness().stage().children())
            if (auto* rain = dynamic_cast<game::BillRain*>(child.get()))
                notes += rain->children().size();
        return notes;
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        // Draws one more frame first, so that the picture holds the state the test has just
        // reached.
        harness().frame();
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }

    // An overdue loan of level 4 beside a deposit of level 85 with 3 seconds to run: the
    // deposit runs out, is reported once and collected with the most notes.
    void depositRunsOutAndIsCollected(const std::string& language) {
        // The term at level 85 is 64,080 s, so a start 64,077 s before kStart leaves 3 s. The
        // loan's fourth value, 1, marks it as already run out, while the deposit's 0 leaves its
        // end for the game to report.
        const int64_t depositStart = kStart - 64080 + 3;
        comeBack(language, {{1, 4, kStart - 30000, 1}, {2, 85, depositStart, 0}}, 1000);
        Main& m = *main();
        EXPECT_TRUE(shown("repayBtn"));
        EXPECT_FALSE(shown("productRedGage"));
        EXPECT_EQ(m.bankDesk->bankWindow->productRows()[0]->productCurrentRemainTime->text(),
                  text("BANK_LOAN_EXTRA") + "2%)");
        EXPECT_TRUE(shown("depositCompleteBtn"));
        EXPECT_FALSE(shown("getDepositBtn"));
        EXPECT_TRUE(shown("requestLoanBtn3"));
        // The cover of a held product hides the offer's lines under it; the free row keeps them.
        EXPECT_FALSE(shown("bankProductFace"));
        EXPECT_FALSE(shown("bankProductFace2"));
        EXPECT_TRUE(shown("bankProductFace3"));
        screenshot("bank_states_" + language + ".png");

        // Of the 3 s, two pass here and leave 1 s, which must not yet count as complete; the next
        // second brings it to 0.
        passSeconds(2);
        ASSERT_TRUE(settled());
        EXPECT_EQ(m.player->bankDepositComplete, 0) << "1 s left is not reported";
        passSeconds(1);
        // An idle game alone proves nothing, as it may be idle before the report goes out; the
        // player's flag shows that the answer has arrived.
        ASSERT_TRUE(runUntil([&] { return !busy() && m.player->bankDepositComplete; }));
        EXPECT_EQ(serverValue("SELECT complete FROM bank_products WHERE kind = 2"), 1);
        // The answer can arrive between two seconds, so one more passes before the row's buttons
        // and time are read.
        passSeconds(1);
        EXPECT_TRUE(shown("getDepositBtn"));
        EXPECT_FALSE(shown("depositCompleteBtn"));
        EXPECT_EQ(m.bankDesk->bankWindow->productRows()[1]->productCurrentRemainTime->text(), "0s");
        screenshot("bank_over_" + language + ".png");

        ASSERT_TRUE(tapWhenFree("getDepositBtn"));
        ASSERT_TRUE(settled());
        EXPECT_EQ(notesFalling(), 300u);
        // The sum, 2,521,921,000, is beyond the 2,147,483,647 a signed 32-bit number can hold, so
        // this also checks that the amount survives the server, the player's field and the top
        // bar.
        EXPECT_EQ(serverMoney(), 1000 + 2'521'920'000);
        EXPECT_EQ(m.player->money, std::to_string(serverMoney()));
        EXPECT_EQ(m.topBar.moneyNumText->text(), "2,521,921,000");
        EXPECT_EQ(m.player->bankDepositLevel, 86);
        EXPECT_EQ(serverValue("SELECT level FROM bank_products WHERE kind = 2"), 86);
        // The rebuilt row offers the next level.
        EXPECT_TRUE(shown("requestLoanBtn2"));
        EXPECT_TRUE(showsText(text("BANK_AVAIL_DEPOSIT") + "2,726,000,000"));
    }
};

// Follows the money through one loan: 3,000 held, 500 lent makes 3,500, and 515 paid back leaves
// 2,985. Repaying raises the loan from level 1 to 2, whose offer is 600.
TEST_F(BankWindowScene, ALoanIsTakenAndRepaid) {
    comeBack("ja", {});
    Main& m = *main();
    for (const char* request : {"requestLoanBtn", "requestLoanBtn2", "requestLoanBtn3"})
        EXPECT_TRUE(shown(request)) << request;
    EXPECT_FALSE(shown("repayBtn"));
    EXPECT_TRUE(showsText(text("BANK_LOAN_DUE") + "4h 0m 0s 以内"));
    EXPECT_TRUE(showsText(text("BANK_DEPOSIT_DUE") + "1h 0m 0s" + text("BANK_TIME_AFTER")));
    screenshot("bank_free_ja.png");

    // The investment asks for 5,000 of the 3,000 held.
    m.bankDesk->bankWindow->scrollContainer()->setVerticalScrollPosition(
        m.bankDesk->bankWindow->scrollContainer()->maxVerticalScrollPosition());
    // The frame lets the scrolled content take its new place before the button is tapped.
    harness().frame();
    ASSERT_TRUE(harness().tap("requestLoanBtn3"));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(m.dialogs.alertText);
    EXPECT_EQ(m.dialogs.alertText->text(), text("ALERT_NOT_ENOUGH_MONEY"));
    // A start_time of -1 means that nothing is running, so rows of idle products are left out and
    // the refused investment must not have started one.
    EXPECT_EQ(serverValue("SELECT COUNT(*) FROM bank_products WHERE start_time <> -1"), 0);
    ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
    // Back to the top, where the loan's row is, for the taps that follow.
    m.bankDesk->bankWindow->scrollContainer()->setVerticalScrollPosition(0);
    harness().frame();

    ASSERT_TRUE(harness().tap("requestLoanBtn"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(serverMoney(), 3500);
    EXPECT_EQ(m.player->money, "3500");
    EXPECT_EQ(m.topBar.moneyNumText->text(), "3,500");
    // No second has been passed since the scene began, so the loan starts exactly at kStart.
    EXPECT_EQ(m.player->bankLoanStartTime, kStart);
    EXPECT_TRUE(shown("repayBtn"));
    EXPECT_FALSE(shown("requestLoanBtn"));
    EXPECT_EQ(m.bankDesk->bankWindow->productRows()[0]->productRedGage->width(), 78);
    // Two seconds off the 4 h term give the 3h 59m 58s expected below.
    passSeconds(2);
    EXPECT_EQ(m.bankDesk->bankWindow->productRows()[0]->productCurrentRemainTime->text(),
              "3h 59m 58s");
    screenshot("bank_running_ja.png");

    ASSERT_TRUE(tapWhenFree("repayBtn"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(serverMoney(), 3500 - 515);
    EXPECT_EQ(m.topBar.moneyNumText->text(), "2,985");
    EXPECT_EQ(m.player->bankLoanLevel, 2);
    EXPECT_EQ(m.player->bankLoanStartTime, -1);
    EXPECT_TRUE(shown("requestLoanBtn"));
    EXPECT_TRUE(showsText(text("BANK_AVAIL_LOAN") + "600"));
}

TEST_F(BankWindowScene, AnOverdueLoanIsRepaidWithTheExtraInterestItShows) {
    // Level 4 asks 2 % of every income since the loan fell due; 250,000 came in since.
    comeBack("ja", {{1, 4, kStart - 30000, 1}}, 1'000'000);
    // Written straight into the server's file once the bank is open, so the income counts as
    // earned after the game came back. With no WHERE it touches every account, which suits a
    // database with one player.
    server::Database((dataFolder_ / "server.db").string())
        .execute("UPDATE accounts SET income = 250000");
    Main& m = *main();
    EXPECT_EQ(m.bankDesk->bankWindow->productRows()[0]->productCurrentRemainTime->text(),
              text("BANK_LOAN_EXTRA") + "2%)");
    // Taken from the game's own table, so the expected sum follows the table if its figures
    // change.
    const int64_t repayment =
        game::BankRules::product(*game::Root::xmlData, game::BankRules::LOAN, 4).result;
    ASSERT_TRUE(tapWhenFree("repayBtn"));
    ASSERT_TRUE(settled());
    // The extra interest is 2 % of 250,000, which is 5,000, on top of the normal repayment.
    EXPECT_EQ(serverMoney(), 1'000'000 - repayment - 5'000);
    EXPECT_EQ(m.player->money, std::to_string(serverMoney()));
    EXPECT_EQ(m.topBar.moneyNumText->text(), game::NumberFormat::style1(serverMoney()));
    EXPECT_EQ(m.player->bankLoanLevel, 5);
}

TEST_F(BankWindowScene, ADepositRunsOutAndIsCollectedWithTheBillRainJa) {
    depositRunsOutAndIsCollected("ja");
}

// The same run in the other language; the language is part of the screenshot names, so the two
// runs do not overwrite each other's pictures.
TEST_F(BankWindowScene, ADepositRunsOutAndIsCollectedWithTheBillRainKo) {
    depositRunsOutAndIsCollected("ko");
}

TEST_F(BankWindowScene, AnInvestmentIsFinishedWithCubes) {
    // Started 100 s ago on a term of 86,400 s, with 50 cubes in hand. The row is seeded directly,
    // so its price is never taken from the 3,000.
    comeBack("ja", {{3, 1, kStart - 100, 0}}, 3000, 50);
    Main& m = *main();
    // The investment's row lies at the foot of the window.
    m.bankDesk->bankWindow->scrollContainer()->setVerticalScrollPosition(
        m.bankDesk->bankWindow->scrollContainer()->maxVerticalScrollPosition());
    harness().frame();
    ASSERT_TRUE(harness().tap("investCompleteBtn"));
    // 86,300 s left: 24 cubes.
    ASSERT_TRUE(harness().find("alertQuestion"));
    EXPECT_TRUE(showsText(text("CUBE") + " 24" + text("ALERT_Q_CUBE_IMM_INVEST")));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([&] { return !busy() && m.player->bankInvestComplete == 1; }));
    // 50 cubes less the 24 asked for leave 26, on the server as well as in the game.
    EXPECT_EQ(serverValue("SELECT cube FROM accounts"), 26);
    EXPECT_EQ(m.player->cube, "26");
    EXPECT_EQ(m.topBar.cubeNumText->text(), "26");
    // Lets the row meet one more second after the completion before its collect button is looked
    // for.
    passSeconds(1);
    EXPECT_TRUE(shown("getInvestBtn"));
    ASSERT_TRUE(tapWhenFree("getInvestBtn"));
    ASSERT_TRUE(settled());
    // Collecting pays 6,250 onto the untouched 3,000, and the investment moves from level 1 to 2.
    EXPECT_EQ(serverMoney(), 3000 + 6250);
    EXPECT_EQ(m.player->bankInvestLevel, 2);
}

}  // namespace
}  // namespace scene
