#pragma once
// The bank's products as the game and its server both read them: a product's row at a level,
// the time its term has left, the share of the term its gauge shows, the extra interest of an
// overdue loan and the cubes that end a deposit or an investment at once. Amounts are whole
// and pass 32 bits, so they are held in 64 bits everywhere.
#include <cstdint>
#include <optional>
#include <string>

#include "game/app/tables/IXmlData.hpp"

namespace game {

class BankRules {
public:
    // Product numbers, as the requests name them.
    static constexpr int32_t LOAN = 1;
    static constexpr int32_t DEPOSIT = 2;
    static constexpr int32_t INVEST = 3;
    static constexpr double GAUGE_WIDTH = 78;
    // A term with less left than this is not worth finishing for cubes.
    static constexpr int64_t FINISH_NOW_FROM = 3;

    // A product's row at a level; `exists` is false, and everything zero, for a level below 1
    // or a product the bank does not offer.
    struct Product {
        bool exists = false;
        // Seconds: the time a loan may run, or until a deposit or investment matures.
        int32_t requiredTime = 0;
        // Lent, or paid in.
        int64_t money = 0;
        // Percent.
        double rate = 0;
        std::string title;
        // To repay, or paid out.
        int64_t result = 0;
    };

    // The highest level each product's table has a row for: 100, 100 and 40.
    static int32_t levelCap(int32_t productNum);
    // A level above the cap reads the last row.
    static Product product(const IXmlData& tables, int32_t productNum, int32_t level);
    // Seconds left of a term that started at `startTime`, by the clock `now`; negative once the
    // term has passed.
    static int64_t remainingTime(int32_t requiredTime, int64_t startTime, int64_t now);
    // The gauge bar's width for the time left: full at the start, never below 0.
    static double gaugeWidth(int64_t remainingTime, int32_t requiredTime);
    // The percent of all the company's income an overdue loan of that level costs, 1 to 50.
    static int32_t overduePercent(int32_t loanLevel);
    // Cubes that end the rest of a term at once; none while less than 3 seconds are left.
    static std::optional<int32_t> finishNowCubes(int64_t remainingTime);
};

}  // namespace game
