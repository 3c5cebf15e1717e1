/*
 * Adds up a floor's work points and favoured staff as members are handed in one at a time. The
 * order of the add calls matters, because the desks go to whoever comes first and later calls
 * change nothing.
 */
#include "game/app/tables/ProjectTeam.hpp"

#include "game/app/tables/GameSetting.hpp"

namespace game {

int32_t ProjectTeam::roomJob(int32_t floor, int32_t room) {
    if (floor < 1 || floor > static_cast<int32_t>(GameSetting::floorConditionArray.size()) ||
        room < 1 || room > ProjectRules::DESKS_PER_FLOOR)
        return -1;
    // Floors count from 1 here at index 0, while the personality table below is indexed by the
    // floor number itself.
    return GameSetting::floorConditionArray[floor - 1][room - 1];
}

int32_t ProjectTeam::favouredPersonality(int32_t floor) {
    if (floor < 1 || floor >= static_cast<int32_t>(GameSetting::REQ_FLOOR_PERSONALITY.size()))
        return 0;
    return GameSetting::REQ_FLOOR_PERSONALITY[floor];
}

int32_t ProjectTeam::add(const ProjectRules::Member& member, int32_t room,
                         int32_t personalityCode) {
    if (isFull()) return 0;
    // The desk is taken even when the room is unknown and the job code is -1.
    ++working_;
    const int32_t points =
        ProjectRules::workPoints(member, roomJob(floor_, room), vehicleBonusCoding_);
    workSum_ += points;
    const int32_t favoured = favouredPersonality(floor_);
    // Code 0 means no favourite on one side and an unknown word on the other, so two zeros must
    // not match.
    if (favoured != 0 && personalityCode == favoured) ++matches_;
    return points;
}

}  // namespace game
