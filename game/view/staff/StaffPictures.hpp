#pragma once
// The pictures that stand for a staff member's job and mood, shared by the grid and the card.
#include <cstdint>
#include <string>

namespace game {

class StaffPictures {
public:
    // The small job icon: "design", "coding", "creative"; anything else is media.
    static const char* jobIconMini(const std::string& job);
    // 0 fine below 31, 1 discontent below 71, 2 annoyed.
    static int32_t stressBand(int32_t stress);
    // "faceGood", "faceNormal" or "faceBad" by the band.
    static const char* stressFace(int32_t stress);
};

}  // namespace game
