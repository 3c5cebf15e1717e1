#include "game/app/tables/LobbyApplicants.hpp"

namespace game {

int64_t LobbyApplicants::idLimit(int32_t grade) {
    if (grade == 3) return 3098;
    if (grade == 4) return 4094;
    return (int64_t{grade} + 1) * 1000;
}

bool LobbyApplicants::mayBring(int64_t staffId, int32_t lobbyLevel) {
    if (staffId < 1000) return false;
    const int64_t grade = staffId / 1000;
    if (grade > highestGrade(lobbyLevel)) return false;
    // Above the CEO's own row, below the grade's limit.
    return staffId > grade * 1000 + 1 && staffId < idLimit(static_cast<int32_t>(grade));
}

}  // namespace game
