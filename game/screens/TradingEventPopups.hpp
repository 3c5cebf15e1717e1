#pragma once
// The trading event's two pop-ups: the proposal to join it, whose Yes enters the event, and its
// information picture, over the whole screen and the top bar until its close button. Both show
// the event's period, which the server tells once and the session keeps.
#include <cstdint>
#include <functional>

#include "game/market/TradingEventState.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/view/component/EventPopUp.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

namespace game::screens {

class TradingEventPopups : public platform::core::RefCounted {
public:
    struct Wiring {
        // The proposal's Yes.
        std::function<void()> enter;
        // The information hides the home screen under it while it is up.
        std::function<void(bool visible)> homeVisible;
    };
    // Where the pop-ups go: the stage they cover, the bar's height, and for the information
    // the screen's height and the top of its picture.
    struct Place {
        platform::display::Stage* stage = nullptr;
        int32_t topbarHeight = 0;
        int32_t screenHeight = 0;
        int32_t pictureTop = 0;
    };

    TradingEventPopups(TradingEventState& event, GameSounds& sounds, Wiring wiring);

    void showInfo(const Place& place);
    void closeInfo();
    void showProposal(const Place& place);
    void closeProposal();
    // Forgets both without touching the stage (the session's modals are all taken down).
    void forget();

    // Each while it is up.
    EventPopUp* infoPopup() const { return info_.get(); }
    platform::display::Sprite* proposal() const { return proposal_.get(); }
    platform::display::TextField* periodText() const { return periodText_.get(); }

private:
    TradingEventState& event_;
    GameSounds& sounds_;
    Wiring wiring_;
    platform::core::Ref<EventPopUp> info_;
    platform::core::Ref<platform::display::Sprite> proposal_;
    platform::core::Ref<platform::display::TextField> periodText_;
};

}  // namespace game::screens
