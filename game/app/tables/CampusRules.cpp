/*
 * Computes campus prices, durations and rewards from a building's table texts, its grade and the
 * server time. Texts such as "money52000" are split into a kind, by first letter, and a number, by
 * getPriceNumberType(); NaN marks a text that is no single number, and the methods that return
 * amounts turn it into 0. Grade factors are then applied and the results cut to whole numbers.
 * Nothing is stored between calls, so equal inputs give equal results.
 */
#include "game/app/tables/CampusRules.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace game {

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

template <size_t N>
bool contains(const std::array<int32_t, N>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An out-of-range grade reads the nearest end of the table: -1 uses entry 0 and 7 uses entry 4.
double factorAt(const std::array<double, CampusRules::MAX_GRADE + 1>& table, int32_t grade) {
    return table[static_cast<size_t>(std::clamp(grade, 0, CampusRules::MAX_GRADE))];
}

// A real as a stored 32-bit whole number: cut toward zero, held at the ends of the range.
int32_t truncatedInt32(double value) {
    // NaN passes through clamp unchanged, and casting it to an integer is undefined, so it is
    // caught first.
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(
        std::clamp(std::trunc(value), static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// The three money values of a three-valued reward, lowest first; none for any other text.
std::optional<std::array<double, 3>> threeValues(std::string_view reward) {
    // Each turn reads up to the next comma and cuts that part off: "money100,money200,money300"
    // gives 100, 200 and 300. A single value such as "money600" ends the loop with a count of 1,
    // which gives none.
    std::array<double, 3> values{};
    size_t count = 0;
    while (count < values.size()) {
        const size_t comma = reward.find(',');
        values[count++] = CampusRules::getPriceNumberType(reward.substr(0, comma));
        if (comma == std::string_view::npos) break;
        reward.remove_prefix(comma + 1);
    }
    const bool whole =
        count == values.size() && reward.find(',') == std::string_view::npos &&
        std::none_of(values.begin(), values.end(), [](double v) { return std::isnan(v); });
    if (!whole) return std::nullopt;
    return values;
}

int32_t scaled(double amount, int32_t grade) {
    // Fractions are dropped after the factor is applied: 18 at grade 1 is 19.8 and pays 19.
    return truncatedInt32(std::floor(amount * factorAt(CampusRules::RATIO_REWARD_UPGRADE, grade)));
}

// The money base of upgrades and demolition: the money price, or the cube price's `r_price`.
double moneyBase(const CampusBuilding& building) {
    // A fame price also falls back on `r_price`. An empty `r_price` is NaN and counts as 0 below.
    const double base = CampusRules::priceKind(building.price) == CampusRules::PriceKind::Money
                            ? CampusRules::getPriceNumberType(building.price)
                            : CampusRules::getPriceNumberType(building.r_price);
    return std::isnan(base) ? 0 : base;
}

}  // namespace

bool CampusRules::takesKind(int32_t areaId, int32_t kind) {
    switch (kind) {
        case BUILDING:
        case ETC:
            return contains(BUILDING_ETC_AREA, areaId);
        case LANDMARK:
            return contains(LANDMARK_AREA, areaId);
        default:
            return false;
    }
}

std::optional<int32_t> CampusRules::oldHouseOf(int32_t areaId) {
    const auto it = std::find(defaultDestructibleBuildingsArea.begin(),
                              defaultDestructibleBuildingsArea.end(), areaId);
    if (it == defaultDestructibleBuildingsArea.end()) return std::nullopt;
    // The place in the list decides the type: plot 12 is at index 2 and holds house 402.
    // Reordering the list would change which house stands where.
    return FIRST_OLD_HOUSE + static_cast<int32_t>(it - defaultDestructibleBuildingsArea.begin());
}

double CampusRules::getPriceNumberType(std::string_view strPrice) {
    std::string digits;
    for (char c : strPrice)
        if (c < 'a' || c > 'z') digits += c;
    double number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // The number must use up all that is left once the lowercase letters are gone. In a
    // three-valued reward reading stops at the first comma, so the result is NaN, and rewardSpan()
    // relies on trying threeValues() first.
    if (digits.empty() || error != std::errc() || stop != end) return kNotANumber;
    return number;
}

CampusRules::PriceKind CampusRules::priceKind(std::string_view strPrice) {
    if (strPrice.starts_with('f')) return PriceKind::Fame;
    if (strPrice.starts_with('c')) return PriceKind::Cube;
    return PriceKind::Money;
}

CampusRules::RewardKind CampusRules::rewardKind(std::string_view strReward) {
    if (strReward.starts_with('f')) return RewardKind::Fame;
    if (strReward.starts_with('e')) return RewardKind::Exp;
    return RewardKind::Money;
}

int32_t CampusRules::changeConstructPrice(double buildingPrice, int64_t servertimeStamp) {
    // The cosine makes the swing run from -100 to 100, and dividing by 500 turns that into a fifth
    // of the price either way: 52000 at stamp 0 has a swing of 100 and costs 62400. A full cycle
    // takes about 62832 units of the stamp.
    const double swing = std::cos(static_cast<double>(servertimeStamp) * 0.0001) * 100;
    return truncatedInt32(buildingPrice + buildingPrice * swing / 500);
}

CampusRules::Price CampusRules::constructPrice(const CampusBuilding& building, int64_t priceStamp) {
    const double number = getPriceNumberType(building.price);
    Price price{priceKind(building.price), 0};
    // An unreadable price keeps its kind but costs 0.
    if (std::isnan(number)) return price;
    price.amount = price.kind == PriceKind::Money ? changeConstructPrice(number, priceStamp)
                                                  : static_cast<int64_t>(number);
    return price;
}

std::optional<int64_t> CampusRules::upgradePrice(const CampusBuilding& building, int32_t grade) {
    if (kindOf(building.btype) != BUILDING || grade < 0 || grade >= MAX_GRADE) return std::nullopt;
    // The check above keeps grade + 1 within the table. From grade 0 a base of 52000 is multiplied
    // by entry 1, 0.1, and costs 5200.
    return static_cast<int64_t>(moneyBase(building) *
                                RATIO_PRICE_UPGRADE[static_cast<size_t>(grade + 1)]);
}

int64_t CampusRules::demolitionPrice(const CampusBuilding& building) {
    if (kindOf(building.btype) == ETC) return 0;
    return static_cast<int64_t>(std::floor(moneyBase(building) * RATIO_DEMOLITION));
}

int32_t CampusRules::constructionDuration(const CampusBuilding& building, int32_t grade) {
    if (kindOf(building.btype) != BUILDING) return building.requireTime;
    // A general building of 600 seconds takes 780 at grade 2; other kinds returned above with
    // their table time, whatever the grade.
    return truncatedInt32(std::floor(building.requireTime * factorAt(RATIO_TIME_UPGRADE, grade)));
}

int64_t CampusRules::remainingTime(int32_t duration, int64_t startTime, int64_t now) {
    return duration - (now - startTime);
}

int32_t CampusRules::rewardBonusPercent(int32_t grade) {
    // The cast cuts, so it depends on rounding errors falling upward: 1.1 gives slightly more than
    // 10. A factor such as 1.15 would come out just under 15 and read as 14.
    return static_cast<int32_t>((factorAt(RATIO_REWARD_UPGRADE, grade) - 1) * 100);
}

CampusRules::RewardSpan CampusRules::rewardSpan(std::string_view reward, int32_t grade) {
    RewardSpan span{rewardKind(reward), 0, 0};
    if (const auto three = threeValues(reward)) {
        span.low = scaled((*three)[0], grade);
        // The ends are taken by position, not compared, so the table must list the values lowest
        // first. "money100,money200,money300" at grade 2 spans 130 to 390.
        span.high = scaled((*three)[2], grade);
        return span;
    }
    const double number = getPriceNumberType(reward);
    span.low = span.high = std::isnan(number) ? 0 : scaled(number, grade);
    return span;
}

int32_t CampusRules::periodReward(std::string_view reward, int32_t grade, int32_t roll) {
    const auto three = threeValues(reward);
    if (!three) return rewardSpan(reward, grade).low;
    // The largest value has 10 chances in 100, the middle one 30 and the smallest 60. With the
    // same reward at grade 2, a roll of 25 picks 200 and pays 260.
    const size_t picked = roll < 10 ? 2 : roll < 40 ? 1 : 0;
    return scaled((*three)[picked], grade);
}

int32_t CampusRules::rollOf(double random) {
    // 0.257 gives 25. The clamp keeps an input of exactly 1 at 99 instead of 100.
    return std::clamp(static_cast<int32_t>(std::floor(random * 100)), 0, 99);
}

}  // namespace game
