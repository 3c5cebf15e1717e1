#pragma once
// A notice the load puts up when the game starts: one picture over the play area. Any of its
// buttons closes it; do-not-show-today keeps it back for a day of server time, by a stamp in
// the local save.
#include <cstdint>
#include <functional>
#include <string>

#include "game/sound/GameSounds.hpp"
#include "game/view/component/EventPopUp.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace game::screens {

class StartUpNotice : public platform::display::Sprite {
public:
    // What the notice sets off outside its own room.
    struct Wiring {
        // The notice is done with: the game takes it down, the upper one or not.
        std::function<void(StartUpNotice&)> close;
    };
    // The day's stamp of this notice: the game's copy, and its key in the local save (none on a
    // device without one).
    struct Stamp {
        int64_t& stamp;
        const char* key;
        platform::runtime::LocalStore* device;
    };

    // Where its panel lies: the play area's foot, the top bar's height, the panel's top.
    struct Layout {
        int32_t gamerScreenHeight = 0;
        int32_t topbarHeight = 0;
        int32_t panelTop = 0;
    };

    StartUpNotice(const std::string& picture, const Layout& layout, Stamp stamp, GameSounds& sounds,
                  Wiring wiring);

    const platform::core::Ref<EventPopUp>& popup() const { return popup_; }

    // Lets go of the picture before the notice is taken down.
    void terminate() { popup_->terminate(); }

    const char* kind() const override { return "StartUpNotice"; }

private:
    void onPress(const std::string* pressed);

    const Stamp stamp_;
    GameSounds& sounds_;
    const Wiring wiring_;
    platform::core::Ref<EventPopUp> popup_;
};

}  // namespace game::screens
