/*
 * Works out where panels stand from the measured bars and the current stage height.
 */
#include "game/screens/PlayLayout.hpp"

#include <algorithm>

#include "game/app/AppSettings.hpp"
#include "platform/display/Stage.hpp"

namespace game::screens {

// The argument is a height: a top bar of 80, room of 600 and panel of 400 give 80 + 100 = 180.
int32_t PlayLayout::getPosYtoCenter(int32_t targetWidth) const {
    return topbarHeight + ((innerHeight - targetWidth) >> 1);
}

int32_t PlayLayout::getPosYtoCenterBelowTopBar(int32_t panelHeight) const {
    // Half the close button that stands on the panel's corner, and a gap.
    constexpr int32_t kCloseRoom = 36;
    // With the same bars, a panel of 560 would start at 100 and is moved to 116.
    return std::max(getPosYtoCenter(panelHeight), topbarHeight + kCloseRoom);
}

double PlayLayout::stageHeightNow() const {
    return onStage_.stage() ? onStage_.stage()->stageHeight() : AppSettings::height;
}

PanelPopup::Layout PlayLayout::panelPopupLayout() const {
    PanelPopup::Layout layout;
    layout.stageWidth = AppSettings::width;
    layout.stageHeight = stageHeightNow();
    layout.panelTop = getPosYtoCenter(static_cast<int32_t>(PanelPopup::PANEL_HEIGHT));
    return layout;
}

}  // namespace game::screens
