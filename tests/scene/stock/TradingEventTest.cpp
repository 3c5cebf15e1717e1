// The way into the trading event end to end: the proposal shows the server's period, Yes
// enters, the event market opens with the server's balances, and tickets follow the clock the
// server counts them from.
#include <filesystem>
#include <string>

#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/StartUpNotices.hpp"
#include "game/screens/TradingEventEntry.hpp"
#include "game/screens/WindowIds.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;

constexpr int64_t kStart = 1'900'000'000;

// Seeds a player who entered the event some time ago, then moves the server's and the game's
// clocks together and compares the tickets on screen with those in the server's wallet. comeBack
// stops at the home screen, so the tests choose how to enter; passSeconds is for after that.
class TradingEventScene : public GameScene {
protected:
    TradingEventScene() { useServerClock(kStart); }

    // A returning player who entered the running event `enteredAgo` seconds ago.
    void comeBack(const std::string& language, int64_t enteredAgo) {
        ASSERT_TRUE(returningPlayer(language, [&](server::Database& db, int64_t account) {
            db.prepare("INSERT INTO trading_events VALUES (?1, '12/20 - 12/27', ?2)")
                .bind(1, language)
                .bind(2, kStart + 86400)
                .run();
            // The charged time lies enteredAgo seconds before the scene's start, and ticket time
            // is counted from it. The event closes a day after the start, far beyond the few
            // minutes the tests let pass.
            db.prepare(
                  "INSERT INTO event_entries (account, charged_time, event_closing_time) VALUES "
                  "(?1, ?2, ?3)")
                .bind(1, account)
                .bind(3, kStart + 86400)
                .bind(2, kStart - enteredAgo)
                .run();
            // Three tickets are the base for the counts below: any number above three was charged
            // during the test.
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
    }
    // No wait up and no request out (the ticket requests show no wait).
    bool settled() {
        return runUntil(
            [this] { return !busy() && game::Root::netManager->pendingRequestCount() == 0; });
    }
    // Goes second by second so that the game's tick meets each one, as a single jump could pass
    // over the second at which a ticket is due.
    void passSeconds(int32_t seconds) {
        for (int32_t i = 0; i < seconds; ++i) {
            // The server's clock moves first. A request sent in the game's tick then finds the
            // server already at that second.
            serverClock().advance(1);
            harness().advance(1);
        }
        // The answer to a ticket request must be in before the caller reads the counts.
        ASSERT_TRUE(settled());
    }
    // The query names no account; it relies on comeBack having written the single wallet.
    int64_t serverTickets() { return serverValue("SELECT trade_tickets FROM event_wallets"); }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        harness().frame();
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }

    // Entry and charging with a period of 180 s. At 400 s two whole periods have passed, so 3
    // tickets become 5; the tick then adds one a second before the third, fourth and fifth periods
    // are full, up to 8.
    void entersAndChargesByTheClock(const std::string& language) {
        comeBack(language, 400);
        Main& m = *main();
        ASSERT_TRUE(harness().tap("simulationBtn"));
        ASSERT_TRUE(settled());
        EXPECT_TRUE(showsText("12/20 - 12/27")) << "the proposal shows the server's period";
        ASSERT_TRUE(harness().tap("yesBtn"));
        ASSERT_TRUE(settled());
        EXPECT_EQ(serverTickets(), 5) << "400 s after the charged time the entry asks for two";
        EXPECT_EQ(m.windowRouter.current(), game::screens::STOCK_WINDOW);
        EXPECT_TRUE(m.tradingEvent.isUserInSimulation);
        // The charged time stays where it was although two tickets were just given. Later charges
        // are still counted from it, which is why the seconds below add to 400.
        EXPECT_EQ(m.tradingEvent.simulationTradeTicketChargedTime, kStart - 400);
        EXPECT_EQ(m.topBar.chipNumText->text(), "2,500,000");
        EXPECT_EQ(m.topBar.tradeTicketNumText->text(), "5/10");
        EXPECT_EQ(m.topBar.simulationNoticeTimeText->text(), "12/20 - 12/27");
        // The event's information comes up by itself on the first entry.
        ASSERT_TRUE(harness().tap("closeBtn"));
        screenshot("trading_event_market_" + language + ".png");

        // The tick asks for one at 539 s, 719 s and 899 s after the charged time.
        passSeconds(138);
        // 400 + 138 is 538 s, one second too early; the next second makes 539 and brings the sixth
        // ticket.
        EXPECT_EQ(serverTickets(), 5);
        passSeconds(1);
        EXPECT_EQ(serverTickets(), 6);
        EXPECT_EQ(m.topBar.tradeTicketNumText->text(), "6/10");
        passSeconds(179);
        // 539 + 179 is 718 s, again one short of the next charge at 719. Checking both sides pins
        // the charge to its second.
        EXPECT_EQ(serverTickets(), 6);
        passSeconds(1);
        EXPECT_EQ(serverTickets(), 7);
        // A full period from one charge to the next: 719 + 180 is 899 s.
        passSeconds(180);
        EXPECT_EQ(serverTickets(), 8);
    }
};

TEST_F(TradingEventScene, TheEntryAsksForTheTicketsWaitedAndTheTickOneEachPeriod) {
    entersAndChargesByTheClock("ko");
}

// The event row is stored under the language, so this run also shows that the server finds the
// event of the other edition.
TEST_F(TradingEventScene, TheJapaneseEditionEntersTheSameWay) {
    entersAndChargesByTheClock("ja");
}

// 100 s is less than one period, so entering leaves the three tickets as they are. No is tried
// first and must leave the player at home, with the proposal ready to be opened again.
TEST_F(TradingEventScene, AnEntryWithinTheFirstPeriodAsksForNoneAndNoIsNothing) {
    comeBack("ko", 100);
    ASSERT_TRUE(harness().tap("simulationBtn"));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(harness().tap("noBtn"));
    EXPECT_FALSE(Main::isWindowOpen());
    EXPECT_EQ(main()->windowRouter.current(), game::screens::HOME_WINDOW);

    ASSERT_TRUE(harness().tap("simulationBtn"));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(main()->windowRouter.current(), game::screens::STOCK_WINDOW);
    EXPECT_EQ(serverTickets(), 3);
    EXPECT_EQ(main()->topBar.tradeTicketNumText->text(), "3/10");
    // 100 + 78 is 178 s, the last second without a charge.
    passSeconds(78);
    EXPECT_EQ(serverTickets(), 3);
    passSeconds(1);
    EXPECT_EQ(serverTickets(), 4) << "the first charge comes 179 s after the charged time";
}

TEST_F(TradingEventScene, TheInformationPopupShowsThePeriodOnceByItselfAndClosesOnlyByItsButton) {
    comeBack("ko", 100);
    Main& m = *main();
    ASSERT_TRUE(harness().tap("simulationBtn"));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(settled());
    // Asserted and not just expected, since the checks that follow are about this popup.
    ASSERT_TRUE(m.tradingEventEntry->popups->infoPopup())
        << "the first event market shows it by itself";
    EXPECT_TRUE(m.tradingEvent.isSimulationInfoOpen2);
    EXPECT_TRUE(Main::isWindowOpen());
    EXPECT_TRUE(showsText("12/20 - 12/27"));
    EXPECT_FALSE(harness().find("doNotShowTodayBtn")) << "the lower buttons are hidden";
    EXPECT_FALSE(harness().find("eventConfirmBtn"));
    // The market's refresh button lies under the popup, so the tap has to fail while the popup is
    // up.
    EXPECT_FALSE(harness().tap("refreshBtn")) << "nothing beneath takes a touch";
    screenshot("trading_event_info_ko.png");
    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_FALSE(m.tradingEventEntry->popups->infoPopup());
    EXPECT_FALSE(Main::isWindowOpen());

    // The market drawn again does not bring it back; the top bar's button does.
    m.market->removeStockWindow();
    // Removing and drawing the market repeats the moment at which the popup first came up. The
    // flag checked above is already set by then, and no second popup may follow.
    m.market->drawStockWindow(0, true);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(m.tradingEventEntry->popups->infoPopup());
    // Asking for it by the button works although it has already been shown by itself.
    ASSERT_TRUE(harness().tap("eventInfoBtn"));
    ASSERT_TRUE(m.tradingEventEntry->popups->infoPopup());
    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_FALSE(Main::isWindowOpen());
}

TEST_F(TradingEventScene, TheInformationPopupOverTheHomeScreenHidesItWhileItIsUp) {
    comeBack("ja", 100);
    Main& m = *main();
    ASSERT_EQ(m.windowRouter.current(), game::screens::HOME_WINDOW);
    // Opened directly from the home screen without entering the event, so the client has not yet
    // been given the period.
    m.tradingEventEntry->showSimulationEventInfoPopup();
    EXPECT_FALSE(m.home->homeTower->visible());
    // The market has not brought the period yet: the server tells it.
    EXPECT_TRUE(runUntil([this] { return showsText("12/20 - 12/27"); }));
    screenshot("trading_event_info_ja.png");
    ASSERT_TRUE(harness().tap("closeBtn"));
    // Closing has to bring the tower back, or the player would be left with an empty home screen.
    EXPECT_TRUE(m.home->homeTower->visible());
    EXPECT_FALSE(Main::isWindowOpen());
}

}  // namespace
}  // namespace scene
