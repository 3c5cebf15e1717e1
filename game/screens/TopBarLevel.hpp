#pragma once
// The top bar as the player's record fills it, and the player's level: drawn once per load,
// the share price kept fresh, the level read off the experience, and the level-up window with
// its reward when the level rises in play.
#include <cstdint>
#include <functional>

#include "game/screens/PlayLayout.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/Settings.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class TopBarLevel : public platform::core::RefCounted {
public:
    // What a level's reward sets off outside the bar.
    struct Wiring {
        // The falling notes of the reward's money.
        std::function<void(int64_t money)> billRain;
        // The story scene of the new level.
        std::function<void(int32_t dialogId)> story;
    };

    // The bar lies on `onto`; `player` is the session's record, which a logout replaces.
    TopBarLevel(platform::display::Sprite& onto, TopBar& topBar,
                const platform::core::Ref<PlayerState>& player, PlayLayout& layout,
                Settings& settings, GameSounds& sounds, Wiring wiring);

    // The player's level by the company's total experience.
    static int32_t expToLevelForUser(int32_t exp);

    // Both layers of the bar, once per load; the normal one filled from the player's record.
    void drawTopBar();
    // The player's own share price, every 180 seconds of the game clock.
    void refreshGamerStockPriceFromServer();
    // The level from the experience, into the bar; a rise opens the level-up window.
    void refreshGamerLevel();
    void showLevelUpWindow(int32_t level);
    // The money, cube and fame figures from the player's record, then the level.
    void refreshTopbarText();

private:
    platform::display::Sprite& onto_;
    TopBar& topBar_;
    const platform::core::Ref<PlayerState>& player_;
    PlayLayout& layout_;
    Settings& settings_;
    GameSounds& sounds_;
    const Wiring wiring_;
};

}  // namespace game::screens
