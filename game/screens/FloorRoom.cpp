/*
 * Builds, replaces and removes the floor view in the host sprite. Each drawing makes a new
 * FloorView from the live game state, puts it at the bottom of the host and only then opens it.
 */
#include "game/screens/FloorRoom.hpp"

#include <utility>

#include "game/screens/WindowIds.hpp"

namespace game::screens {

FloorRoom::FloorRoom(Game game, Dialogs& dialogs, GameSounds& sounds, FloorView::Wiring wiring)
    : game_(game), dialogs_(dialogs), sounds_(sounds), wiring_(std::move(wiring)) {}

void FloorRoom::drawOfficeControlView(int32_t floorNum) {
    const PlayLayout& layout = game_.layout;
    // Without a set screen height, a stage of 1000 and a top bar of 100 give 1000 - 80 - 100 =
    // 820.
    const double height =
        layout.gamerScreenHeight.value_or(layout.stageHeightNow() - 80) - layout.topbarHeight;
    if (floorView) floorView->removeFromParent(true);
    floorView = platform::core::makeRef<FloorView>(
        floorNum, FloorView::Frame{static_cast<double>(layout.topbarHeight), height}, game_.roster,
        game_.tower, game_.tables, dialogs_, sounds_, wiring_);
    game_.host.addChildAt(floorView, 0);
    // The answers of what it reports may draw the view again.
    const auto view = floorView;
    // The local reference keeps this view alive if a redraw inside open() replaces floorView.
    view->open();
}

bool FloorRoom::isFloorViewShown(int32_t floor) const {
    return game_.windowRouter.current() == OFFICE_CONTROL_WINDOW && floorView &&
           floorView->floor() == floor;
}

void FloorRoom::removeOfficeControlWindow() {
    if (game_.windowRouter.current() != OFFICE_CONTROL_WINDOW) return;
    if (floorView) {
        floorView->removeFromParent(true);
        floorView = nullptr;
    }
}

}  // namespace game::screens
