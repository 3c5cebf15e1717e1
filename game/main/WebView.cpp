// The in-app web view's place in the game: one page at a time, over the game.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/screens/WebPage.hpp"
#include "platform/display/Stage.hpp"

namespace game {

void Main::showWebVeiw(const std::string& url) {
    auto* onStage = stage() ? stage() : platform::display::Stage::current();
    if (!Root::app || !onStage) return;
    closeWebView();
    webPage = platform::core::makeRef<screens::WebPage>(
        *Root::app, *onStage, url, sounds, screens::WebPage::Wiring{[this] { closeWebView(); }});
    addChild(webPage);
}

void Main::closeWebView() {
    if (!webPage) return;
    const auto page = std::move(webPage);
    page->removeFromParent(true);
}

}  // namespace game
