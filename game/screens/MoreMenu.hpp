#pragma once
// The more-menu in the game, the fifth tab's window: -1 main page, 0 staff book, 1 help,
// 2 settings, under the top bar. What its entries set off stays with the game, which wires it.
#include <cstdint>

#include "game/screens/DeviceReminders.hpp"
#include "game/screens/GridWindow.hpp"
#include "game/screens/PlayLayout.hpp"
#include "game/screens/WindowRouter.hpp"
#include "game/sound/GameSounds.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game {
class IXmlData;
}

namespace game::screens {

class MoreMenu : public platform::core::RefCounted {
public:
    // What the menu reads of the game at each drawing.
    struct Game {
        // The menu lies in it, under the top bar.
        platform::display::Sprite& host;
        const PlayLayout& layout;
        const IXmlData* const& tables;
        GridWindow::Switches switches;
        GridWindow::StaffBooks books;
        // The device's notifications, which the push switch turns on and off.
        const platform::core::Ref<DeviceReminders>& reminders;
        const WindowRouter& windowRouter;
    };

    MoreMenu(Game game, GameSounds& sounds, GridWindow::Wiring wiring);

    // The menu on that page; the caller sets the window id.
    virtual void drawGridWindow(int32_t selectedBtn = GridWindow::MAIN_PAGE);
    // The menu goes, only while it is the current window.
    void removeGridWindow();

    // None while the menu is closed.
    platform::core::Ref<GridWindow> gridWindow;
    // What the menu's entries set off, handed to each drawing.
    GridWindow::Wiring wiring;

private:
    const Game game_;
    GameSounds& sounds_;
};

}  // namespace game::screens
