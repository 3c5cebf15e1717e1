#pragma once
// The applicants on this device: those waiting in the lobby, the one walking out after being
// turned away, and the special applicant of a top lobby with the second he was drawn. The server
// learns of one only when he is hired; the local save keeps them across runs.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Applicants {
public:
    // Seconds between applicants at lobby level 0, and at levels 1 and 2.
    static constexpr int32_t APPLICANT_TIME_COUNT1 = 10;
    static constexpr int32_t APPLICANT_TIME_COUNT2 = 20;
    // Seconds the special applicant waits before another takes his place.
    static constexpr int32_t SPECIAL_APPLICANT_TIME_COUNT = 3600;

    // In arrival order.
    std::vector<std::string> keepApplicantIdArray;
    // "" while nobody walks out; his figure's x on the home screen.
    std::string kickApplicantId;
    double kickApplicantArtPositionX = 0;
    // "" while none waits.
    std::string keepSpecialApplicantId;
    int64_t timeStampForSpecialApplicant = 0;

    // Seconds the special applicant has left at server second `now`, never below 0.
    int64_t specialTimeLeft(int64_t now) const;
    // The waiting applicant at `order` walks out; false when there is none there.
    bool dismiss(int32_t order);
    // The special applicant goes, hired or renewed.
    void clearSpecial();
    // Into the local save, flushed.
    void saveWaiting() const;
    void saveSpecial() const;
};

}  // namespace game
