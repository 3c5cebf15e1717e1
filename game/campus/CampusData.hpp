#pragma once
// The campus as the game knows it between two loads: where the 31 plots lie on the map, and
// the plot list, six parallel lists (entry k of each describes one plot) that hold what the
// server last reported together with every change made since. The rules of kinds, prices,
// durations and rewards are the server's too (game/app/tables/CampusRules.hpp); the names the
// campus screens use for them stand here as well.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/tables/CampusRules.hpp"

namespace game {

class ServerAnswer;

class CampusData {
public:
    static constexpr int32_t MAX_GRADE = CampusRules::MAX_GRADE;
    static constexpr int32_t DEMOLISHED = CampusRules::DEMOLISHED;
    static constexpr int32_t EMPTY_AREA = CampusRules::EMPTY_AREA;
    static constexpr int32_t ON_CONSTRUCT = CampusRules::ON_CONSTRUCT;
    static constexpr int32_t COMPLETED_CONSTRUCT = CampusRules::COMPLETED_CONSTRUCT;
    static constexpr double RATIO_DEMOLITION = CampusRules::RATIO_DEMOLITION;
    static constexpr const auto& RATIO_PRICE_UPGRADE = CampusRules::RATIO_PRICE_UPGRADE;
    static constexpr const auto& RATIO_TIME_UPGRADE = CampusRules::RATIO_TIME_UPGRADE;
    static constexpr const auto& RATIO_REWARD_UPGRADE = CampusRules::RATIO_REWARD_UPGRADE;
    static constexpr const auto& LANDMARK_AREA = CampusRules::LANDMARK_AREA;
    static constexpr const auto& BUILDING_ETC_AREA = CampusRules::BUILDING_ETC_AREA;
    static constexpr const auto& defaultDestructibleBuildingsArea =
        CampusRules::defaultDestructibleBuildingsArea;

    // A plot and its place on the campus map, in units of the map picture (y grows downwards).
    struct Area {
        int32_t id;
        double x, y;
    };
    static constexpr std::array<Area, CampusRules::PLOT_COUNT> CONSTRUCT_AREA{{
        {0, 208, 76},   {1, 112, 160},  {2, 14, 164},   {3, 232, 165},  {4, 16, 352},
        {5, 117, 362},  {6, 216, 367},  {7, 26, 466},   {8, 130, 460},  {9, 35, 606},
        {10, 399, 90},  {11, 496, 184}, {12, 395, 222}, {13, 544, 260}, {14, 392, 374},
        {15, 495, 384}, {16, 448, 472}, {17, 552, 472}, {18, 346, 503}, {19, 291, 610},
        {20, 385, 610}, {21, 430, 780}, {22, 326, 800}, {23, 224, 862}, {24, 348, 888},
        {25, 440, 890}, {26, 422, 977}, {27, 198, 992}, {28, 308, 999}, {29, 69, 779},
        {30, 30, 888},
    }};

    static double getPriceNumberType(std::string_view strPrice) {
        return CampusRules::getPriceNumberType(strPrice);
    }
    // "fame", "cube" or "money".
    static std::string checkPriceType(std::string_view strPrice);
    // The current pack's word for the reward's kind: `FAME`, `EXP` or `MONEY`.
    static std::string checkRewardType(std::string_view strPrice);
    static int32_t changeConstructPrice(double buildingPrice, int64_t servertimeStamp) {
        return CampusRules::changeConstructPrice(buildingPrice, servertimeStamp);
    }

    // The plot list. Start and reward start are server seconds (0 no construction running; -1
    // no reward period counting).
    static inline std::vector<int32_t> bundle_areaId;
    static inline std::vector<int32_t> bundle_buildType;
    static inline std::vector<int64_t> bundle_startTime;
    static inline std::vector<int32_t> bundle_status;
    static inline std::vector<int32_t> bundle_grade;
    static inline std::vector<int64_t> bundle_rewardStartTime;

    struct Entry {
        int32_t areaId = 0;
        int32_t buildType = -1;
        int64_t startTime = 0;
        int32_t status = EMPTY_AREA;
        int32_t grade = 0;
        int64_t rewardStartTime = -1;
    };
    // Starts from empty lists; an answer of "load_construct" with `success` 1 fills them from
    // its six fields. An entry that names no plot or no grade is left out, and lists of
    // unequal length leave the whole list empty (false).
    static bool load(const ServerAnswer& result);
    // Appends an entry to all six lists.
    static void append(const Entry& entry);
    // The position of the plot's entry; none when the list does not name the plot.
    static std::optional<size_t> entryOf(int32_t areaId);
    static Entry entryAt(size_t k);
    // A building of that type stands or is under construction on some plot.
    static bool isTypeBuilt(int32_t btype);
    // Each old-house plot that the list does not name gets its house (complete, grade 0, no
    // reward); the plots given houses, in the order of the old-house plots.
    static std::vector<int32_t> appendOldHouses();

    // Empties the plot list (a new process, tests).
    static void reset();
};

}  // namespace game
