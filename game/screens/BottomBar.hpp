#pragma once
// The five window buttons under the tower, with home's mark for a visitor waiting there and the
// trading event's exit that covers the tabs. It stays while the windows between the bars change.
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class BottomBar : public platform::display::Sprite {
public:
    using ButtonRef = platform::core::Ref<platform::display::Button>;

    // At the foot of a stage `stageHeight` high, over the ad strip `adStrip` high.
    BottomBar(double stageHeight, double adStrip);

    // The trading event's market leaves only the way back home.
    void showExitOnly(bool shown);
    // Something waits at home for the player: a visitor or the gift box.
    void showHomeBadge(bool shown);

    ButtonRef homeBtn, staffBtn, bankBtn, stockBtn, gridBtn, exitBtn;
    platform::core::Ref<platform::display::DisplayObject> homeBadge;
    platform::core::Ref<platform::display::Quad> exitBackQuad;

    const char* kind() const override { return "BottomBar"; }
};

}  // namespace game::screens
