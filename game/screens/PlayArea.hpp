#pragma once
// Where the staff popups lie, as the stage is now: the stage they cover, its height, the room
// between the top bar and the foot of the player's screen, and a panel's top centred in it.
#include <cstdint>
#include <functional>

namespace platform::display {
class Stage;
}

namespace game::screens {

struct PlayArea {
    platform::display::Stage* stage = nullptr;
    double stageHeight = 0;
    // The top bar's foot and the foot of the player's screen.
    double top = 0;
    double bottom = 0;
    // The top of a panel of that height centred below the top bar.
    std::function<int32_t(int32_t panelHeight)> panelTop;
};

}  // namespace game::screens
