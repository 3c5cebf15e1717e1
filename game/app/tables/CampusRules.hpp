#pragma once
// The rules of the campus that the game and its server both apply: the kinds of building and
// the plots that take them, the old houses of a new campus, and every price, duration and
// reward, so that what the catalogue and the popup show is what the server charges and pays.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/app/tables/CampusBuilding.hpp"

namespace game {

class CampusRules {
public:
    // Plot states.
    static constexpr int32_t DEMOLISHED = -1;
    static constexpr int32_t EMPTY_AREA = 0;
    static constexpr int32_t ON_CONSTRUCT = 1;
    static constexpr int32_t COMPLETED_CONSTRUCT = 2;

    // Building kinds: the first digit of a three-digit type.
    static constexpr int32_t BUILDING = 1;
    static constexpr int32_t LANDMARK = 2;
    static constexpr int32_t ETC = 3;
    static constexpr int32_t OLD_HOUSE = 4;

    static constexpr int32_t PLOT_COUNT = 31;
    // Grades 0 to 4, shown as levels 1 to 5; only general buildings go past 0.
    static constexpr int32_t MAX_GRADE = 4;
    static constexpr double RATIO_DEMOLITION = 0.05;
    // By the grade an upgrade reaches (entry 0 is never charged).
    static constexpr std::array<double, MAX_GRADE + 1> RATIO_PRICE_UPGRADE{0, 0.1, 0.3, 0.5, 1};
    static constexpr std::array<double, MAX_GRADE + 1> RATIO_TIME_UPGRADE{1, 1.1, 1.3, 1.5, 2};
    static constexpr std::array<double, MAX_GRADE + 1> RATIO_REWARD_UPGRADE{1, 1.1, 1.3, 1.5, 2};

    // The plots that take landmarks, and those that take general buildings and decorations.
    static constexpr std::array<int32_t, 5> LANDMARK_AREA{0, 6, 11, 21, 30};
    static constexpr std::array<int32_t, 26> BUILDING_ETC_AREA{1,  2,  3,  4,  5,  7,  8,  9,  10,
                                                               12, 13, 14, 15, 16, 17, 18, 19, 20,
                                                               22, 23, 24, 25, 26, 27, 28, 29};
    // Plot i of this list holds old house 400 + i until the server has a record of the plot.
    static constexpr std::array<int32_t, 5> defaultDestructibleBuildingsArea{3, 4, 12, 17, 27};
    static constexpr int32_t FIRST_OLD_HOUSE = 400;

    enum class PriceKind { Money, Cube, Fame };
    enum class RewardKind { Money, Fame, Exp };

    static int32_t kindOf(int32_t btype) { return btype / 100; }
    // Whether a plot takes a building of that kind: landmarks on their own plots, general
    // buildings and decorations on the others; no plot takes an old house.
    static bool takesKind(int32_t areaId, int32_t kind);
    // The old house that stands on a plot of a new campus; none for the other plots.
    static std::optional<int32_t> oldHouseOf(int32_t areaId);

    // The number in a price or reward text once its letters are gone: "money52000" is 52000,
    // "0" is 0; a three-valued reward (whose commas remain) or a text without digits is no
    // number (NaN).
    static double getPriceNumberType(std::string_view strPrice);
    // By the first letter: "f" fame, "c" cubes, anything else money.
    static PriceKind priceKind(std::string_view strPrice);
    // By the first letter: "f" fame, "e" experience, anything else (also "0") money.
    static RewardKind rewardKind(std::string_view strReward);

    // A money price as it stands at server time `servertimeStamp`: 0.8 to 1.2 times the
    // table's, swinging with the clock, cut toward zero.
    static int32_t changeConstructPrice(double buildingPrice, int64_t servertimeStamp);
    static constexpr double LOWEST_PRICE_FACTOR = 0.8;
    static constexpr double HIGHEST_PRICE_FACTOR = 1.2;
    // The answer of a construction start whose money price is no longer the one in effect.
    static constexpr int32_t PRICE_MOVED = 3;

    struct Price {
        PriceKind kind = PriceKind::Money;
        int64_t amount = 0;
    };
    // What a new construction costs with the catalogue's price stamp: money varies with it,
    // cubes and fame do not.
    static Price constructPrice(const CampusBuilding& building, int64_t priceStamp);
    // The money of the upgrade from `grade` to the next; none past the top grade or for a
    // building other than a general one. It never varies with the clock.
    static std::optional<int64_t> upgradePrice(const CampusBuilding& building, int32_t grade);
    // Money; nothing for a decoration, whatever it was bought with.
    static int64_t demolitionPrice(const CampusBuilding& building);

    // Seconds that a construction leading to `grade` takes: a general building's grows with the
    // grade; the bar, the popup, the completion and the cube price all count this one.
    static int32_t constructionDuration(const CampusBuilding& building, int32_t grade);
    // Seconds of a construction that began at `startTime` still to run at `now`; 0 or less
    // once it is due.
    static int64_t remainingTime(int32_t duration, int64_t startTime, int64_t now);

    // The share a grade adds to the reward, in whole percent: 0, 10, 30, 50 or 100.
    static int32_t rewardBonusPercent(int32_t grade);

    struct RewardSpan {
        RewardKind kind = RewardKind::Money;
        // The least and the most one period pays; equal for a single value.
        int32_t low = 0;
        int32_t high = 0;
    };
    // What one period pays at `grade`.
    static RewardSpan rewardSpan(std::string_view reward, int32_t grade);
    // The reward of one period at `grade`; a three-valued reward picks its third value for a
    // roll of 0 to 9, its second for 10 to 39 and its first for 40 to 99.
    static int32_t periodReward(std::string_view reward, int32_t grade, int32_t roll);
    // The roll 0 to 99 of a random number in [0, 1).
    static int32_t rollOf(double random);
};

}  // namespace game
