#pragma once
// Bank notes that fall over the whole screen once, at their own speeds; each goes when it has
// passed the foot of the design stage, and the rain takes itself off after the last.
#include <cstdint>
#include <vector>

#include "game/app/DesignStage.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

class BillRain : public platform::display::Sprite {
public:
    static constexpr double DESIGN_HEIGHT = 1136;
    static constexpr double DESIGN_WIDTH = kStageWidth;
    static constexpr double NOTE_SCALE = 8;

    // Notes for a money gain: none below 100,000, up to 300 from 25,000,000 on.
    static int32_t noteCount(int64_t money);

    // `notes` notes at random places above the stage.
    explicit BillRain(int32_t notes);

    const char* kind() const override { return "BillRain"; }

private:
    void fall();

    // Units a frame, by the notes' places among the children.
    std::vector<double> speeds_;
};

}  // namespace game
