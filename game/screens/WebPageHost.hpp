#pragma once
// The in-app web view's place in the game: one page at a time, over the game.
#include <string>

#include "game/screens/WebPage.hpp"
#include "game/sound/GameSounds.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class WebPageHost {
public:
    // The page goes into `over`, above what it holds.
    WebPageHost(platform::display::Sprite& over, GameSounds& sounds);

    // A page already up gives way to the new one.
    void showWebVeiw(const std::string& url);
    void closeWebView();
    bool isCafeWebViewOpen() const { return static_cast<bool>(webPage); }
    // The page while it is up.
    platform::core::Ref<WebPage> webPage;

private:
    platform::display::Sprite& over_;
    GameSounds& sounds_;
};

}  // namespace game::screens
