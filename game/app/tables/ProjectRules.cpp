/*
 * Works out the numbers of a project: what each member adds in a room, how long a work sum takes,
 * what the time left costs in cubes and what matches earn. Work points depend on whether the
 * member's job fits the room, and the duration takes a sum of work with a head count. The
 * functions keep no state, so equal inputs give equal results.
 */
#include "game/app/tables/ProjectRules.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace game {

namespace {

// The quotient that the divisor of a floor's head count makes of its work sum.
std::optional<double> staffDivisor(int32_t countStaff) {
    // The divisor grows with the head count, so the same work sum yields a lower rate with more
    // staff. Other counts have no divisor and end in a duration of 0.
    switch (countStaff) {
        case 1:
            return 3;
        case 2:
            return 3.5;
        case 3:
            return 3.8;
        case 4:
            return 4;
        default:
            return std::nullopt;
    }
}

constexpr int32_t kLongProjectTime = 80000;
constexpr double kShortProjectExtra = 120;
constexpr double kLongProjectFactor = 0.7;

// Upper bounds (exclusive, in seconds) of the prices from 44 cubes up; below them one cube an
// hour. The bands of 44 and 53 are wider than an hour.
constexpr std::array<int32_t, 16> kLongBounds{162000, 165600, 169200, 172800, 176400, 180000,
                                              183600, 187200, 190800, 201600, 205200, 208800,
                                              212400, 216000, 219600, 223200};
// The hourly price ends at 43 x 3600 = 154,800 seconds; from there the table of bounds takes over.
constexpr int32_t kHourlyCubes = 43;

constexpr std::array<int32_t, 5> kSynergy{0, 10, 20, 50, 100};

}  // namespace

// Drops the fraction and wraps into 32 bits instead of saturating: 3,000,000,000 becomes
// -1,294,967,296. Infinity and NaN become 0.
int32_t ProjectRules::storedInt32(double value) {
    if (!std::isfinite(value)) return 0;
    const double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    // fmod keeps the sign, so a negative remainder is lifted by 2^32 before the unsigned cast.
    return static_cast<int32_t>(static_cast<uint32_t>(
        static_cast<int64_t>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped)));
}

int32_t ProjectRules::duration(int32_t requireTime, int32_t countStaff, int32_t sumOfWork) {
    const std::optional<double> divisor = staffDivisor(countStaff);
    if (!divisor) return 0;
    // The rate first: the duration is the required work over it.
    const double rate = static_cast<double>(sumOfWork) / *divisor;
    // Two staff with a work sum of 70 have a rate of 20, so 3,600 required takes 180 + 120 = 300
    // seconds. A work sum of 0 divides to infinity, or NaN for 0 required, and is stored as 0.
    // From 80,000 up the factor replaces the extra time.
    return storedInt32(requireTime < kLongProjectTime
                           ? std::floor(requireTime / rate + kShortProjectExtra)
                           : std::floor(requireTime / rate * kLongProjectFactor));
}

int32_t ProjectRules::cubesForTime(int32_t remainTime) {
    constexpr int32_t kHour = 3600;
    // Bounds are exclusive: 3,599 seconds cost 1 cube and 3,600 cost 2. Zero or negative time
    // still costs 1.
    for (int32_t cubes = 1; cubes <= kHourlyCubes; ++cubes)
        if (remainTime < kHour * cubes) return cubes;
    // The first bound above the time sets the price: 154,800 to 161,999 cost 44, and 162,000 costs
    // 45.
    for (size_t band = 0; band < kLongBounds.size(); ++band)
        if (remainTime < kLongBounds[band]) return kHourlyCubes + 1 + static_cast<int32_t>(band);
    return MAX_CUBES_FOR_TIME;
}

std::string_view ProjectRules::jobOfRoom(int32_t roomJob) {
    switch (roomJob) {
        case 0:
            return "coding";
        case 1:
            return "creative";
        case 2:
            return "media";
        case 3:
            return "design";
        default:
            return "";
    }
}

int32_t ProjectRules::workPoints(const Member& member, int32_t roomJob,
                                 int32_t vehicleBonusCoding) {
    // The order must follow the room job numbers, 0 coding to 3 design, as in jobOfRoom.
    const std::array<int32_t, 4> abilities{member.coding, member.creative, member.media,
                                           member.design};
    if (roomJob < 0 || roomJob >= static_cast<int32_t>(abilities.size())) return 0;
    const int32_t ability = abilities[static_cast<size_t>(roomJob)];
    // A fitting job adds the full level less one: ability 10 at level 9 gives 18. The vehicle
    // bonus needs a CEO whose job is coding, in a coding room.
    if (member.job == jobOfRoom(roomJob)) {
        const int32_t vehicle = member.isCeo && roomJob == 0 ? vehicleBonusCoding : 0;
        return ability + (member.level - 1) + vehicle;
    }
    // Without the fitting job, level 9 adds 9 / 2 - 1 = 3. Levels below 4 add nothing, and the
    // test keeps level 1 from taking a point away.
    const int32_t halfLevel = member.level / 2 - 1;
    return halfLevel > 0 ? ability + halfLevel : ability;
}

int32_t ProjectRules::synergy(int32_t matches) {
    // The clamp keeps the index inside the five entries: more than 4 matches earn 100, a negative
    // count 0.
    return kSynergy[static_cast<size_t>(std::clamp(matches, 0, 4))];
}

}  // namespace game
