#pragma once
// The staff seated on one floor and what they are worth to its projects by the shared project
// rules: each one's work points, the floor's work sum and its synergy bonus. The floor view
// shows these, and every start of a project (one floor or all floors at once) sends them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/app/tables/ProjectRules.hpp"
#include "game/state/ServerText.hpp"
#include "game/state/StaffData.hpp"
#include "game/state/StaffTableRow.hpp"

namespace game {

class FloorTeam {
public:
    static constexpr int32_t DESKS = ProjectRules::DESKS_PER_FLOOR;

    // What the rules look up outside the staff records.
    struct Lookups {
        std::function<StaffTableRow(const ServerText&)> row;
        // The personality code 1 to 5 of a staff table's word; 0 for none.
        std::function<int32_t(const std::string&)> personalityCode;
        // The CEO's name in the staff table.
        std::string ceoName;
        // The bonus of the vehicle in use to the CEO's coding.
        int32_t vehicleBonusCoding = 0;
    };

    struct Member {
        int32_t slot = 0;
        // 0 to 3, from the room.
        int32_t desk = 0;
        StaffTableRow row;
        int32_t level = 1;
        int32_t stress = 0;
        int32_t personalityCode = 0;
        int32_t points = 0;
    };

    // The lookups of the running game: the staff table, the text pack and the vehicle in use.
    static Lookups gameLookups();

    // The staff of floor `floor` among the first `slotLimit` slots, in slot order.
    static FloorTeam of(const std::vector<StaffData>& slots, int32_t slotLimit, int32_t floor,
                        const Lookups& lookups);

    // Everyone on the floor, in slot order.
    int32_t staffCount = 0;
    // The first four of them: the ones who work and count; their place here is their staff
    // order.
    std::vector<Member> members;
    int32_t workSum = 0;
    int32_t matches = 0;
    int32_t synergy = 0;

    // The four points in staff order joined by "+", empty places as 0 at the end.
    std::string workLine() const;
    // Someone at a desk is too stressed to start a project.
    bool anyoneBurntOut() const;
    // By desk 0 to 3: the last slot of the floor whose room is that desk's, -1 for none.
    std::array<int32_t, DESKS> seatedSlot{-1, -1, -1, -1};
};

}  // namespace game
