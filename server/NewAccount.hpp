#pragma once
// What a company has on the day it is founded.
#include <cstdint>

namespace server {

struct NewAccount {
    static constexpr int64_t kMoney = 3000;
    static constexpr int64_t kCube = 20;
    static constexpr int64_t kFame = 0;
    static constexpr int64_t kTicket = 0;
    static constexpr int64_t kExp = 0;
    static constexpr int64_t kStockPrice = 1000;
    // The founder stands in slot 0 in the CEO's first form, at no desk yet: the first
    // tutorial seats him.
    static constexpr int64_t kCeoStaffId = 1001;
    static constexpr int64_t kCeoRank = 6;
    static constexpr int64_t kCeoFloor = 0;
    static constexpr int64_t kCeoRoom = 0;
    // Bank products start at their first level, none held.
    static constexpr int64_t kBankLevel = 1;
};

}  // namespace server
