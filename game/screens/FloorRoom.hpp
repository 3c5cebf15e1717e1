#pragma once
// The floor view in the game, window 11: one open floor's desks, work points, synergy, projects
// and upgrade, built whole on every open and redraw. What its buttons set off stays with the
// game, which wires it.
#include <cstdint>

#include "game/dialogs/Dialogs.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/PlayLayout.hpp"
#include "game/screens/WindowRouter.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/state/Tower.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game {
class IXmlData;
}

namespace game::screens {

class FloorRoom : public platform::core::RefCounted {
public:
    // What the room reads of the game at each drawing.
    struct Game {
        // The view lies in it, under the bars.
        platform::display::Sprite& host;
        const PlayLayout& layout;
        const StaffRoster& roster;
        const Tower& tower;
        const IXmlData* const& tables;
        const WindowRouter& windowRouter;
    };

    FloorRoom(Game game, Dialogs& dialogs, GameSounds& sounds, FloorView::Wiring wiring);

    // The view of that floor, over one still up; the caller sets the window id.
    virtual void drawOfficeControlView(int32_t floorNum);
    // The view of that floor is the current window.
    bool isFloorViewShown(int32_t floor) const;
    // The view goes, only while it is the current window.
    void removeOfficeControlWindow();

    // The view while it exists, shown or under the seat picker.
    platform::core::Ref<FloorView> floorView;

private:
    const Game game_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    const FloorView::Wiring wiring_;
};

}  // namespace game::screens
