#pragma once
// What one floor's staff are worth to its projects: in slot order, the first four work at
// their desks for the points their room's job gives them and count toward the floor's
// synergy. The floor view shows these figures, the game sends them with every start, and the
// local server works them out again from the seats it holds, so both come to the same sums.
#include <cstdint>

#include "game/app/tables/ProjectRules.hpp"

namespace game {

class ProjectTeam {
public:
    ProjectTeam(int32_t floor, int32_t vehicleBonusCoding)
        : floor_(floor), vehicleBonusCoding_(vehicleBonusCoding) {}

    // The job a room of a floor asks for (see ProjectRules::jobOfRoom); -1, which gives no
    // points, for a floor or a room the tower has not.
    static int32_t roomJob(int32_t floor, int32_t room);
    // The personality code 1 to 5 a floor favours; 0 for a floor the tower has not.
    static int32_t favouredPersonality(int32_t floor);

    // Takes the floor's next member in slot order and returns the points he puts in; once four
    // are working, the rest put in nothing.
    int32_t add(const ProjectRules::Member& member, int32_t room, int32_t personalityCode);

    bool isFull() const { return working_ == ProjectRules::DESKS_PER_FLOOR; }
    int32_t working() const { return working_; }
    int32_t workSum() const { return workSum_; }
    int32_t matches() const { return matches_; }
    int32_t synergy() const { return ProjectRules::synergy(matches_); }

private:
    int32_t floor_;
    int32_t vehicleBonusCoding_;
    int32_t working_ = 0;
    int32_t workSum_ = 0;
    int32_t matches_ = 0;
};

}  // namespace game
