/*
 * Maps a job to its icon's texture name and a stress number to a band; stressFace goes through
 * stressBand, so both change at the same limits: 30 is band 0, 31 and 70 band 1, 71 band 2.
 */
#include "game/view/staff/StaffPictures.hpp"

namespace game {

const char* StaffPictures::jobIconMini(const std::string& job) {
    if (job == "design") return "designIconMini";
    if (job == "coding") return "codingIconMini";
    if (job == "creative") return "creativeIconMini";
    return "soundIconMini";
}

int32_t StaffPictures::stressBand(int32_t stress) {
    if (stress < 31) return 0;
    if (stress < 71) return 1;
    return 2;
}

const char* StaffPictures::stressFace(int32_t stress) {
    switch (stressBand(stress)) {
        case 0:
            return "faceGood";
        case 1:
            return "faceNormal";
        default:
            return "faceBad";
    }
}

}  // namespace game
