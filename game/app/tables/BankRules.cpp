/*
 * Looks up the bank's products in the game tables and works out the figures that depend on level
 * and time. product() picks the table by product number and limits the level with levelCap() to
 * reach a row. The other methods are stateless arithmetic; remainingTime() gives the seconds that
 * gaugeWidth() and finishNowCubes() take.
 */
#include "game/app/tables/BankRules.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "game/app/tables/ProjectRules.hpp"

namespace game {

namespace {

const TableDocument* tableOf(const IXmlData& tables, int32_t productNum) {
    switch (productNum) {
        case BankRules::LOAN:
            return &tables.loanXML();
        case BankRules::DEPOSIT:
            return &tables.depositXML();
        case BankRules::INVEST:
            return &tables.investXML();
        default:
            return nullptr;
    }
}

}  // namespace

int32_t BankRules::levelCap(int32_t productNum) {
    switch (productNum) {
        case LOAN:
        case DEPOSIT:
            return 100;
        case INVEST:
            return 40;
        default:
            return 0;
    }
}

BankRules::Product BankRules::product(const IXmlData& tables, int32_t productNum, int32_t level) {
    const TableDocument* table = tableOf(tables, productNum);
    if (!table || level < 1) return {};
    // Levels count from 1 and rows from 0: loan level 120 is held at 100 and reads row 99.
    const TableRow row = table->row(std::min(level, levelCap(productNum)) - 1);
    if (!row.exists()) return {};
    Product p;
    p.exists = true;
    p.requiredTime = row.int32Value("requiredTime");
    p.money = row.int64Value("money");
    // strtod needs a terminated string, hence the copy; a text that is not a number gives 0.
    p.rate = std::strtod(std::string(row.value("rate")).c_str(), nullptr);
    p.title = std::string(row.value("title"));
    p.result = row.int64Value("result");
    return p;
}

int64_t BankRules::remainingTime(int32_t requiredTime, int64_t startTime, int64_t now) {
    return requiredTime - (now - startTime);
}

double BankRules::gaugeWidth(int64_t remainingTime, int32_t requiredTime) {
    if (requiredTime <= 0) return 0;
    return std::max(0.0, static_cast<double>(remainingTime) / requiredTime * GAUGE_WIDTH);
}

int32_t BankRules::overduePercent(int32_t loanLevel) {
    // Half the level, rounded down: level 7 gives 3, while level 1 gives 0 and is raised to 1.
    return std::clamp(loanLevel / 2, 1, 50);
}

std::optional<int32_t> BankRules::finishNowCubes(int64_t remainingTime) {
    if (remainingTime < FINISH_NOW_FROM) return std::nullopt;
    // A rest beyond the 32-bit range is held at its top, so the cast cannot wrap.
    return ProjectRules::cubesForTime(static_cast<int32_t>(
        std::min<int64_t>(remainingTime, std::numeric_limits<int32_t>::max())));
}

}  // namespace game
