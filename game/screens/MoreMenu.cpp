/*
 * Builds the menu's window below the top bar from the game's current state, and takes it away
 * again.
 */
#include "game/screens/MoreMenu.hpp"

#include <utility>

#include "game/app/AppSettings.hpp"
#include "game/screens/WindowIds.hpp"

namespace game::screens {

MoreMenu::MoreMenu(Game game, GameSounds& sounds, GridWindow::Wiring wiring)
    : wiring(std::move(wiring)), game_(game), sounds_(sounds) {}

void MoreMenu::drawGridWindow(int32_t selectedBtn) {
    const PlayLayout& layout = game_.layout;
    // Until gamerScreenHeight is known AppSettings::height stands in; 800 less a top bar of 100
    // gives 700.
    const double height =
        layout.gamerScreenHeight.value_or(AppSettings::height) - layout.topbarHeight;
    gridWindow = platform::core::makeRef<GridWindow>(
        selectedBtn, game_.tables, sounds_, game_.switches, game_.books,
        game_.reminders->localNotifications.get(),
        GridWindow::Layout{static_cast<double>(layout.topbarHeight), height}, wiring);
    game_.host.addChild(gridWindow);
}

void MoreMenu::removeGridWindow() {
    // The router must still be on GRID_WINDOW here, or the window and its field stay.
    if (game_.windowRouter.current() != GRID_WINDOW || !gridWindow) return;
    gridWindow->removeFromParent(true);
    gridWindow = nullptr;
}

}  // namespace game::screens
