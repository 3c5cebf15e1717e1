#pragma once
// Where the play area lies on the phone's screen as the load measured it: the top bar's foot,
// the foot of the player's screen above the bottom bar, the room between, and where the panels
// of the windows stand in it.
#include <cstdint>
#include <optional>

#include "game/view/component/PanelPopup.hpp"

namespace platform::display {
class DisplayObject;
}

namespace game::screens {

class PlayLayout {
public:
    // The banner's strip at the bottom while ads are on, in design units.
    static inline int32_t AD_HEIGHT = 100;

    // `onStage` is the game's own sprite: the stage it lies on is the one measured now.
    explicit PlayLayout(const platform::display::DisplayObject& onStage) : onStage_(onStage) {}

    int32_t topbarHeight = 0;
    std::optional<double> gamerScreenHeight;
    int32_t innerHeight = 0;
    // The tower's scroll position while another window is up.
    double mainPositionY = 0;

    // Top of a panel of that height centred between the bars.
    int32_t getPosYtoCenter(int32_t targetWidth) const;
    // As centred, but never so high that the close button on the panel's corner reaches the
    // top bar and its buttons: a panel taller than the room between the bars starts that far
    // under the top bar and runs over the bottom bar instead.
    int32_t getPosYtoCenterBelowTopBar(int32_t panelHeight) const;
    // The stage's height, or the app's before the game is on a stage.
    double stageHeightNow() const;
    // The quest and mail windows' panel, centred in the play area of the stage as it is now.
    PanelPopup::Layout panelPopupLayout() const;

private:
    const platform::display::DisplayObject& onStage_;
};

}  // namespace game::screens
