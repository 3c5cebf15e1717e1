/*
 * Gives a panel popup the stage's size and the top that centres its fixed height, worked out anew
 * at each call.
 */
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "platform/display/Stage.hpp"

namespace game {

PanelPopup::Layout Main::panelPopupLayout() const {
    PanelPopup::Layout layout;
    layout.stageWidth = AppSettings::width;
    layout.stageHeight = playLayout.stageHeightNow();
    layout.panelTop = playLayout.getPosYtoCenter(static_cast<int32_t>(PanelPopup::PANEL_HEIGHT));
    return layout;
}

}  // namespace game
