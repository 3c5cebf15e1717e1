#pragma once
// A new player's intro: the founder's story with its own music over the home screen the load
// has built, until the skip, which starts the first guided tutorial. The back key is held from
// the intro's start to the skip, so a press does nothing (the app is not closed either).
#include <functional>

#include "game/sound/GameSounds.hpp"
#include "game/state/Applicants.hpp"
#include "game/state/PlayerState.hpp"
#include "game/view/tutorial/IntroSlideShow.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Subscription.hpp"

namespace game::screens {

class IntroSlides : public platform::core::RefCounted {
public:
    // What the intro sets off outside its own room.
    struct Wiring {
        // The player's record of the session.
        std::function<PlayerState*()> player;
        // The game's sprite the slides lie on; the stage that holds the back key, if any.
        std::function<platform::display::Sprite*()> host;
        std::function<platform::display::Sprite*()> stage;
        std::function<double()> stageHeight;
        // The banner's strip at the bottom while ads are on.
        std::function<double()> adStrip;
        // The app's activation and deactivation are heard from the intro's start.
        std::function<void()> listenToApp;
        // After the skip: the first guided tutorial, and the back key with it.
        std::function<void()> startTutorial;
    };

    IntroSlides(Applicants& applicants, GameSounds& sounds, Wiring wiring);

    void introStart();
    void skipIntro();
    // A returning player's load lets go of the intro's picture.
    void freeIntroPicture();
    // The session is over: the slides go without the tutorial.
    void forget();
    bool isShowing() const { return static_cast<bool>(introSlideShow); }

    platform::core::Ref<IntroSlideShow> introSlideShow;

private:
    Applicants& applicants_;
    GameSounds& sounds_;
    const Wiring wiring_;
    platform::display::Subscription backKey_;
};

}  // namespace game::screens
