#pragma once
// The black blocker under the top bar that covers the staff windows while a promotion, a firing
// or a recruit is asked or under way, so that nothing under it is tapped twice.
#include <functional>

#include "platform/core/Ref.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class StaffBlocker {
public:
    // Laid over `host`'s windows, from `top` down to the foot of the stage as it is then.
    StaffBlocker(platform::display::Sprite& host, std::function<double()> stageHeight,
                 std::function<double()> top);

    void lay();
    void takeDown();
    // Over the windows again, when it is up.
    void raise();
    // On the stage, where it covers the windows.
    bool isUp() const;
    // The session's end: the quad goes without being taken off the screen first.
    void forget() { quad_ = nullptr; }

private:
    platform::display::Sprite& host_;
    const std::function<double()> stageHeight_, top_;
    platform::core::Ref<platform::display::Quad> quad_;
};

}  // namespace game::screens
