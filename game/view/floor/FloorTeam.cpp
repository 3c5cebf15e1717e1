#include "game/view/floor/FloorTeam.hpp"

#include <algorithm>
#include <array>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/tables/GameSetting.hpp"

namespace game {

namespace {

constexpr int32_t kStressLimit = 99;
// By personality code - 1.
constexpr std::array<const char*, 5> kPersonalityKeys{
    "CHAR_CREATIVE", "CHAR_SENSITIVE", "CHAR_ACTIVE", "CHAR_SINCERE", "CHAR_FREINDLY"};

// The job a room asks for; -1 (no points) for a room that is none of the floor's four.
int32_t roomJob(int32_t floor, int32_t room) {
    if (floor < 1 || floor > static_cast<int32_t>(GameSetting::floorConditionArray.size()) ||
        room < 1 || room > FloorTeam::DESKS)
        return -1;
    return GameSetting::floorConditionArray[floor - 1][room - 1];
}

int32_t favouredPersonality(int32_t floor) {
    if (floor < 0 || floor >= static_cast<int32_t>(GameSetting::REQ_FLOOR_PERSONALITY.size()))
        return 0;
    return GameSetting::REQ_FLOOR_PERSONALITY[floor];
}

}  // namespace

int32_t FloorTeam::personalityCodeOf(const std::string& text) {
    for (size_t i = 0; i < kPersonalityKeys.size(); ++i)
        if (Root::SYS_TXT.has(kPersonalityKeys[i]) && Root::SYS_TXT[kPersonalityKeys[i]] == text)
            return static_cast<int32_t>(i) + 1;
    return 0;
}

const char* FloorTeam::personalityKey(int32_t code) {
    if (code < 1 || code > static_cast<int32_t>(kPersonalityKeys.size())) return "";
    return kPersonalityKeys[code - 1];
}

FloorTeam::Lookups FloorTeam::gameLookups() {
    Lookups lookups;
    lookups.row = &Main::staffXMLTable;
    lookups.personalityCode = &FloorTeam::personalityCodeOf;
    lookups.ceoName = Root::SYS_TXT.has("VOVOR") ? Root::SYS_TXT["VOVOR"] : "";
    lookups.vehicleBonusCoding = CacheSaveData::vehicle_bonus_coding;
    return lookups;
}

FloorTeam FloorTeam::of(const std::vector<StaffData>& slots, int32_t slotLimit, int32_t floor,
                        const Lookups& lookups) {
    FloorTeam team;
    const size_t limit = std::min<size_t>(std::max(slotLimit, 0), slots.size());
    const int32_t favoured = favouredPersonality(floor);
    for (size_t s = 0; s < limit; ++s) {
        const StaffData& staff = slots[s];
        if (textToInt(staff.staffFloor) != floor) continue;
        ++team.staffCount;
        const int32_t room = textToInt(staff.staffRoom);
        if (room >= 1 && room <= DESKS) team.seatedSlot[room - 1] = static_cast<int32_t>(s);
        if (static_cast<int32_t>(team.members.size()) == DESKS) continue;

        Member member;
        member.slot = static_cast<int32_t>(s);
        member.desk = ((room - 1) % DESKS + DESKS) % DESKS;
        member.row = lookups.row ? lookups.row(staff.staffId) : Main::StaffTableRow{};
        member.level = Main::expToLevelForStaff(textToInt(staff.staffExp));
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
        rated.isCeo =
            member.row.name && !lookups.ceoName.empty() && *member.row.name == lookups.ceoName;
        member.points =
            ProjectRules::workPoints(rated, roomJob(floor, room), lookups.vehicleBonusCoding);
        team.workSum += member.points;
        if (favoured != 0 && member.personalityCode == favoured) ++team.matches;
        team.members.push_back(member);
    }
    team.synergy = ProjectRules::synergy(team.matches);
    return team;
}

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
