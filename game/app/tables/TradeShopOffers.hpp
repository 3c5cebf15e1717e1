#pragma once
// The trade shop's four event staff, bought with the chips of the trading event. The shop shows
// these rows and greys a row once the player has taken its limit; the local server hires from
// the same rows, so the chips asked, the staff hired, the money paid and the limits are one
// set of figures on both sides.
#include <cstdint>
#include <optional>
#include <span>

namespace game {

struct TradeShopOffer {
    // The code the exchange names, and the staff member it hires (whose picture the row shows).
    int32_t hireCode;
    int32_t staffId;
    int32_t grade;
    int64_t chipCost;
    // The money that comes with the staff member.
    int64_t money;
    // How many one player may take in an event.
    int32_t limitPerPlayer;
    // How many the whole edition's players may take in an event.
    int32_t stock;
};

class TradeShopOffers {
public:
    static constexpr int32_t ROWS = 4;
    // The shop still hires for a day after the event's market has closed.
    static constexpr int64_t OPEN_AFTER_CLOSING = 86400;

    static std::span<const TradeShopOffer> rows();
    // Row 0 to 3; none for any other.
    static std::optional<TradeShopOffer> row(int64_t index);
    // A row's button is greyed once the player's takes reach its limit; what is left in stock
    // does not grey it (the server answers that one).
    static bool isGreyed(int64_t index, int64_t takes);
    // Exchanges are taken while the closing time plus a day is later than `now`.
    static bool isExchangeOpen(int64_t closingTime, int64_t now) {
        return closingTime + OPEN_AFTER_CLOSING > now;
    }
};

}  // namespace game
