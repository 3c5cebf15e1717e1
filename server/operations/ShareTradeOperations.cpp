// Trading on the share market: buying a company's shares at the server's own price within the
// day's issue (in the trading event for chips and a trade ticket), selling a holding (or every
// holding of a company) once, each trade charged the commission its moment's rate asks, the
// favourites, and the fee of a look at an owner's attendance. Holdings and favourites of normal
// play and of the trading event stay apart.
#include <limits>
#include <string>

#include "game/app/tables/PlayerLevels.hpp"
#include "game/app/tables/ShareTradeRules.hpp"
#include "game/app/tables/StockCommission.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"
#include "server/QuestProgress.hpp"
#include "server/ShareMarket.hpp"
#include "server/TradingEvent.hpp"

namespace server {

namespace {

using namespace share_trade_codes;

using Board = ShareMarket::Board;
using game::ShareTradeRules;

// The practice holding the stock tutorial shows; it exists on the device only.
constexpr const char* kTutorialCompany = "tutorialCompanyId1";

Answer refused(int code) {
    return Answer().set("success", code);
}

std::string publicIdOf(Database& db, int64_t account) {
    auto st = db.prepare("SELECT public_id FROM accounts WHERE idx = ?1");
    st.bind(1, account);
    return st.step() ? st.text(0) : "";
}

struct EventWallet {
    int64_t chips = 0;
    int64_t tradeTickets = 0;
};

// An account that never took part holds an empty wallet.
EventWallet walletOf(Database& db, int64_t account) {
    db.prepare("INSERT OR IGNORE INTO event_wallets (account) VALUES (?1)").bind(1, account).run();
    auto st = db.prepare("SELECT chips, trade_tickets FROM event_wallets WHERE account = ?1");
    st.bind(1, account);
    return st.step() ? EventWallet{st.integer(0), st.integer(1)} : EventWallet{};
}

// The event's board trades only while an event runs, up to its closing second.
bool boardTrades(Database& db, const Edition& edition, Board board, int64_t now) {
    if (board == Board::Normal) return true;
    const auto event = TradingEvent::of(db, edition);
    return event && event->takesTrades(now);
}

// A company of the market the account may trade: listed, and not its own.
std::optional<ShareMarket::Company> tradable(Database& db, ShareMarket& market, int64_t account,
                                             const std::string& publicId, Board board) {
    if (publicId == publicIdOf(db, account)) return std::nullopt;
    return market.company(publicId, board);
}

Answer buy(Database& db, const Edition& edition, int64_t account, const Form& form, int64_t now,
           Board board) {
    const int64_t amount = form.integer("buy_amount").value_or(0);
    if (!ShareTradeRules::isBuyAmount(amount)) return refused(kBeyondLimit);
    if (!boardTrades(db, edition, board, now)) return refused(kRefused);
    ShareMarket market(db, edition, now);
    const auto company = tradable(db, market, account, form.text("buy_stock_id"), board);
    if (!company) return refused(kRefused);
    if (company->tradeStop || company->trash) return refused(kSuspended);
    const int64_t daily = ShareTradeRules::dailyShares(game::PlayerLevels::levelOf(company->exp));
    if (company->soldToday + amount > daily) return refused(kBeyondLimit);
    if (company->price > (std::numeric_limits<int64_t>::max)() / 2 / amount) return refused(kShort);
    const int64_t shares = company->price * amount;
    const int64_t commission = game::StockCommission::of(shares, now);
    const int64_t cost = shares + commission;

    Answer answer;
    if (board == Board::Normal) {
        const int64_t money = AccountBalances::of(db, account).money;
        if (money < cost) return refused(kShort);
        AccountBalances::set(db, account, &Balances::money, money - cost);
        answer.set("gamerMoney", money - cost);
    } else {
        // The event pays in chips, and each purchase takes one trade ticket.
        const EventWallet wallet = walletOf(db, account);
        if (wallet.chips < cost) return refused(kShort);
        if (wallet.tradeTickets < 1) return refused(kNoTradeTicket);
        db.prepare(
              "UPDATE event_wallets SET chips = chips - ?1, trade_tickets = trade_tickets - 1 "
              "WHERE account = ?2")
            .bind(1, cost)
            .bind(2, account)
            .run();
        answer.set("gamerChip", wallet.chips - cost).set("tradeTicket", wallet.tradeTickets - 1);
    }
    db.prepare(
          "INSERT INTO share_holdings (account, board, public_id, bought_price, amount, "
          "bought_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .bind(1, account)
        .bind(2, static_cast<int64_t>(board))
        .bind(3, company->publicId)
        .bind(4, cost)
        .bind(5, amount)
        .bind(6, now)
        .run();
    QuestProgress(db, edition, account)
        .countStock({game::QuestRules::STOCK_BUY, company->price, amount});
    return answer.set("success", kDone)
        .set("realStockPrice", company->price)
        .set("commission", commission);
}

// What a sale pays goes to the money in normal play and to the chips in the event.
Answer credit(Database& db, int64_t account, Board board, int64_t proceeds, int64_t commission) {
    Answer answer;
    answer.set("success", kDone).set("sellPrice", proceeds).set("commission", commission);
    if (board == Board::Normal) {
        Balances balances = AccountBalances::of(db, account);
        balances.money += proceeds;
        AccountBalances::store(db, account, balances);
        return answer.set("gamerMoney", balances.money);
    }
    walletOf(db, account);
    db.prepare("UPDATE event_wallets SET chips = chips + ?1 WHERE account = ?2")
        .bind(1, proceeds)
        .bind(2, account)
        .run();
    return answer.set("gamerChip", walletOf(db, account).chips);
}

Answer sell(Database& db, const Edition& edition, int64_t account, const Form& form, int64_t now,
            Board board) {
    const std::string type = form.text("sell_type");
    if (type != "each" && type != "all") return refused(kRefused);
    if (!boardTrades(db, edition, board, now)) return refused(kRefused);
    // The tutorial's sale goes through for nothing, so that the tutorial can go on.
    if (form.text("sell_stock_id") == kTutorialCompany) {
        QuestProgress(db, edition, account).countStock({game::QuestRules::STOCK_SELL, 0});
        return credit(db, account, board, 0, 0);
    }
    ShareMarket market(db, edition, now);
    const auto company = market.company(form.text("sell_stock_id"), board);
    if (!company) return refused(kRefused);

    // Only the caller's own holdings of that company on that board: one by its index, or all.
    const bool each = type == "each";
    const int64_t tradeIdx = form.integer("trade_idx").value_or(0);
    auto held = db.prepare(
        "SELECT COALESCE(SUM(amount), 0), COUNT(*) FROM share_holdings WHERE account = ?1 AND "
        "board = ?2 AND public_id = ?3 AND (?4 = 0 OR trade_idx = ?5)");
    held.bind(1, account)
        .bind(2, static_cast<int64_t>(board))
        .bind(3, company->publicId)
        .bind(4, int64_t{each})
        .bind(5, tradeIdx);
    if (!held.step() || held.integer(1) == 0) return refused(kRefused);
    const int64_t amount = held.integer(0);
    // A suspended or delisted company's shares go for nothing.
    const int64_t value = company->tradeStop || company->trash ? 0 : company->price * amount;
    const int64_t commission = game::StockCommission::of(value, now);
    const int64_t proceeds = value - commission;

    db.prepare(
          "DELETE FROM share_holdings WHERE account = ?1 AND board = ?2 AND public_id = ?3 AND "
          "(?4 = 0 OR trade_idx = ?5)")
        .bind(1, account)
        .bind(2, static_cast<int64_t>(board))
        .bind(3, company->publicId)
        .bind(4, int64_t{each})
        .bind(5, tradeIdx)
        .run();
    QuestProgress(db, edition, account).countStock({game::QuestRules::STOCK_SELL, proceeds});
    return credit(db, account, board, proceeds, commission);
}

Answer registerFavorite(Database& db, const Edition& edition, int64_t account, const Form& form,
                        int64_t now, Board board) {
    ShareMarket market(db, edition, now);
    const auto company = tradable(db, market, account, form.text("favorite_stock_id"), board);
    if (!company) return refused(kRefused);
    if (market.favorites(account, board).count(company->publicId)) return refused(kShort);
    db.prepare("INSERT INTO share_favorites (account, board, public_id) VALUES (?1, ?2, ?3)")
        .bind(1, account)
        .bind(2, static_cast<int64_t>(board))
        .bind(3, company->publicId)
        .run();
    QuestProgress(db, edition, account).countStock({game::QuestRules::STOCK_FAVOURITE});
    return Answer().set("success", kDone);
}

Answer removeFavorite(Database& db, const Edition& edition, int64_t account, const Form& form,
                      int64_t now, Board board) {
    ShareMarket market(db, edition, now);
    const std::string id = form.text("favorite_stock_id");
    if (!market.favorites(account, board).count(id)) return refused(kShort);
    db.prepare("DELETE FROM share_favorites WHERE account = ?1 AND board = ?2 AND public_id = ?3")
        .bind(1, account)
        .bind(2, static_cast<int64_t>(board))
        .bind(3, id)
        .run();
    return Answer().set("success", kDone);
}

}  // namespace

Answer GameServer::buyStockLimit(const Session& s) {
    return buy(db_, s.edition, s.account, s.form, s.now, Board::Normal);
}

Answer GameServer::sellStock(const Session& s) {
    return sell(db_, s.edition, s.account, s.form, s.now, Board::Normal);
}

Answer GameServer::simulationBuyStockLimit(const Session& s) {
    return buy(db_, s.edition, s.account, s.form, s.now, Board::Event);
}

Answer GameServer::simulationSellStock(const Session& s) {
    return sell(db_, s.edition, s.account, s.form, s.now, Board::Event);
}

Answer GameServer::favoriteStockRegister(const Session& s) {
    return registerFavorite(db_, s.edition, s.account, s.form, s.now, Board::Normal);
}

Answer GameServer::favoriteStockRemove(const Session& s) {
    return removeFavorite(db_, s.edition, s.account, s.form, s.now, Board::Normal);
}

Answer GameServer::simulationFavoriteStockRegister(const Session& s) {
    return registerFavorite(db_, s.edition, s.account, s.form, s.now, Board::Event);
}

Answer GameServer::simulationFavoriteStockRemove(const Session& s) {
    return removeFavorite(db_, s.edition, s.account, s.form, s.now, Board::Event);
}

Answer GameServer::consumeFameForLastLogin(const Session& s) {
    // One fee a day, however many owners the player looks at that day.
    const int64_t today = ShareTradeRules::dayOf(s.now);
    auto paid = db_.prepare("SELECT paid_day FROM attendance_looks WHERE account = ?1");
    paid.bind(1, s.account);
    const int64_t fame = AccountBalances::of(db_, s.account).fame;
    if (paid.step() && paid.integer(0) == today)
        return Answer().set("success", kDone).set("gamerFame", fame);
    if (fame < ShareTradeRules::ATTENDANCE_FAME) return refused(kShort);
    AccountBalances::set(db_, s.account, &Balances::fame, fame - ShareTradeRules::ATTENDANCE_FAME);
    db_.prepare("INSERT OR REPLACE INTO attendance_looks (account, paid_day) VALUES (?1, ?2)")
        .bind(1, s.account)
        .bind(2, today)
        .run();
    return Answer().set("success", kDone).set("gamerFame", fame - ShareTradeRules::ATTENDANCE_FAME);
}

}  // namespace server
