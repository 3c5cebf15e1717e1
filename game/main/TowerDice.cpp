/*
 * Turns draws of the shared Random into whole rolls, maps rolls to star grades by fixed
 * thresholds, and picks a staff id of a grade by counting the staff table's matching rows.
 */
#include "game/main/TowerDice.hpp"

#include <algorithm>
#include <cmath>

#include "game/Root.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/app/tables/LobbyApplicants.hpp"
#include "platform/runtime/Random.hpp"

namespace game {

int32_t TowerDice::roll(int32_t n) {
    // Returns without taking a draw, so the shared sequence does not move on.
    if (n < 1) return 1;
    const double u = platform::runtime::Random::shared().next();
    // A draw of 0.705 with n = 100 gives floor(70.5) = 70 and so 71. The min keeps the result
    // within n should the product reach n.
    return std::min(static_cast<int32_t>(std::floor(u * n)), n - 1) + 1;
}

int32_t TowerDice::applicantGrade(int32_t lobbyLevel, int32_t dice) {
    // Below lobby level 2 the low rolls are the better ones: 1 to 20 give grade 2 and 21 to 100
    // give grade 1. From level 2 on the high rolls are.
    if (lobbyLevel < 2) return dice > 20 ? 1 : 2;
    if (dice < 71) return 1;
    return dice < 99 ? 2 : 3;
}

int32_t TowerDice::specialApplicantGrade(int32_t dice) {
    if (dice < 70) return 2;
    return dice < 98 ? 3 : 4;
}

std::string TowerDice::pickStaffId(int32_t grade) {
    // Both bounds are exclusive: for grade 1, first is 1001 and the ids counted begin at 1002,
    // ending below the grade's limit or 2000, whichever is lower.
    const int64_t first = grade * 1000 + 1;
    const int64_t limit = std::min<int64_t>(LobbyApplicants::idLimit(grade), (grade + 1) * 1000);
    int32_t count = 0;
    if (Root::xmlData)
        for (const TableRow& row : Root::xmlData->staffXML().rows()) {
            const int64_t id = row.int64Value("id");
            if (id > first && id < limit) ++count;
        }
    // The id is computed from the count, not read from a row, so the ids of a grade must follow
    // one another without gaps. With 1002 to 1004 in the table the count is 3, and a roll of 2
    // gives 1003. With no match the result is first + 1.
    return std::to_string(first + 1 + (roll(std::max(count, 1)) - 1));
}

}  // namespace game
