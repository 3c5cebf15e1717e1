#pragma once
// The seven paid ways to recruit a staff member: what each costs in fame, cubes or tickets and
// which star grades it brings. The recruit window shows and sends these prices; the local
// server charges them and draws the new member from the same table.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct RecruitChannel {
    // Text keys of the row's name and of the note on the grades it brings.
    const char* nameKey;
    const char* noteKey;
    // "fame", "cube" or "ticket".
    const char* requiredType;
    int32_t requiredNum;
    int32_t lowestGrade;
    int32_t highestGrade;
    // The only job it brings; "" any job.
    const char* job;
};

class RecruitChannels {
public:
    static constexpr int32_t COUNT = 7;

    // The channel in the window's row `listOrder` (0 to 6) for the edition; none outside.
    static std::optional<RecruitChannel> of(int32_t listOrder, bool isKoreanEdition);
    // The grade a roll in [0, 1) gives: the lower grades far more often than the higher.
    static int32_t gradeOfRoll(const RecruitChannel& channel, double roll);
    // Whether a staff-table row may be recruited: no CEO form and no trading-event row.
    static bool isRecruitable(int64_t staffId);
};

}  // namespace game
