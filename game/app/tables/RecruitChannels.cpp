/*
 * Describes the recruit channels and turns a random roll into a star grade within a channel's
 * range. A caller looks up a channel by its row, passes it to gradeOfRoll, and can filter staff
 * rows with isRecruitable.
 */
#include "game/app/tables/RecruitChannels.hpp"

#include <array>

namespace game {

namespace {

// Weight of each star grade 1 to 5 in a draw, among the grades a channel brings.
constexpr std::array<int32_t, 5> kGradeWeight = {0, 60, 30, 8, 2};
// The trading event's own rows of a grade start here.
constexpr int64_t kFirstEventRow = 90;

}  // namespace

std::optional<RecruitChannel> RecruitChannels::of(int32_t listOrder, bool isKoreanEdition) {
    switch (listOrder) {
        // The one row that depends on the edition: 30 fame for grades 2 to 5 in the Korean
        // edition, 250 fame for grades 2 to 4 otherwise. The note key has to follow the range.
        case 0:
            return isKoreanEdition
                       ? RecruitChannel{"RECRUIT_PUB", "RECRUIT_EXPLAIN_2_5", "fame", 30, 2, 5, ""}
                       : RecruitChannel{
                             "RECRUIT_PUB", "RECRUIT_EXPLAIN_2_4", "fame", 250, 2, 4, ""};
        case 1:
            return RecruitChannel{"RECRUIT_SCOUT", "RECRUIT_EXPLAIN_3_5", "cube", 20, 3, 5, ""};
        case 2:
            return RecruitChannel{"RECRUIT_DESIGN", "RECRUIT_EXPLAIN_3_5", "cube", 25, 3, 5,
                                  "design"};
        case 3:
            return RecruitChannel{"RECRUIT_DEV", "RECRUIT_EXPLAIN_3_5", "cube", 25, 3, 5, "coding"};
        case 4:
            return RecruitChannel{"RECRUIT_PLAN", "RECRUIT_EXPLAIN_3_5", "cube", 25, 3, 5,
                                  "creative"};
        case 5:
            return RecruitChannel{"RECRUIT_MEDIA", "RECRUIT_EXPLAIN_3_5", "cube", 25, 3, 5,
                                  "media"};
        case 6:
            return RecruitChannel{"RECRUIT_TALK", "RECRUIT_EXPLAIN_2_5", "ticket", 1, 2, 5, ""};
        default:
            return std::nullopt;
    }
}

// Scales the roll to the summed weights of the channel's grades and subtracts them from the lowest
// up. For grades 2 to 5 the total is 100, so a roll of 0.95 leaves 95, 35, 5 and then -3, which
// gives grade 4. Grades must lie within 1 to 5, as they index the weights.
int32_t RecruitChannels::gradeOfRoll(const RecruitChannel& channel, double roll) {
    int32_t total = 0;
    for (int32_t g = channel.lowestGrade; g <= channel.highestGrade; ++g)
        total += kGradeWeight[static_cast<size_t>(g - 1)];
    double left = roll * total;
    for (int32_t g = channel.lowestGrade; g < channel.highestGrade; ++g) {
        left -= kGradeWeight[static_cast<size_t>(g - 1)];
        if (left < 0) return g;
    }
    // The loop stops short of the highest grade, so whatever is left lands here, including any
    // rounding remainder.
    return channel.highestGrade;
}

bool RecruitChannels::isRecruitable(int64_t staffId) {
    // The last three digits number the row within its group: 2001 is refused, 2089 is accepted and
    // 2090 is refused.
    const int64_t item = staffId % 1000;
    return staffId > 1000 && item != 1 && item < kFirstEventRow;
}

}  // namespace game
