#pragma once
// One member's vacation, held frame by frame: the gauge starts at his stress and loses one unit
// a frame; the stress is what the gauge still shows. The hold ends by itself once the stress
// has run out.
#include <cstdint>

namespace game {

class VacationHold {
public:
    // The gauge's width at 100 stress.
    static constexpr double GAUGE_WIDTH = 450;

    // Stress outside 0 to 100 is taken as its nearest end.
    explicit VacationHold(int32_t stress);

    struct Frame {
        int32_t stress = 0;
        // The stress was already 0: the hold is over.
        bool ended = false;
    };
    // One displayed frame of a hold on a member whose stress is `stress` now.
    Frame frame(int32_t stress);
    // Frames of the hold in which the gauge stayed above empty; the count starts again.
    int32_t release();

    // A hold of more counted frames than this counts toward the vacation quest.
    static constexpr int32_t QUEST_FRAMES = 40;
    static bool countsForQuest(int32_t frames) { return frames > QUEST_FRAMES; }

    double gauge() const { return gauge_; }
    int32_t frameCount() const { return frameCount_; }
    static int32_t stressOf(double gauge);

private:
    double gauge_;
    int32_t frameCount_ = 0;
};

}  // namespace game
