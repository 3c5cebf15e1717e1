#pragma once
// The tower's dice: rolls through the app's shared Random, and the tables that turn a roll
// into an applicant's grade or a staff id of that grade.
#include <cstdint>
#include <string>

namespace game {

class TowerDice {
public:
    // 1 to n, a fresh draw each time; 1 when n is below 1.
    static int32_t roll(int32_t n);
    // Star grade of an ordinary applicant by a roll of 1 to 100 and the lobby's level.
    static int32_t applicantGrade(int32_t lobbyLevel, int32_t dice);
    // Star grade of the special applicant of a top lobby by a roll of 1 to 100.
    static int32_t specialApplicantGrade(int32_t dice);
    // A staff id of that grade from the staff table, the CEO's own ids left out; one roll.
    static std::string pickStaffId(int32_t grade);
};

}  // namespace game
