// A company's detail over the stock window against the local server: its three variants,
// buying within the day's issue, the favourites, the owner's attendance for fame, and selling
// one holding or all of a company from the holdings tab, the balance following the server.
#include <filesystem>
#include <string>
#include <vector>

#include "game/Root.hpp"
#include "game/app/tables/PlayerLevels.hpp"
#include "game/app/tables/SharePriceRules.hpp"
#include "game/app/tables/StockCommission.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/CompanyDetail.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/StockSale.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/stock/CompanyDetailPopup.hpp"
#include "game/view/stock/StockList.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;
using game::StockList;
using game::StockListItem;

// The rival and the house company each have one id per edition. marketPlayer picks the pair by
// language. The rival's row is inserted by the fixture, while the house company is only referred
// to, so its id has to match a company the server already lists for that edition.
constexpr const char* kRivalKo = "3fa1c09be2d4478a9c6b0e51d7f2a836";
constexpr const char* kRivalJa = "8c2e5a1f0b9d47e3a6c1f5b2d8e0a947";
// A second into a price step, well inside a server day.
constexpr int64_t kStart = 1'800'000'030;
constexpr const char* kHouseKo = "a83e1b7d09c24f56b1e0d9a27c4f6e38";
constexpr const char* kHouseJa = "4b8f0d6e2a9c15b73f8e0a2d4c6b9e15";

// Fixture for a market with known numbers. Tests act by tapping named buttons or by dispatching
// the list's own events, then compare the server's database with what the player object, the top
// bar and the popup show. Each test calls marketPlayer first, since the ids, the holdings and the
// logged-in main() come from it.
class CompanyDetailScene : public GameScene {
protected:
    // The clock is pinned before any player is loaded, because the seeded purchases, the rival's
    // sign-in and the price steps are all reckoned from kStart.
    CompanyDetailScene() { useServerClock(kStart); }

    // A player with money and fame beside a rival at level 10 who signed in two days ago and
    // of whose shares 1,995 went today; the player holds two purchases of the rival and one
    // of a house company, and favours the rival.
    void marketPlayer(const std::string& language = "ko") {
        // Both ids are set before returningPlayer runs, since the seeding lambda reads them
        // through its captures. Being void lets this helper use ASSERT macros, but a failed one
        // leaves only this function and the calling test goes on.
        house_ = language == "ja" ? kHouseJa : kHouseKo;
        kRivalId = language == "ja" ? kRivalJa : kRivalKo;
        ASSERT_TRUE(returningPlayer(language, [&](server::Database& db, int64_t account) {
            db.prepare("UPDATE accounts SET money = 5000000, fame = 100 WHERE idx = ?1")
                .bind(1, account)
                .run();
            // The rival's stock_price of 1200 is what trades settle at in the tests that add no
            // price history: buying one share there costs 1200 plus commission.
            db.prepare(
                  "INSERT INTO accounts (edition, gamer_id, password_hash, session_key, "
                  "public_id, company_name, ceo_name, app_type, created_at, exp, money, cube, "
                  "fame, ticket, stock_price) VALUES (?1, 'rival1', 'x', 1, ?2, 'Rival Works', "
                  "'Rae', 0, 0, ?3, 0, 0, 0, 0, 1200)")
                .bind(1, language)
                .bind(2, kRivalId)
                .bind(3, game::PlayerLevels::startOf(10))
                .run();
            const int64_t rival = db.lastInsertId();
            db.prepare("INSERT INTO sign_ins VALUES (?1, ?2)")
                .bind(1, rival)
                .bind(2, kStart - 2 * 86400)
                .run();
            // Only the exact word "today" dates a purchase at kStart and so counts it against the
            // day's issue; other text dates it at 0. The parameter "who" lets the rival hold
            // shares too.
            auto hold = [&](int64_t who, const std::string& id, int64_t paid, int64_t amount,
                            const char* when) {
                db.prepare(
                      "INSERT INTO share_holdings (account, board, public_id, bought_price, "
                      "amount, bought_at) VALUES (?1, 0, ?2, ?3, ?4, ?5)")
                    .bind(1, who)
                    .bind(2, id)
                    .bind(3, paid)
                    .bind(4, amount)
                    .bind(5, std::string(when) == "today" ? kStart : 0)
                    .run();
            };
            // The house purchase is put between the rival's two on purpose: the holdings tab must
            // still group by company. The expected order is the rival's total at 0, its purchases
            // at 1 and 2, the house's total at 3 and its purchases from 4.
            hold(account, kRivalId, 2000, 2, "long ago");
            hold(account, house_, 4200, 1, "long ago");
            hold(account, kRivalId, 3000, 3, "long ago");
            // Someone else's purchases today leave 5 of the rival's 2,000.
            hold(rival, kRivalId, 0, 1995, "today");
            db.prepare("INSERT INTO share_favorites VALUES (?1, 0, ?2)")
                .bind(1, account)
                .bind(2, kRivalId)
                .run();
        }));
        // The load's salary report and mailbox check have their answers.
        ASSERT_TRUE(runUntil([] { return game::Root::netManager->pendingRequestCount() == 0; }));
        harness().frame();
    }
    // Returns copies of the list's rows, so a saved result stays usable after a redraw replaces
    // the window. It is empty when there is no window or no list yet, and entries of another type
    // are skipped, as the pointer form of any_cast gives null for them.
    std::vector<StockListItem> rows() {
        std::vector<StockListItem> out;
        if (!main()->market->stockWindow || !main()->market->stockWindow->list()) return out;
        for (const auto& item : main()->market->stockWindow->list()->list().dataProvider())
            if (const auto* row = std::any_cast<StockListItem>(&item)) out.push_back(*row);
        return out;
    }
    // Waits for the wait display to go, not for the network: a request sent without that display,
    // such as a confirmed sale of suspended shares, is still out when this returns true.
    bool idle() {
        return runUntil([&] { return !busy(); });
    }
    // False if the button can't be tapped, in which case nothing is waited for. A tab drawn from
    // the cache is idle at once, so the same call serves both cases.
    bool openTab(const std::string& button) { return harness().tap(button) && idle(); }
    // A tap on the company's name in the list.
    game::CompanyDetailPopup* openDetail(const std::string& uid) {
        // Sends the event a tapped name would cause, so the window and its list must already be
        // drawn. Which popup opens depends on the tab: 0 for the market, 1 for the favourites, 2
        // for the holdings.
        main()->market->stockWindow->list()->dispatchEventWith(StockList::COMPANY_DETAIL, true,
                                                               uid);
        Main& m = *main();
        // Returns the first open variant in the order 0, 1, 2, or null when none opened. A variant
        // left open on a lower number would hide the new one, so tests close the detail before
        // opening it on another tab.
        return m.market->companyDetail->popup(0)   ? m.market->companyDetail->popup(0)
               : m.market->companyDetail->popup(1) ? m.market->companyDetail->popup(1)
                                                   : m.market->companyDetail->popup(2);
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
    int64_t serverMoney() {
        return serverValue("SELECT money FROM accounts WHERE gamer_id = 'returner1'");
    }
    // The device's own idea of the balance, kept as text. An unset balance reads as -1, which
    // can't be mistaken for a real balance of zero.
    int64_t shownMoney() { return std::stoll(main()->player->money.value_or("-1")); }
    // The commission the market shows and charges on a trade of `amount` (3 % on a weekday
    // morning, as the scene's clock stands).
    static int64_t fee(int64_t amount) { return game::StockCommission::of(amount, kStart); }
    void closeAlerts() { main()->dialogs.removeAlert(); }
    void showsTheThreeVariants(const std::string& language);

    std::string house_;
    // A member in spite of its constant-like name: marketPlayer replaces it with the Japanese
    // rival's id for "ja", so SQL and assertions must use this and not kRivalKo.
    std::string kRivalId = kRivalKo;
};

// The three variants in an edition, with their screenshots.
void CompanyDetailScene::showsTheThreeVariants(const std::string& language) {
    {
        marketPlayer(language);
        Main& m = *main();
        const auto& text = game::Root::SYS_TXT;
        // The rival's last nine prices: 300 now, 100 in the eight steps before.
        {
            // Opens the running server's database directly. The block closes this connection
            // before the market is asked for, and the prices must be in before the tab opens,
            // since the market list is cached within a price step.
            server::Database db((dataFolder_ / "server.db").string());
            // Prices are stored by step number, so counting back from the current step gives nine
            // consecutive rows, with back == 0 as the price now. These rows override the rival's
            // stock_price of 1200, hence 300 in the title figures.
            const int64_t step = game::SharePriceRules::periodOf(kStart);
            for (int64_t back = 0; back < 9; ++back)
                db.prepare("INSERT INTO share_prices VALUES (?1, ?2, ?3)")
                    .bind(1, kRivalId)
                    .bind(2, step - back)
                    .bind(3, back == 0 ? 300 : 100)
                    .run();
        }
        ASSERT_TRUE(openTab("stockBtn"));
        game::CompanyDetailPopup* detail = openDetail(kRivalId);
        ASSERT_NE(detail, nullptr);
        ASSERT_EQ(detail, m.market->companyDetail->popup(0)) << "the market's variant";
        EXPECT_TRUE(m.market->companyDetail->isOpen());
        EXPECT_TRUE(Main::isWindowOpen());
        EXPECT_EQ(detail->titleText().text(), "Rival Works");
        // The rise is 300 - 100 = 200, and the percentage is taken of the current price: 200 / 300
        // = 66.67 %.
        EXPECT_EQ(detail->priceText().text(), "300(▲200 | +66.67%)");
        EXPECT_EQ(detail->priceText().color(), game::CompanyDetailFigures::RISE_COLOR);
        EXPECT_EQ(detail->soldAmountText().text(), text["STOCK_REMAIN_NUM_TODAY"] + "5");
        // The average of the nine prices is (300 + 8 * 100) / 9 = 122.2, shown as 122, and the
        // base line's 61 is half of that.
        EXPECT_EQ(detail->avgText().text(), "122");
        EXPECT_EQ(detail->zeroText().text(), "61");
        EXPECT_EQ(detail->barHeight(0), 200);
        EXPECT_NEAR(detail->barHeight(8), 63.9, 0.1);
        // The rival's last sign-in was seeded two days before kStart. The text is already filled
        // in here but stays hidden until the info button has been paid for.
        EXPECT_EQ(detail->loginInfoText().text(), text["LAST_ATTEND_TERM_2"]);
        EXPECT_FALSE(detail->loginInfoText().visible());
        ASSERT_TRUE(harness().tap("infoBtn"));
        ASSERT_TRUE(idle());
        EXPECT_TRUE(detail->loginInfoText().visible());
        EXPECT_TRUE(detail->registeredFavoriteButton().visible()) << "the rival is a favourite";
        EXPECT_FALSE(detail->defaultFavoriteButton().visible());
        screenshot("stock_detail_all_" + language + ".png");
        // Another tab's closer leaves it; its own takes it down whole.
        m.market->closeDetailFavoriteStockInfo();
        // Each tab has its own closer that acts on its own variant only, so with variant 0 open
        // the other two must do nothing.
        m.market->closeDetailOwnStockInfo();
        EXPECT_TRUE(m.market->companyDetail->isOpen());
        ASSERT_TRUE(harness().tap("closeBtnOnStock"));
        EXPECT_EQ(m.market->companyDetail->popup(0), nullptr);
        EXPECT_FALSE(m.market->companyDetail->isOpen());
        EXPECT_FALSE(Main::isWindowOpen());
        EXPECT_EQ(harness().find("companyDetail"), nullptr);

        // The house company has no favourite mark on the market.
        detail = openDetail(house_);
        ASSERT_NE(detail, nullptr);
        EXPECT_TRUE(detail->defaultFavoriteButton().visible());
        EXPECT_FALSE(detail->registeredFavoriteButton().visible());
        m.market->closeDetailStockInfo();

        ASSERT_TRUE(openTab("stockFavoriteTab"));
        detail = openDetail(kRivalId);
        ASSERT_EQ(detail, m.market->companyDetail->popup(1));
        EXPECT_TRUE(detail->registeredFavoriteButton().visible());
        screenshot("stock_detail_favorite_" + language + ".png");
        m.market->closeDetailFavoriteStockInfo();

        ASSERT_TRUE(openTab("stockOwnTab"));
        detail = openDetail(house_);
        ASSERT_EQ(detail, m.market->companyDetail->popup(2));
        screenshot("stock_detail_own_" + language + ".png");
        m.market->closeDetailOwnStockInfo();
        EXPECT_FALSE(Main::isWindowOpen());
    }
}

TEST_F(CompanyDetailScene, TheThreeVariantsShowTheCompanyAndCloseWhole) {
    showsTheThreeVariants("ko");
}

TEST_F(CompanyDetailScene, TheThreeVariantsInTheJapaneseEdition) {
    showsTheThreeVariants("ja");
}

TEST_F(CompanyDetailScene, TheDayIssueRefusesOnTheDeviceAndTheServersRefusalsShowTheirMessage) {
    marketPlayer();
    Main& m = *main();
    const auto& text = game::Root::SYS_TXT;
    ASSERT_TRUE(openTab("stockBtn"));
    game::CompanyDetailPopup* detail = openDetail(kRivalId);
    ASSERT_NE(detail, nullptr);
    // Five left: ten are refused here and nothing goes out.
    ASSERT_TRUE(harness().tap("buy10StockBtn"));
    EXPECT_FALSE(busy());
    EXPECT_EQ(game::Root::netManager->pendingRequestCount(), 0u);
    EXPECT_TRUE(showsText(text["ALERT_ALREADY_ALL_STOCK_SELL"]));
    closeAlerts();
    // One is sent and bought at the server's price.
    const int64_t before = serverMoney();
    ASSERT_TRUE(harness().tap("buyStockBtn"));
    EXPECT_TRUE(busy());
    ASSERT_TRUE(idle());
    EXPECT_TRUE(showsText(text["ALERT_BUY_STOCK_COMP"]));
    // The buyer pays the commission on top: 1200 + 36 = 1,236 leaves the balance. The starting
    // balance is read beforehand instead of assuming the seeded 5,000,000.
    EXPECT_EQ(serverMoney(), before - 1200 - fee(1200));
    EXPECT_EQ(fee(1200), 36);
    EXPECT_EQ(shownMoney(), serverMoney());
    EXPECT_EQ(m.topBar.moneyNumText->text(), game::NumberFormat::style1(serverMoney()));
    EXPECT_TRUE(showsText(text["STOCK_COMMISION"] + ":3%"));
    EXPECT_EQ(detail->soldAmountText().text(), text["STOCK_REMAIN_NUM_TODAY"] + "4");
    closeAlerts();
    // The market's cache keeps the new count for the next drawing.
    m.market->closeDetailStockInfo();
    // Leaving for another tab and coming back forces a new drawing of the market. Without this
    // detour the count of 4 could come from the popup alone and prove nothing about the cache.
    ASSERT_TRUE(openTab("stockFavoriteTab"));
    ASSERT_TRUE(harness().tap("stockAllTab"));
    EXPECT_FALSE(busy()) << "drawn from the cache";
    detail = openDetail(kRivalId);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->soldAmountText().text(), text["STOCK_REMAIN_NUM_TODAY"] + "4");
    m.market->closeDetailStockInfo();

    // A suspended house company: the server's code 3 and its message, nothing bought.
    {
        server::Database db((dataFolder_ / "server.db").string());
        db.prepare("UPDATE house_companies SET trade_stop = 1 WHERE public_id = ?1")
            .bind(1, house_)
            .run();
    }
    const int64_t beforeRefusal = serverMoney();
    detail = openDetail(house_);
    ASSERT_TRUE(harness().tap("buy50StockBtn"));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(showsText(text["ALERT_CANT_BUY_STOP_STOCK"]));
    EXPECT_EQ(serverMoney(), beforeRefusal);
    closeAlerts();
    // No money left: code 2.
    {
        server::Database db((dataFolder_ / "server.db").string());
        // The suspension is lifted first, or its refusal could hide the one for money. Only the
        // server's balance is emptied; the device still believes it can pay, so the request goes
        // out and the server is the one to refuse.
        db.prepare("UPDATE house_companies SET trade_stop = 0").run();
        db.prepare("UPDATE accounts SET money = 0 WHERE gamer_id = 'returner1'").run();
    }
    // The house company's detail is still open from the suspended purchase, as closing the alert
    // leaves it up.
    ASSERT_TRUE(harness().tap("buyStockBtn"));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(showsText(text["ALERT_NOT_ENOUGH_MONEY"]));
    closeAlerts();
    m.market->closeDetailStockInfo();
    EXPECT_FALSE(Main::isWindowOpen());
}

TEST_F(CompanyDetailScene, FavouritesAndTheAttendanceAnswerByTheirCodes) {
    marketPlayer();
    Main& m = *main();
    const auto& text = game::Root::SYS_TXT;
    ASSERT_TRUE(openTab("stockBtn"));
    game::CompanyDetailPopup* detail = openDetail(house_);
    ASSERT_TRUE(harness().tap("defaultFavoriteRegBtn"));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(showsText(text["ALERT_FAVOR_STOCK_ADD"]));
    EXPECT_TRUE(detail->registeredFavoriteButton().visible());
    closeAlerts();
    // On the market the registered icon only says so.
    ASSERT_TRUE(harness().tap("favoriteRegBtn"));
    EXPECT_FALSE(busy());
    EXPECT_TRUE(showsText(text["ALERT_ALREADY_FAVOR_STOCK"]));
    closeAlerts();
    // Reopened from the same drawing it shows the default icon; a second register is the
    // server's code 2.
    m.market->closeDetailStockInfo();
    detail = openDetail(house_);
    EXPECT_TRUE(detail->defaultFavoriteButton().visible());
    ASSERT_TRUE(harness().tap("defaultFavoriteRegBtn"));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(showsText(text["ALERT_ALREADY_FAVOR_STOCK"]));
    closeAlerts();

    // The attendance costs fame once; the text shows and the top bar follows.
    ASSERT_TRUE(harness().tap("infoBtn"));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(detail->loginInfoText().visible());
    EXPECT_FALSE(detail->infoButton().visible());
    // The seeded fame of 100 less 10 for the look at the attendance.
    EXPECT_EQ(m.player->fame.value_or(""), "90");
    EXPECT_EQ(m.topBar.fameNumText->text(), "90");
    EXPECT_EQ(detail->loginInfoText().text(), text["LAST_ATTEND_TERM_4"])
        << "no one signs in for a house company";
    m.market->closeDetailStockInfo();
    // A reveal does not carry over.
    detail = openDetail(house_);
    EXPECT_FALSE(detail->loginInfoText().visible());
    m.market->closeDetailStockInfo();

    // Removing from the favourites' variant redraws that tab without the company.
    ASSERT_TRUE(openTab("stockFavoriteTab"));
    // The rival was seeded as a favourite and the house company was registered above, both on the
    // normal board.
    ASSERT_EQ(rows().size(), 2u);
    openDetail(kRivalId);
    ASSERT_TRUE(harness().tap("favoriteRegBtn"));
    ASSERT_TRUE(idle());
    EXPECT_TRUE(showsText(text["ALERT_FAVOR_STOCK_REMOVE"]));
    EXPECT_EQ(m.market->companyDetail->popup(1), nullptr);
    EXPECT_EQ(m.market->stockWindow->tab(), 1);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].uid, house_);
}

TEST_F(CompanyDetailScene, BoughtSharesShowOnTheHoldingsAndSellOneByOneOrAllForTheServersPrice) {
    marketPlayer();
    Main& m = *main();
    ASSERT_TRUE(openTab("stockBtn"));
    const int64_t start = serverMoney();
    openDetail(house_);
    // Its first price, as the clock stands still within the step.
    const int64_t price = 4200;
    EXPECT_EQ(main()->market->companyDetail->popup(0)->priceText().text(), "4,200(▲0 | +0.00%)");
    ASSERT_TRUE(harness().tap("buy10StockBtn"));
    ASSERT_TRUE(idle());
    // Ten shares come to 42,000, and 3 % commission adds 1,260, so 43,260 is paid.
    EXPECT_EQ(serverMoney(), start - 10 * price - fee(10 * price));
    closeAlerts();
    m.market->closeDetailStockInfo();

    // From the holdings tab a purchase reopens the detail over the fresh holdings.
    ASSERT_TRUE(openTab("stockOwnTab"));
    auto own = rows();
    ASSERT_EQ(own.size(), 6u) << "the rival's total and two, the house's total and two";
    EXPECT_EQ(own[3].uid, house_);
    EXPECT_EQ(own[3].boughtAmount, "11");
    openDetail(house_);
    ASSERT_TRUE(harness().tap("buyStockBtn"));
    ASSERT_TRUE(idle());
    ASSERT_NE(m.market->companyDetail->popup(2), nullptr) << "opened again";
    EXPECT_EQ(rows()[3].boughtAmount, "12");
    closeAlerts();
    m.market->closeDetailOwnStockInfo();

    // One purchase of the house company sold: the balance moves by the server's proceeds.
    const int64_t beforeSale = serverMoney();
    // Read again because the last purchase redrew the holdings. Row 4 is the house company's first
    // purchase row and holds a single share, so its sale takes the total from 12 to 11.
    own = rows();
    m.market->stockWindow->list()->dispatchEventWith(StockList::SELL_EACH, true, own[4]);
    EXPECT_TRUE(busy());
    ASSERT_TRUE(idle());
    // On a sale the commission comes out of the proceeds: 4200 - 126 = 4,074 is credited.
    EXPECT_EQ(serverMoney(), beforeSale + price - fee(price));
    EXPECT_EQ(shownMoney(), serverMoney());
    EXPECT_EQ(rows()[3].boughtAmount, "11");

    // All of the rival at once.
    const int64_t beforeAll = serverMoney();
    m.market->stockWindow->list()->dispatchEventWith(StockList::SELL_ALL, true, rows()[0]);
    ASSERT_TRUE(idle());
    // Both purchases go together, 2 + 3 = 5 shares at the current 1200. That is 6,000 less 180, or
    // 5,820; the prices once paid, 2000 and 3000, play no part.
    EXPECT_EQ(serverMoney(), beforeAll + 5 * 1200 - fee(5 * 1200));
    EXPECT_EQ(shownMoney(), serverMoney());
    EXPECT_EQ(m.topBar.moneyNumText->text(), game::NumberFormat::style1(serverMoney()));
    own = rows();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0].uid, house_);
    // The account must be part of the query, since the rival itself still holds the 1,995 shares
    // seeded for today.
    EXPECT_EQ(serverValue("SELECT COUNT(*) FROM share_holdings WHERE public_id = '" + kRivalId +
                          "' AND account = (SELECT idx FROM accounts WHERE gamer_id = "
                          "'returner1')"),
              0);
}

TEST_F(CompanyDetailScene, ASuspendedHoldingAsksFirstAndASecondTapWhileItsSaleIsOutSendsNothing) {
    marketPlayer();
    Main& m = *main();
    {
        server::Database db((dataFolder_ / "server.db").string());
        // Marked before the tabs are opened, so that the rows already carry the mark the sell
        // control looks at.
        db.prepare("UPDATE house_companies SET trash = 1 WHERE public_id = ?1")
            .bind(1, house_)
            .run();
    }
    ASSERT_TRUE(openTab("stockBtn"));
    ASSERT_TRUE(openTab("stockOwnTab"));
    const auto own = rows();
    ASSERT_EQ(own[3].trash, "1");
    const int64_t before = serverMoney();
    m.market->stockWindow->list()->dispatchEventWith(StockList::SELL_EACH, true, own[4]);
    ASSERT_TRUE(showsText(game::Root::SYS_TXT["ALERT_Q_SELL_SUSPENDED_COM"]));
    EXPECT_EQ(game::Root::netManager->pendingRequestCount(), 0u) << "nothing before Yes";
    ASSERT_TRUE(harness().tap("yesBtn"));
    EXPECT_FALSE(busy()) << "Yes sends without the wait";
    EXPECT_EQ(game::Root::netManager->pendingRequestCount(), 1u);
    // The player taps again at once: no question, no second sale.
    m.market->stockWindow->list()->dispatchEventWith(StockList::SELL_EACH, true, own[4]);
    m.market->stockWindow->list()->dispatchEventWith(StockList::SELL_ALL, true, own[3]);
    EXPECT_FALSE(Main::isWindowOpen());
    EXPECT_EQ(game::Root::netManager->pendingRequestCount(), 1u);
    // This sale shows no wait, so idle() would return at once. The test watches isOut() first and
    // then lets the redrawn holdings finish loading.
    ASSERT_TRUE(runUntil([&] { return !m.market->stockSale->isOut(); }));
    ASSERT_TRUE(idle());
    EXPECT_EQ(serverMoney(), before) << "a delisted company's shares go for nothing";
    EXPECT_EQ(rows().size(), 3u) << "only the rival's holdings are left";
    // The next sale goes out again.
    m.market->stockWindow->list()->dispatchEventWith(StockList::SELL_EACH, true, rows()[1]);
    // An ordinary company's sale does show the wait, and its going out proves the earlier sale
    // released the control.
    EXPECT_TRUE(busy());
    ASSERT_TRUE(idle());
}

// The detail and the sales outlive the market's drawing: a price step's redraw while a purchase
// or a sale is out still lets its answer reach the player.
TEST_F(CompanyDetailScene, AnAnswerAfterThePriceStepsRedrawStillReachesThePlayer) {
    marketPlayer();
    Main& m = *main();
    const auto& text = game::Root::SYS_TXT;
    ASSERT_TRUE(openTab("stockBtn"));
    ASSERT_NE(openDetail(kRivalId), nullptr);
    const int64_t before = serverMoney();
    ASSERT_TRUE(harness().tap("buyStockBtn"));
    // The redraw comes while the purchase is still unanswered and takes the popup down. The alert
    // and the new balance must therefore not depend on the popup that sent the request.
    m.market->redrawStockWindowForNewPrices();
    EXPECT_FALSE(m.market->companyDetail->isOpen());
    ASSERT_TRUE(idle());
    EXPECT_TRUE(showsText(text["ALERT_BUY_STOCK_COMP"]));
    EXPECT_EQ(serverMoney(), before - 1200 - fee(1200));
    EXPECT_EQ(shownMoney(), serverMoney());
    closeAlerts();

    ASSERT_TRUE(openTab("stockOwnTab"));
    const int64_t beforeSale = serverMoney();
    m.market->stockWindow->list()->dispatchEventWith(StockList::SELL_EACH, true, rows()[1]);
    m.market->redrawStockWindowForNewPrices();
    ASSERT_TRUE(idle());
    EXPECT_FALSE(m.market->stockSale->isOut());
    EXPECT_GT(serverMoney(), beforeSale);
    EXPECT_EQ(shownMoney(), serverMoney());
}

TEST_F(CompanyDetailScene, ASaleWithNoAnswerTakesTheWaitDownAndFreesTheSellControl) {
    marketPlayer();
    Main& m = *main();
    ASSERT_TRUE(openTab("stockBtn"));
    ASSERT_TRUE(openTab("stockOwnTab"));
    const auto own = rows();
    // The rows are saved before the server goes, so the sale has a valid purchase to send and a
    // list size to compare with afterwards.
    server_.reset();  // the game server is gone
    m.market->stockWindow->list()->dispatchEventWith(StockList::SELL_EACH, true, own[1]);
    EXPECT_TRUE(m.market->stockSale->isOut());
    ASSERT_TRUE(runUntil([&] { return !busy(); }, 3000));
    EXPECT_FALSE(m.market->stockSale->isOut());
    EXPECT_EQ(rows().size(), own.size()) << "the list stays as it was";
}

TEST_F(CompanyDetailScene, TheEventMarketsDetailKeepsItsOwnFavouritesAndClosesWithTheEvent) {
    marketPlayer();
    Main& m = *main();
    ASSERT_TRUE(openTab("stockBtn"));
    // An hour ahead of the game's clock keeps the event open. Drawing with true then selects the
    // event's market, which has its own board in the database.
    m.tradingEvent.simulationEventClosingTime3 = game::Session::timeStampFromServer + 3600;
    m.market->removeStockWindow();
    m.market->drawStockWindow(0, true);
    ASSERT_TRUE(idle());
    m.dialogs.removeAlert();
    m.market->closeDetailStockInfo();
    ASSERT_NE(openDetail(house_), nullptr);
    ASSERT_TRUE(harness().tap("defaultFavoriteRegBtn"));
    ASSERT_TRUE(idle());
    // Filtering by company is enough, because the only seeded favourite is the rival, on board 0;
    // the row found is the one just registered.
    EXPECT_EQ(serverValue("SELECT board FROM share_favorites WHERE public_id = '" + house_ + "'"),
              1)
        << "on the event's board";
    m.dialogs.removeAlert();
    m.market->closeDetailStockInfo();

    // The event ends under a list that is still drawn. Opening a detail must check the closing
    // time again, so no popup appears and the player gets the alert instead.
    m.tradingEvent.simulationEventClosingTime3 = game::Session::timeStampFromServer - 1;
    EXPECT_EQ(openDetail(house_), nullptr);
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["ALERT_END_EVENT"]));
    EXPECT_FALSE(m.market->companyDetail->isOpen());
}

}  // namespace
}  // namespace scene
