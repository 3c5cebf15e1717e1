#pragma once
// The in-app web view: a grey bar with a back and a close button over the game, and the device's
// web view under it down to the banner. Only its close button ends it; the device's view goes
// with the bar.
#include <functional>
#include <memory>
#include <string>

#include "game/sound/GameSounds.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/App.hpp"
#include "platform/runtime/WebView.hpp"

namespace game::screens {

class WebPage : public platform::display::Sprite {
public:
    // What the page sets off outside its own room.
    struct Wiring {
        // The close button: the game takes the page down.
        std::function<void()> close;
    };

    WebPage(platform::runtime::App& app, platform::display::Stage& stage, const std::string& url,
            GameSounds& sounds, Wiring wiring);

    const platform::runtime::WebView& view() const { return *view_; }

    void dispose() override;

    const char* kind() const override { return "WebPage"; }

private:
    GameSounds& sounds_;
    const Wiring wiring_;
    std::unique_ptr<platform::runtime::WebView> view_;
};

}  // namespace game::screens
