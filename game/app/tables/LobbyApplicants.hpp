#pragma once
// Who may wait in the lobby, as the game draws applicants and the local server hires them: the
// grades a lobby level brings (1 and 2 below the top level; at the top 3 as well, and the
// special applicant's 2 to 4) and the ids drawn of each grade. The later ids of grades 3 and 4
// are the trade shop's own; the first id of a grade is the CEO's.
#include <cstdint>

namespace game {

class LobbyApplicants {
public:
    static constexpr int32_t TOP_LEVEL = 2;

    // Ids of `grade` the lobby draws stop below this.
    static int64_t idLimit(int32_t grade);
    // The highest grade a lobby of `lobbyLevel` brings, the special applicant's included.
    static int32_t highestGrade(int32_t lobbyLevel) { return lobbyLevel >= TOP_LEVEL ? 4 : 2; }
    // Whether a lobby of `lobbyLevel` can bring applicant `staffId`.
    static bool mayBring(int64_t staffId, int32_t lobbyLevel);
};

}  // namespace game
