#pragma once
// The windows that stand between the bars, by the ids the window router knows them by.
#include <cstdint>

namespace game::screens {

inline constexpr int32_t HOME_WINDOW = 10;
inline constexpr int32_t OFFICE_CONTROL_WINDOW = 11;
inline constexpr int32_t SELECT_STAFF_WINDOW = 12;
inline constexpr int32_t LOBBY_APPLICANT_WINDOW = 13;
inline constexpr int32_t STAFF_WINDOW = 20;
inline constexpr int32_t BANK_WINDOW = 30;
inline constexpr int32_t STOCK_WINDOW = 40;
inline constexpr int32_t GRID_WINDOW = 50;
inline constexpr int32_t PARKING_WINDOW = 70;
inline constexpr int32_t TRADE_SHOP_WINDOW = 80;
inline constexpr int32_t CAMPUS_WINDOW = 90;

}  // namespace game::screens
