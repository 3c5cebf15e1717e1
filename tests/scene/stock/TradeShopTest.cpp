// The trade shop end to end: it opens from the event strip with the server's stock and the
// player's takes, greys the rows whose limit is reached, hires an event staff member for chips,
// refuses an exchange a day after the event without asking the server, and goes back to the
// event market.
#include <filesystem>
#include <string>

#include "game/Root.hpp"
#include "game/app/tables/TradeShopOffers.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/CampusDesk.hpp"
#include "game/screens/StartUpNotices.hpp"
#include "game/screens/TradeShop.hpp"
#include "game/screens/WindowIds.hpp"
#include "platform/display/TextField.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;
using game::TradeShopOffers;

// The scene's clock starts at a fixed second and the event closes an hour later, so the rows
// written to the server and the times set on the client can be compared to the second.
constexpr int64_t kStart = 1'900'000'000;
constexpr int64_t kClosing = kStart + 3600;

// Drives the real client against a local server through taps, then compares the screen with the
// server's tables. comeBack comes first: it seeds the event, the player's entry and the wallet,
// walks to the event market, and sets the language that setTakes writes as the edition. setTakes
// goes before openShop, because the shop shows the takes it loads on opening.
class TradeShopScene : public GameScene {
protected:
    TradeShopScene() { useServerClock(kStart); }

    // A returning player inside the running event, on the event market.
    void comeBack(const std::string& language) {
        language_ = language;
        ASSERT_TRUE(returningPlayer(language, [&](server::Database& db, int64_t account) {
            db.prepare("INSERT INTO trading_events VALUES (?1, '12/20 - 12/27', ?2)")
                .bind(1, language)
                .bind(2, kClosing)
                .run();
            // Parameters are bound by number, so binding ?3 before ?2 changes nothing. The charged
            // time is the scene's start, so no ticket time has been waited for when the player
            // enters.
            db.prepare(
                  "INSERT INTO event_entries (account, charged_time, event_closing_time) VALUES "
                  "(?1, ?2, ?3)")
                .bind(1, account)
                .bind(3, kClosing)
                .bind(2, kStart)
                .run();
            // The chips lie between two prices on purpose of the tests: row 3 costs 50,000 and can
            // be paid, row 0 costs ten million and cannot.
            db.prepare(
                  "INSERT INTO event_wallets (account, chips, trade_tickets) VALUES (?1, "
                  "2500000, 3)")
                .bind(1, account)
                .run();
        }));
        ASSERT_TRUE(settled());
        // The running event's start-up notice is put away first.
        while (!main()->startUpNotices->notices.empty())
            main()->startUpNotices->closeStartUpNotice(
                main()->startUpNotices->notices.back().get());
        ASSERT_TRUE(harness().tap("simulationBtn"));
        ASSERT_TRUE(settled());
        // Yes answers the proposal that the button before it opened, and this is what enters the
        // event.
        ASSERT_TRUE(harness().tap("yesBtn"));
        ASSERT_TRUE(settled());
        ASSERT_EQ(main()->windowRouter.current(), game::screens::STOCK_WINDOW);
        // The information popup shows by itself on the first entry.
        while (Main::isWindowOpen() && harness().tap("closeBtn")) ASSERT_TRUE(settled());
    }
    // The player's hires of this event, per row, as the server keeps them.
    void setTakes(const std::array<int, 4>& takes) {
        server::Database db((dataFolder_ / "server.db").string());
        // Earlier hires are cleared first, so the given numbers are totals and not additions to
        // the last case.
        db.execute("DELETE FROM trade_shop_hires");
        // A take is one table row, not a counter: {0, 1, 2, 2} inserts nothing for row 0 and five
        // rows in all for the others.
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i < takes[static_cast<size_t>(row)]; ++i)
                db.prepare(
                      "INSERT INTO trade_shop_hires (account, edition, event_closing_time, "
                      "offer_row, hired_at) SELECT idx, ?1, ?2, ?3, 0 FROM accounts WHERE "
                      "gamer_id = 'returner1'")
                    .bind(1, language_)
                    .bind(2, kClosing)
                    .bind(3, int64_t{row})
                    .run();
    }
    // The edition the hires are stored under. It must match the language of the seeded event, so
    // it is empty until comeBack has run.
    std::string language_;

    // One paid exchange of row 3 from start to end in the given edition: 2,500,000 chips less
    // 50,000 leaves 2,450,000, and the row's takes go from none to 1/3.
    void hiresForChips(const std::string& language) {
        comeBack(language);
        setTakes({0, 0, 0, 0});
        openShop();
        screenshot("trade_shop_" + language + ".png");
        Main& m = *main();
        // Read before the exchange, since the check below is on the difference and not on how many
        // staff the returning player starts with.
        const int32_t staffBefore = m.roster.filledCount();

        ASSERT_TRUE(tapExchange(3));
        ASSERT_TRUE(settled());
        EXPECT_EQ(shownAlert(), game::Root::SYS_TXT["ALERT_HIRE_EVENT_STAFF"]) << language;
        EXPECT_EQ(m.topBar.chipNumText->text(), "2,450,000");
        EXPECT_EQ(m.roster.filledCount(), staffBefore + 1);
        // The server's own table is asked too, so a member who was merely drawn by the client
        // would not pass.
        EXPECT_EQ(serverValue("SELECT COUNT(*) FROM staff WHERE staff_id = 3098"), 1);
        EXPECT_EQ(m.windowRouter.current(), game::screens::TRADE_SHOP_WINDOW);
        // The rows are fetched anew through the desk after the exchange, because the redraw may
        // have replaced those seen before. The size is asserted before row 3 is indexed.
        ASSERT_EQ(m.campusDesk->tradeShop->rows().size(), 4u) << "drawn again with fresh numbers";
        // Looks for the numbers alone, so the same check serves both languages whatever words
        // stand around them.
        EXPECT_NE(m.campusDesk->tradeShop->rows()[3]->descriptionText->text().find(": 1/3"),
                  std::string::npos)
            << m.campusDesk->tradeShop->rows()[3]->descriptionText->text();
        ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
        ASSERT_TRUE(settled());
        // The shop itself does not count as an open window; once the alert is closed the flag must
        // be down although the shop is still shown.
        EXPECT_FALSE(Main::isWindowOpen());
    }
    // Needs the event market on screen, where the strip's trade button is. It returns once the
    // stock and takes have been answered, so rows can be read straight after.
    void openShop() {
        ASSERT_TRUE(harness().tap("simulationTradeBtn"));
        ASSERT_TRUE(settled());
        ASSERT_EQ(main()->windowRouter.current(), game::screens::TRADE_SHOP_WINDOW);
    }
    // Waits for both the wait layer and the request queue, as a request can be out without a wait
    // on screen.
    bool settled() {
        return runUntil(
            [this] { return !busy() && game::Root::netManager->pendingRequestCount() == 0; });
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        harness().frame();
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
    // The message of the game's alert that is up, or "".
    std::string shownAlert() {
        // The text is looked up only while an alert is up, so another dialog's text is not taken
        // for it. A null pointer goes through the cast as null and ends as the empty string.
        const auto* text = dynamic_cast<const platform::display::TextField*>(
            harness().find("alert") ? harness().find("dialogText") : nullptr);
        return text ? text->text() : "";
    }
    // Scrolls the shop to the row and taps its exchange button.
    bool tapExchange(int row) {
        Main& m = *main();
        // Brings the row's top edge to the top of the list. With no such row, at() throws instead
        // of tapping something else.
        m.campusDesk->tradeShop->scrollContainer().setVerticalScrollPosition(
            m.campusDesk->tradeShop->rows().at(static_cast<size_t>(row))->y());
        // A frame is run so that the new scroll position is in effect before the button is
        // searched for and tapped.
        harness().frame();
        return harness().tap("exchangeBtn" + std::to_string(row));
    }
    // A row has two buttons in one place, the live one and the grey one. Exactly one may be
    // visible; both or neither fails the test here, whatever is returned.
    bool greyed(int row) {
        const auto& shown = *main()->campusDesk->tradeShop->rows().at(static_cast<size_t>(row));
        EXPECT_NE(shown.exchangeBtn->visible(), shown.exchangeDefaultBtn->visible()) << row;
        return shown.exchangeDefaultBtn->visible();
    }
};

TEST_F(TradeShopScene, TheShopGreysEachRowWhoseLimitThePlayerHasReached) {
    struct Case {
        std::array<int, 4> takes;
        std::array<bool, 4> greyed;
    };
    // The limits are 1, 2, 3 and 3. The cases take none, exactly the limit, one below it, and a
    // mix: with {1, 1, 3, 2} rows 0 and 2 are full while rows 1 and 3 have one take left.
    const Case cases[] = {
        {{0, 0, 0, 0}, {false, false, false, false}},
        {{1, 2, 3, 3}, {true, true, true, true}},
        {{0, 1, 2, 2}, {false, false, false, false}},
        {{1, 1, 3, 2}, {true, false, true, false}},
    };
    comeBack("ko");
    for (const Case& c : cases) {
        setTakes(c.takes);
        openShop();
        ASSERT_EQ(main()->campusDesk->tradeShop->rows().size(), 4u);
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(greyed(row), c.greyed[static_cast<size_t>(row)])
                << "row " << row << " after " << c.takes[static_cast<size_t>(row)] << " takes";
        // Closed, the shop goes back to the event market.
        ASSERT_TRUE(harness().tap("closeBtn"));
        ASSERT_TRUE(settled());
        EXPECT_EQ(main()->windowRouter.current(), game::screens::STOCK_WINDOW);
        // The shop must be gone from the stage, not just covered, before the next case opens it
        // again.
        EXPECT_FALSE(harness().find("tradeShopScrollContainer"));
    }
}

TEST_F(TradeShopScene, AnExchangeHiresTheEventStaffMemberForChipsAndDrawsTheShopAgain) {
    hiresForChips("ko");
}

TEST_F(TradeShopScene, TheJapaneseShopHiresTheSameWay) {
    hiresForChips("ja");
}

TEST_F(TradeShopScene, AnExchangeTheClientCanRefuseIsNeverSent) {
    comeBack("ko");
    openShop();
    Main& m = *main();
    // The pending count is read right after the tap, before anything is waited for, so a request
    // that had been sent would still be counted.
    auto refused = [&](const char* refusal) {
        ASSERT_TRUE(tapExchange(2));
        EXPECT_EQ(game::Root::netManager->pendingRequestCount(), 0u) << refusal;
        EXPECT_EQ(shownAlert(), game::Root::SYS_TXT[refusal]);
        ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
        ASSERT_TRUE(settled());
    };
    // A day after the event's closing time the shop is shut.
    game::Session::timeStampFromServer = kClosing + TradeShopOffers::OPEN_AFTER_CLOSING;
    // This is the first second at which the shop is shut; one second less, used next, is the last
    // at which it is open.
    refused("ALERT_END_EVENT");
    // Every usable slot filled.
    game::Session::timeStampFromServer = kClosing + TradeShopOffers::OPEN_AFTER_CLOSING - 1;
    const int32_t slots = m.roster.maxStaffNum;
    // The limit is lowered to the present staff count, which fills the roster without hiring
    // anyone. The old value is put back for the exchange that must succeed.
    m.roster.maxStaffNum = m.roster.filledCount();
    refused("ALERT_FULL_STAFF");
    // Neither refusal may have left a hire on the server.
    EXPECT_EQ(serverValue("SELECT COUNT(*) FROM trade_shop_hires"), 0);

    // After the closing time but within the day, the exchange goes to the server.
    m.roster.maxStaffNum = slots;
    ASSERT_TRUE(tapExchange(2));
    ASSERT_TRUE(settled());
    EXPECT_EQ(shownAlert(), game::Root::SYS_TXT["ALERT_HIRE_EVENT_STAFF"]);
    EXPECT_EQ(serverValue("SELECT COUNT(*) FROM trade_shop_hires"), 1);
}

TEST_F(TradeShopScene, EachRefusalOfTheServerIsToldAndTheWaitEnds) {
    comeBack("ko");
    openShop();
    // Row 0 costs ten million chips; the wallet holds two and a half.
    ASSERT_TRUE(tapExchange(0));
    ASSERT_TRUE(settled());
    EXPECT_EQ(shownAlert(), game::Root::SYS_TXT["ALERT_NOT_ENOUGH_CHIP"]);
    EXPECT_FALSE(busy());
    ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
    // Someone took the last of row 3 meanwhile.
    {
        // By players of whom the scene holds no record.
        server::Database db((dataFolder_ / "server.db").string());
        db.execute("PRAGMA foreign_keys = OFF");
        // Counts from 1 up to the row's stock and writes one hire per number, by accounts 100001
        // onwards. This uses up the stock while the player's own takes stay at zero, so the
        // refusal is about stock and not the limit.
        db.prepare(
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?3) "
              "INSERT INTO trade_shop_hires (account, edition, event_closing_time, offer_row, "
              "hired_at) SELECT 100000 + i, 'ko', ?2, 3, 0 FROM n")
            .bind(2, kClosing)
            .bind(3, int64_t{TradeShopOffers::rows()[3].stock})
            .run();
    }
    // The open shop was loaded before those hires, so its button is still live and the server has
    // to refuse.
    ASSERT_TRUE(tapExchange(3));
    ASSERT_TRUE(settled());
    EXPECT_EQ(shownAlert(), game::Root::SYS_TXT["ALERT_NOT_REMAIN_EVT_STAFF"]);
}

TEST_F(TradeShopScene, WithTheServerGoneTheShopStaysEmptyAndClosesAndNoWaitIsLeftUp) {
    comeBack("ko");
    openShop();
    server_.reset();  // the game server is gone
    ASSERT_TRUE(tapExchange(3));
    ASSERT_TRUE(runUntil([this] { return !busy(); })) << "a failed exchange ends its wait";
    EXPECT_EQ(main()->campusDesk->tradeShop->rows().size(), 4u) << "the shop stays as it was";
    // Each failure is told.
    const auto told = [this] {
        // The conditions run in order: the alert is closed only if it is up and carries the retry
        // message.
        return main()->dialogs.alertText &&
               main()->dialogs.alertText->text() == game::Root::SYS_TXT["ALERT_ERR_RETRY"] &&
               harness().tap("closeBtnOnAlert");
    };
    ASSERT_TRUE(told());

    // The exchange left the list scrolled to row 3, so it is put back to the top before closing.
    main()->campusDesk->tradeShop->scrollContainer().setVerticalScrollPosition(0);
    harness().frame();
    ASSERT_TRUE(harness().tap("closeBtn"));
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    ASSERT_TRUE(harness().tap("simulationTradeBtn"));
    ASSERT_TRUE(runUntil([this] { return !busy(); })) << "a failed load ends its wait";
    EXPECT_EQ(main()->windowRouter.current(), game::screens::TRADE_SHOP_WINDOW);
    // Rows of the earlier opening must not be shown again when the new load fails.
    EXPECT_TRUE(main()->campusDesk->tradeShop->rows().empty())
        << "an empty shop with its close button";
    ASSERT_TRUE(told());
    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_EQ(main()->windowRouter.current(), game::screens::STOCK_WINDOW);
}

}  // namespace
}  // namespace scene
