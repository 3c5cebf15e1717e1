// The trade shop of the trading event: what is left of each event staff member, the stock's
// total and the player's takes; and the exchange that hires one for chips and pays the money
// that comes with him. The rows, their prices and limits are the shared table's; the server
// counts the takes and the stock of the running event from its own records.
#include <array>

#include "game/app/tables/TradeShopOffers.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"
#include "server/StaffBook.hpp"
#include "server/StaffSlots.hpp"
#include "server/TradingEvent.hpp"

namespace server {

namespace {

using namespace trade_shop_codes;

using game::TradeShopOffers;

using Counts = std::array<int64_t, TradeShopOffers::ROWS>;

// Hires per row in this event: the caller's own, or everyone's of the edition.
Counts hiresOf(Database& db, const Edition& edition, const TradingEvent& event,
               std::optional<int64_t> account) {
    // Zeroed first, because GROUP BY returns no line for an offer nobody has hired: such an offer
    // must read as 0.
    Counts counts{};
    auto st = db.prepare(
        "SELECT offer_row, COUNT(*) FROM trade_shop_hires WHERE edition = ?1 AND "
        "event_closing_time = ?2 AND (?3 IS NULL OR account = ?3) GROUP BY offer_row");
    // Parameter 3 is bound only for a single account. Left unbound it is NULL in SQLite, which
    // makes the account condition true for every record, so one query serves both counts.
    st.bind(1, edition.code()).bind(2, event.closingTime);
    if (account) st.bind(3, *account);
    while (st.step()) {
        const int64_t row = st.integer(0);
        // A recorded row outside the current table is skipped, since it would index past the
        // array.
        if (row >= 0 && row < TradeShopOffers::ROWS)
            counts[static_cast<size_t>(row)] = st.integer(1);
    }
    return counts;
}

// Never negative: with a stock of 10, 7 taken leaves 3, while 10 or 12 taken both leave 0. Callers
// can therefore test for exactly 0.
int64_t left(const game::TradeShopOffer& offer, int64_t taken) {
    return taken < offer.stock ? offer.stock - taken : 0;
}

}  // namespace

Answer GameServer::simulationTradeShopInfo(const Session& s) {
    const auto event = TradingEvent::of(db_, s.edition);
    if (!event) return Answer().set("success", kRefused);
    // Two counts of the same event: everyone's lowers the shared stock, the caller's own is only
    // reported back.
    const Counts everyone = hiresOf(db_, s.edition, *event, std::nullopt);
    const Counts mine = hiresOf(db_, s.edition, *event, s.account);
    Answer answer;
    answer.set("success", kDone);
    for (int32_t row = 0; row < TradeShopOffers::ROWS; ++row) {
        const auto& offer = TradeShopOffers::rows()[static_cast<size_t>(row)];
        // The answer numbers the offers from 1 while the table counts from 0, so row 0 is sent
        // under number 1.
        answer.set("remainEventReward", row + 1, left(offer, everyone[static_cast<size_t>(row)]))
            .set("maxEventReward", row + 1, offer.stock)
            .set("gamerGetReward", row + 1, mine[static_cast<size_t>(row)]);
    }
    return answer;
}

Answer GameServer::simulationEventRecruit(const Session& s) {
    const auto row = s.form.integer("recruit_order");
    const auto offer = row ? TradeShopOffers::row(*row) : std::nullopt;
    // The form must repeat the offer's hire code and chip cost. A missing field is an empty
    // optional, which compares unequal to any number, so it is refused like a wrong one.
    if (!offer || s.form.integer("applicantId") != offer->hireCode ||
        s.form.integer("cost_chip") != offer->chipCost)
        return Answer().set("success", kRefusedClaim);
    const auto event = TradingEvent::of(db_, s.edition);
    if (!event || !TradeShopOffers::isExchangeOpen(event->closingTime, s.now))
        return Answer().set("success", kEventOver);

    const auto index = static_cast<size_t>(*row);
    // The count covers hires already recorded: with a limit of 2, the second hire sees 1 and
    // passes, the third sees 2 and is refused.
    if (hiresOf(db_, s.edition, *event, s.account)[index] >= offer->limitPerPlayer)
        return Answer().set("success", kLimitReached);
    if (left(*offer, hiresOf(db_, s.edition, *event, std::nullopt)[index]) == 0)
        return Answer().set("success", kNoneLeft);
    // The slot is looked up before anything is paid, so a full staff list costs the player no
    // chips.
    StaffSlots slots(db_, s.account);
    const auto slot = slots.firstFree(s.edition);
    if (!slot) return Answer().set("success", kStaffListFull);
    auto wallet = db_.prepare("SELECT chips FROM event_wallets WHERE account = ?1");
    wallet.bind(1, s.account);
    // An account without a wallet row counts as having 0 chips.
    const int64_t chips = wallet.step() ? wallet.integer(0) : 0;
    if (chips < offer->chipCost) return Answer().set("success", kNotEnoughChips);

    // Every refusal has returned by now, so none of them leaves chips spent, money paid or a hire
    // recorded.
    db_.prepare("UPDATE event_wallets SET chips = chips - ?1 WHERE account = ?2")
        .bind(1, offer->chipCost)
        .bind(2, s.account)
        .run();
    // The balance is set as a whole rather than added to, so it is read right here: 500 with an
    // offer of 200 becomes 700.
    AccountBalances::set(db_, s.account, &Balances::money,
                         AccountBalances::of(db_, s.account).money + offer->money);
    // This record is what hiresOf counts, for both the player's limit and the stock. It carries
    // the closing time, so an event closing at another time starts again from zero hires.
    db_.prepare(
           "INSERT INTO trade_shop_hires (account, edition, event_closing_time, offer_row, "
           "hired_at) VALUES (?1, ?2, ?3, ?4, ?5)")
        .bind(1, s.account)
        .bind(2, s.edition.code())
        .bind(3, event->closingTime)
        .bind(4, *row)
        .bind(5, s.now)
        .run();
    slots.hire(*slot, offer->staffId);
    StaffBook::collect(db_, s.account, offer->staffId);
    Answer answer;
    // The chips were read before the update, so the cost comes off here too: 50 with a cost of 20
    // is reported as 30. The money is read again instead.
    answer.set("success", kDone)
        .set("gamerChip", chips - offer->chipCost)
        .set("gamerMoney", accounts_.money(s.account))
        .set("hireApplicantOrder", *slot)
        .set("hireStaffId", offer->staffId);
    StaffBook::addTo(answer, db_, s.account);
    return answer;
}

}  // namespace server
