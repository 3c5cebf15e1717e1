// The intro's wiring: the slides lie on the game, and the skip leads into the first tutorial.
// The app's activation and deactivation are heard from the intro's start; the back key only
// from the skip on.
#include "game/screens/IntroSlides.hpp"
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "platform/display/Stage.hpp"

namespace game {

template <>
platform::core::Ref<screens::IntroSlides> Main::make<screens::IntroSlides>() {
    screens::IntroSlides::Wiring wiring;
    wiring.player = [this] { return player.get(); };
    wiring.host = [this]() -> platform::display::Sprite* { return this; };
    wiring.stage = [this]() -> platform::display::Sprite* {
        return stage() ? stage() : platform::display::Stage::current();
    };
    wiring.stageHeight = [this] { return playLayout.stageHeightNow(); };
    wiring.adStrip = [] {
        return AppSettings::isAdOn ? static_cast<double>(screens::PlayLayout::AD_HEIGHT) : 0.0;
    };
    wiring.listenToApp = [this] { activateAppListeners(); };
    wiring.startTutorial = [this] {
        tutorialDirector.startFirstSteps();
        activateListeners();
    };
    return platform::core::makeRef<screens::IntroSlides>(applicants, sounds, std::move(wiring));
}

}  // namespace game
