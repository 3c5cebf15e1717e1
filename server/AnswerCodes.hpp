#pragma once
// The `success` codes the operations answer with, all of them. The first three mean the same in
// every operation that answers them; the higher ones, and a few that give 0 a meaning of its
// own, belong to one family of operations each, under its name. Each row of the operation table
// names the codes its operation answers, and which of them leave the request undone.
#include <cstdint>
#include <initializer_list>

#include "game/app/tables/CampusRules.hpp"

namespace server {

// Nothing was done: a claim the server's tables and records do not back, or a request it
// cannot carry out.
inline constexpr int kRefused = 0;
inline constexpr int kDone = 1;
// Not enough money, cubes, chips or fame for it.
inline constexpr int kShort = 2;

namespace sign_up_codes {
inline constexpr int kEmptyField = 2;
inline constexpr int kBadCharacters = 3;
inline constexpr int kIdTaken = 4;
inline constexpr int kCompanyTaken = 5;
}  // namespace sign_up_codes

// The player sees one message for all three refusals.
namespace sign_in_codes {
inline constexpr int kEmptyField = 2;
inline constexpr int kWrongIdOrPassword = 3;
inline constexpr int kBadCharacters = 4;
}  // namespace sign_in_codes

namespace quest_codes {
// The quest's events reach the server themselves; a report of one is not needed.
inline constexpr int kCountedByServer = 2;
}  // namespace quest_codes

namespace campus_codes {
inline constexpr int kNoCampus = 2;
// A money price the building had at another moment, no longer the one in effect: nothing is
// charged and the game shows the catalogue again with the price of the answer's time.
inline constexpr int kPriceMoved = game::CampusRules::PRICE_MOVED;
}  // namespace campus_codes

// The lobby's applicants.
namespace hire_codes {
inline constexpr int kStaffListFull = 0;
// An id the staff table has no applicant for, or a price that is not the grade's.
inline constexpr int kRefusedClaim = 3;
}  // namespace hire_codes

// Recruiting: no free slot, then what ran short, then a channel or price the table lacks.
namespace recruit_codes {
inline constexpr int kNoFreeSlot = 0;
inline constexpr int kNotEnoughFame = 2;
inline constexpr int kNotEnoughCubes = 3;
inline constexpr int kNotEnoughTickets = 4;
inline constexpr int kNoSuchChannel = 5;
}  // namespace recruit_codes

// The trade shop.
namespace trade_shop_codes {
inline constexpr int kStaffListFull = 0;
inline constexpr int kNotEnoughChips = 2;
inline constexpr int kNoneLeft = 3;
inline constexpr int kLimitReached = 4;
inline constexpr int kEventOver = 5;
// A row, hire code or chip price that is not the table's.
inline constexpr int kRefusedClaim = 6;
}  // namespace trade_shop_codes

// Share trades; kShort is not enough money, and for a favourite, already one or not one.
namespace share_trade_codes {
inline constexpr int kSuspended = 3;
inline constexpr int kBeyondLimit = 4;
inline constexpr int kNoTradeTicket = 5;
}  // namespace share_trade_codes

namespace vehicle_codes {
inline constexpr int kAlreadyOwned = 3;
}  // namespace vehicle_codes

// The cube stores.
namespace store_codes {
inline constexpr int kNotEnoughCubes = 2;
inline constexpr int kBuyLimitReached = 3;
}  // namespace store_codes

namespace offer_wall_codes {
inline constexpr int kNotCredited = 2;
// The key paid before: the client may tell the player the offer was taken already.
inline constexpr int kPaidBefore = 3;
}  // namespace offer_wall_codes

// The rename right's purchase and the rename.
namespace rename_codes {
inline constexpr int kNotEnoughCubes = 2;
inline constexpr int kNoUsableName = 2;
// A change asked for without a bought right: the client shows nothing for it.
inline constexpr int kNoRight = 3;
inline constexpr int kNameTaken = 5;
}  // namespace rename_codes

namespace promotion_codes {
inline constexpr int kUsedAlready = 2;
inline constexpr int kInvalid = 3;
inline constexpr int kNothingEntered = 4;
}  // namespace promotion_codes

// Some `success` codes, as a row of the operation table names them.
class AnswerCodes {
public:
    constexpr AnswerCodes(std::initializer_list<int> codes) {
        for (const int code : codes) bits_ |= uint32_t{1} << code;
    }
    constexpr bool has(int64_t code) const {
        return code >= 0 && code < 32 && ((bits_ >> code) & 1u) != 0;
    }

private:
    uint32_t bits_ = 0;
};

}  // namespace server
