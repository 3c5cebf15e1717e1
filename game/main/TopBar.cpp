// The main object's top bar and the player's level: a level's reward rains its money and tells
// the level's story.
#include "game/Main.hpp"
#include "game/screens/MoneyRain.hpp"
#include "game/screens/StoryTeller.hpp"
#include "game/screens/TopBarLevel.hpp"

namespace game {

template <>
platform::core::Ref<screens::TopBarLevel> Main::make<screens::TopBarLevel>() {
    return platform::core::makeRef<screens::TopBarLevel>(
        *this, topBar, player, playLayout, settings, sounds,
        screens::TopBarLevel::Wiring{
            [this](int64_t money) { moneyRain->createBillArt(money); },
            [this](int32_t dialogId) { storyTeller->storyHandler(dialogId); }});
}

}  // namespace game
