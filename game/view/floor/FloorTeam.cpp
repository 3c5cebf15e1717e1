/*
 * Walks the staff slots once, counts those on the floor and feeds them in slot order to a
 * ProjectTeam until it is full. That object returns the points per member, and the sums and
 * synergy are read from it after the walk. The table lookups are passed in, with gameLookups
 * supplying those of the running game.
 */
#include "game/view/floor/FloorTeam.hpp"

#include <algorithm>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/app/tables/ProjectTeam.hpp"
#include "game/app/tables/StaffPersonality.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/state/StaffTableRow.hpp"

namespace game {

namespace {

// Stress of 99 still allows a start; 100 does not.
constexpr int32_t kStressLimit = 99;

}  // namespace

// The CEO's name and the vehicle bonus are copied at the time of the call, so lookups kept across
// a change of vehicle hold the old bonus.
FloorTeam::Lookups FloorTeam::gameLookups() {
    Lookups lookups;
    lookups.row = &StaffTableRow::of;
    lookups.personalityCode = [](const std::string& word) {
        return StaffPersonality::codeOf(word);
    };
    lookups.ceoName = Root::SYS_TXT.has("VOVOR") ? Root::SYS_TXT["VOVOR"] : "";
    lookups.vehicleBonusCoding = CacheSaveData::vehicle_bonus_coding;
    return lookups;
}

FloorTeam FloorTeam::of(const std::vector<StaffData>& slots, int32_t slotLimit, int32_t floor,
                        const Lookups& lookups) {
    FloorTeam team;
    ProjectTeam worth(floor, lookups.vehicleBonusCoding);
    // A negative limit is raised to 0 before it becomes unsigned, where -1 would turn into a huge
    // count; a limit beyond the list ends at its size.
    const size_t limit = std::min<size_t>(std::max(slotLimit, 0), slots.size());
    for (size_t s = 0; s < limit; ++s) {
        const StaffData& staff = slots[s];
        if (textToInt(staff.staffFloor) != floor) continue;
        ++team.staffCount;
        const int32_t room = textToInt(staff.staffRoom);
        // Set before the full check, so someone who no longer fits into members can still hold a
        // seat. When two share a room, the later slot wins.
        if (room >= 1 && room <= DESKS) team.seatedSlot[room - 1] = static_cast<int32_t>(s);
        if (worth.isFull()) continue;

        Member member;
        member.slot = static_cast<int32_t>(s);
        // Wraps any room onto a desk: 1 gives 0, 4 gives 3, 5 gives 0. Adding DESKS keeps room 0
        // from giving -1, so it lands on desk 3.
        member.desk = ((room - 1) % DESKS + DESKS) % DESKS;
        member.row = lookups.row ? lookups.row(staff.staffId) : StaffTableRow{};
        member.level = StaffRules::levelOf(textToInt(staff.staffExp));
        member.stress = textToInt(staff.staffStress);
        member.personalityCode = member.row.personality && lookups.personalityCode
                                     ? lookups.personalityCode(*member.row.personality)
                                     : 0;
        ProjectRules::Member rated;
        rated.job = member.row.job ? std::string_view(*member.row.job) : std::string_view();
        rated.design = member.row.design;
        rated.coding = member.row.coding;
        rated.creative = member.row.creative;
        rated.media = member.row.media;
        rated.level = member.level;
        // An empty CEO name matches nobody; otherwise a row with an empty name would count as the
        // CEO.
        rated.isCeo =
            member.row.name && !lookups.ceoName.empty() && *member.row.name == lookups.ceoName;
        member.points = worth.add(rated, room, member.personalityCode);
        team.members.push_back(member);
    }
    team.workSum = worth.workSum();
    team.matches = worth.matches();
    team.synergy = worth.synergy();
    return team;
}

// Two members with 12 and 7 points give "12+7+0+0".
std::string FloorTeam::workLine() const {
    std::string line;
    for (int32_t place = 0; place < DESKS; ++place) {
        if (place > 0) line += "+";
        line += std::to_string(place < static_cast<int32_t>(members.size()) ? members[place].points
                                                                            : 0);
    }
    return line;
}

bool FloorTeam::anyoneBurntOut() const {
    for (const Member& member : members)
        if (member.stress > kStressLimit) return true;
    return false;
}

}  // namespace game
