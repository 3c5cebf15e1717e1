#pragma once
// The company rename: the name is checked with the server, which answers on one of three red
// lines, and changed on its word. The player may put it away; the bought right stays with the
// server.
#include <functional>
#include <string>

#include "game/dialogs/Dialogs.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/view/store/CompanyRenamePopup.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class CompanyRename : public platform::display::Sprite {
public:
    // What the rename sets off outside its own room.
    struct Wiring {
        // The rename is done with (put away or accepted): the game takes it down.
        std::function<void()> close;
    };
    // What an accepted name changes; it outlives the popup. An answer that comes once the
    // player's record has gone (the session is over) is dropped.
    struct Company {
        platform::core::Weak<PlayerState> player;
        Dialogs& dialogs;
        GameSounds& sounds;
        TopBar& topBar;
    };

    CompanyRename(const StorePopupFrame::Layout& layout, Company company, Wiring wiring);

    // Asks the server whether `name` is free and shows the line of its answer.
    void checkName(const std::string& name);

    const platform::core::Ref<CompanyRenamePopup>& popup() const { return popup_; }

    const char* kind() const override { return "CompanyRename"; }

private:
    void onPress(CompanyRenamePopup::Press press);
    void change(const std::string& name);
    // The answer lines: `shown` alone is visible.
    void showOnlyLine(const CompanyRenamePopup::Line& shown);

    Company company_;
    const Wiring wiring_;
    platform::core::Ref<CompanyRenamePopup> popup_;
};

}  // namespace game::screens
