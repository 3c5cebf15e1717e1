#pragma once
// The notices the load puts up when the game starts: the cube sale and the trading event. Each
// lies over the ones before it and counts as a modal of its own, so closing the upper one leaves
// the lower one modal; home hides under them and shows again when the last one closes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/screens/StartUpNotice.hpp"
#include "game/sound/GameSounds.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace game::screens {

class StartUpNotices : public platform::core::RefCounted {
public:
    // What the notices need of the game.
    struct Wiring {
        std::function<platform::display::Stage*()> stage;
        // Where a notice lies, as the stage is now.
        std::function<StartUpNotice::Layout()> layout;
        std::function<platform::runtime::LocalStore*()> saveOnDevice;
        // Home, hidden while a notice is up and shown again after the last.
        std::function<void(bool shown)> showHome;
    };
    // The server seconds at which each notice was put away for a day, kept by the game.
    struct Stamps {
        int64_t& cubeSale;
        int64_t& tradingEvent;
    };

    StartUpNotices(Stamps stamps, GameSounds& sounds, Wiring wiring);

    void showEventPopup();
    // The two dated notices name pictures the app does not have: they are left out.
    void showEventPopup3() {}
    void showEventPopup4() {}
    void showEventPopup6();
    void closeStartUpNotice(StartUpNotice* notice);
    // The back key closes the upper notice alone; false when no notice is on top.
    bool closeUpperStartUpNotice();
    // The session is over: every notice lets go of its picture and is forgotten.
    void forget();

    // Open notices, the upper last.
    std::vector<platform::core::Ref<StartUpNotice>> notices;

private:
    void showStartUpNotice(const std::string& picture, const char* stampKey, int64_t& stamp);

    Stamps stamps_;
    GameSounds& sounds_;
    const Wiring wiring_;
};

}  // namespace game::screens
