#pragma once
// The campus between the bars: the campus view loaded from the server, with the street noise
// while it stands. A player without a campus is led through it by the secretary; its back
// button leaves for home.
#include <cstdint>
#include <functional>
#include <optional>

#include "game/sound/GameSounds.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/state/Tower.hpp"
#include "game/view/tutorial/TutorialSite.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Sprite.hpp"

namespace game {
class CampusView;
class ServerAnswer;
}  // namespace game

namespace game::screens {

class CampusScreen : public platform::display::Sprite {
public:
    // What the campus sets off outside its own ground.
    struct Wiring {
        // The balances one of its answers brought ("statusUpdate").
        std::function<void(platform::display::Event&)> statusUpdate;
        // Its back button: the player goes home.
        std::function<void()> leave;
        // The campus tutorial: its first talk, the control just used, the talk again before
        // the finger on a control, and its end at once.
        std::function<void()> startTutorial;
        std::function<void(TutorialSite)> tutorialStep;
        std::function<void(TutorialSite)> tutorialAgainAt;
        std::function<void()> endTutorial;
    };

    // `height` is the room between the bars; the street noise plays only with effects on.
    CampusScreen(const StaffRoster& roster, const Tower& tower, GameSounds& sounds, bool effectsOn,
                 double height, Wiring wiring);

    // Asks the server for the campus; the busy indicator stands until it answers.
    void open();
    // The clock's second: countdowns, the popup, the citizens.
    void tick(int64_t clock);
    // The street noise stops and the map is taken down; the screen goes next.
    void close();

    CampusView* view() const { return view_.get(); }

    const char* kind() const override { return "CampusScreen"; }

private:
    void onLoaded(const ServerAnswer& answer);

    GameSounds& sounds_;
    Wiring wiring_;
    platform::core::Ref<CampusView> view_;
};

}  // namespace game::screens
