/*
 * Keeps at most one web page above a given sprite, closing the old one before another is made.
 */
#include "game/screens/WebPageHost.hpp"

#include "game/Root.hpp"
#include "platform/display/Stage.hpp"

namespace game::screens {

WebPageHost::WebPageHost(platform::display::Sprite& over, GameSounds& sounds)
    : over_(over), sounds_(sounds) {}

void WebPageHost::showWebVeiw(const std::string& url) {
    // Falls back to the current stage while over_ is not on one.
    auto* onStage = over_.stage() ? over_.stage() : platform::display::Stage::current();
    if (!Root::app || !onStage) return;
    closeWebView();
    webPage = platform::core::makeRef<WebPage>(*Root::app, *onStage, url, sounds_,
                                               WebPage::Wiring{[this] { closeWebView(); }});
    over_.addChild(webPage);
}

void WebPageHost::closeWebView() {
    if (!webPage) return;
    // Keeps the page alive during its removal, since this call can come from the page's own close
    // button.
    const auto page = std::move(webPage);
    page->removeFromParent(true);
}

}  // namespace game::screens
