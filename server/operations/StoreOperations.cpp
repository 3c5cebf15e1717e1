// The cube stores: money for cubes, and during the trading event chips and trade tickets for
// cubes. The request names a row by its amount and price; only a row of the store's own list
// is sold, at its own price. Chips and tickets are sold only while the edition's event is open,
// and the chip limit counts the buys of that event alone.
#include <cstdint>
#include <limits>
#include <span>

#include "game/app/tables/StoreOffers.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"

namespace server {

namespace {

using namespace store_codes;

using game::StoreOffer;
using game::StoreOffers;

std::optional<StoreOffer> askedRow(const Form& form, const char* amountField,
                                   std::span<const StoreOffer> offers) {
    const auto amount = form.integer(amountField);
    const auto cubes = form.integer("required_cube_num");
    if (!amount || !cubes) return std::nullopt;
    return StoreOffers::find(offers, *amount, *cubes);
}

// The account's cubes, when it can pay `price`; none otherwise.
std::optional<int64_t> cubesToPay(Database& db, int64_t account, int64_t price) {
    const int64_t cube = AccountBalances::of(db, account).cube;
    if (cube < price) return std::nullopt;
    return cube;
}

void setCubes(Database& db, int64_t account, int64_t cubes) {
    AccountBalances::set(db, account, &Balances::cube, cubes);
}

// The closing time of the edition's trading event while it is open; the store still sells at
// the closing second itself, as the gauges still open it then.
std::optional<int64_t> openEventClosing(Database& db, const Edition& edition, int64_t now) {
    auto event = db.prepare("SELECT closing_time FROM trading_events WHERE edition = ?1");
    event.bind(1, edition.code());
    if (!event.step() || event.integer(0) < now) return std::nullopt;
    return event.integer(0);
}

struct EventWallet {
    int64_t chips = 0;
    int64_t tradeTickets = 0;
    // Chip buys of the event that closes at `chipBuysEvent`.
    int64_t chipBuys = 0;
    int64_t chipBuysEvent = 0;
};

// The wallet during the event that closes at `eventClosing`: buys of an earlier event no
// longer count.
EventWallet readWallet(Database& db, int64_t account, int64_t eventClosing) {
    db.prepare("INSERT OR IGNORE INTO event_wallets (account) VALUES (?1)").bind(1, account).run();
    auto row = db.prepare(
        "SELECT chips, trade_tickets, chip_buys, chip_buys_event FROM event_wallets "
        "WHERE account = ?1");
    row.bind(1, account);
    EventWallet wallet{0, 0, 0, eventClosing};
    if (!row.step()) return wallet;
    wallet.chips = row.integer(0);
    wallet.tradeTickets = row.integer(1);
    if (row.integer(3) == eventClosing) wallet.chipBuys = row.integer(2);
    return wallet;
}

void writeWallet(Database& db, int64_t account, const EventWallet& wallet) {
    db.prepare(
          "UPDATE event_wallets SET chips = ?1, trade_tickets = ?2, chip_buys = ?3, "
          "chip_buys_event = ?4 WHERE account = ?5")
        .bind(1, wallet.chips)
        .bind(2, wallet.tradeTickets)
        .bind(3, wallet.chipBuys)
        .bind(4, wallet.chipBuysEvent)
        .bind(5, account)
        .run();
}

}  // namespace

Answer GameServer::buyMoneyByCube(const Session& session) {
    const auto row = askedRow(session.form, "money_amount", StoreOffers::money());
    if (!row) return Answer().set("success", kRefused);
    const auto cubes = cubesToPay(db_, session.account, row->cubes);
    if (!cubes) return Answer().set("success", kNotEnoughCubes);
    Balances balances = AccountBalances::of(db_, session.account);
    if (balances.money > std::numeric_limits<int64_t>::max() - row->amount)
        return Answer().set("success", kRefused);
    balances.money += row->amount;
    balances.cube = *cubes - row->cubes;
    AccountBalances::store(db_, session.account, balances);
    return Answer()
        .set("success", kDone)
        .set("gamerMoney", balances.money)
        .set("gamerCube", balances.cube);
}

Answer GameServer::simulationBuyChipByCube(const Session& session) {
    const auto row = askedRow(session.form, "chip_amount", StoreOffers::chips());
    const auto event = openEventClosing(db_, session.edition, session.now);
    if (!row || !event) return Answer().set("success", kRefused);
    EventWallet wallet = readWallet(db_, session.account, *event);
    if (wallet.chipBuys >= StoreOffers::CHIP_BUYS_PER_EVENT)
        return Answer().set("success", kBuyLimitReached).set("chipBuyCount", wallet.chipBuys);
    const auto cubes = cubesToPay(db_, session.account, row->cubes);
    if (!cubes) return Answer().set("success", kNotEnoughCubes);
    wallet.chips += row->amount;
    ++wallet.chipBuys;
    writeWallet(db_, session.account, wallet);
    setCubes(db_, session.account, *cubes - row->cubes);
    return Answer()
        .set("success", kDone)
        .set("gamerChip", wallet.chips)
        .set("gamerCube", *cubes - row->cubes)
        .set("chipBuyCount", wallet.chipBuys);
}

Answer GameServer::simulationBuyTradeTicketByCube(const Session& session) {
    const auto row = askedRow(session.form, "trade_ticket_amount", StoreOffers::tradeTickets());
    const auto event = openEventClosing(db_, session.edition, session.now);
    if (!row || !event) return Answer().set("success", kRefused);
    const auto cubes = cubesToPay(db_, session.account, row->cubes);
    if (!cubes) return Answer().set("success", kNotEnoughCubes);
    EventWallet wallet = readWallet(db_, session.account, *event);
    wallet.tradeTickets += row->amount;
    writeWallet(db_, session.account, wallet);
    setCubes(db_, session.account, *cubes - row->cubes);
    return Answer()
        .set("success", kDone)
        .set("tradeTicket", wallet.tradeTickets)
        .set("gamerCube", *cubes - row->cubes);
}

}  // namespace server
