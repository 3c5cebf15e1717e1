#pragma once
// The rules of a project that the game and its server both apply: how long it runs for the
// work its floor's staff put in, what finishing the rest at once costs in cubes, the work
// points of one seated member and the synergy bonus of a floor.
#include <cstdint>
#include <string_view>

namespace game {

class ProjectRules {
public:
    static constexpr int32_t MAX_CUBES_FOR_TIME = 60;
    // A floor has four desks: only its first four staff work and are rewarded.
    static constexpr int32_t DESKS_PER_FLOOR = 4;

    // Seconds a project of `requireTime` takes with `countStaff` staff on its floor putting in
    // `sumOfWork`; 0 (due at once) for a head count other than 1 to 4 or no work at all.
    static int32_t duration(int32_t requireTime, int32_t countStaff, int32_t sumOfWork);
    // What a real becomes as a stored 32-bit whole number: cut toward zero and wrapped, with the
    // infinities and not-a-number giving 0 (a work sum of 0 makes a project due at once).
    static int32_t storedInt32(double value);
    // Cubes that finish the remaining seconds at once, 1 to 60.
    static int32_t cubesForTime(int32_t remainTime);

    // One seated member as the staff table and the member's record describe them.
    struct Member {
        std::string_view job;  // "coding", "creative", "media" or "design"
        int32_t design = 0, coding = 0, creative = 0, media = 0;
        int32_t level = 1;
        bool isCeo = false;
    };
    // The job a room asks for: 0 coding, 1 creative, 2 media, 3 design; "" for another code.
    static std::string_view jobOfRoom(int32_t roomJob);
    // Points of a member at a desk that asks for `roomJob`: the ability for that job, plus the
    // level when it is the member's own job (and the vehicle's coding bonus for the CEO at a
    // coding desk), else plus half the level less one when that is above 0.
    static int32_t workPoints(const Member& member, int32_t roomJob, int32_t vehicleBonusCoding);
    // The percentage a floor adds to a project's money for staff of its favoured personality:
    // 0, 10, 20, 50 or 100 for 0 to 4 of them.
    static int32_t synergy(int32_t matches);
};

}  // namespace game
