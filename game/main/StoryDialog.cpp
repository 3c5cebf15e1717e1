// The story's wiring: the box lies on the stage, or on the game while it has none.
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/StoryTeller.hpp"
#include "platform/display/Stage.hpp"

namespace game {

template <>
platform::core::Ref<screens::StoryTeller> Main::make<screens::StoryTeller>() {
    screens::StoryTeller::Wiring wiring;
    wiring.cover = [this]() -> platform::display::Sprite* {
        if (auto* onStage = stage()) return onStage;
        return this;
    };
    wiring.stageHeight = [this] { return playLayout.stageHeightNow(); };
    wiring.adStrip = [] {
        return AppSettings::isAdOn ? static_cast<double>(screens::PlayLayout::AD_HEIGHT) : 0.0;
    };
    return platform::core::makeRef<screens::StoryTeller>(roster, std::move(wiring));
}

}  // namespace game
