// The in-app web view: a grey bar with a back and a close button over the game, and the device's
// web view under it down to the banner. Only its close button ends it.
#include <algorithm>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Button;
using platform::display::Event;

namespace {

constexpr double kBarWidth = 640;
constexpr double kBarHeight = 80;
constexpr uint32_t kBarColor = 0x909797;
constexpr double kDesignHeight = 1136;
constexpr double kBannerHeight = 100;

platform::core::Ref<Button> barButton(const char* picture, const char* name, double x) {
    auto button = makeRef<Button>(Root::texture(picture));
    button->setName(name);
    button->setPosition(x, 6);
    return button;
}

// The page's title in the edition's words; the address itself shows only as the link.
std::string pageTitle(const std::string& url) {
    const char* key =
        url == AppSettings::TUTOR_URL ? "WEB_VIEW_TITLE_GUIDE" : "WEB_VIEW_TITLE_NOTICE";
    return Root::SYS_TXT.has(key) ? Root::SYS_TXT[key] : "";
}

}  // namespace

void Main::showWebVeiw(const std::string& url) {
    auto* onStage = stage() ? stage() : platform::display::Stage::current();
    if (!Root::app || !onStage) return;
    closeWebView();
    isCafeWebViewOpen = true;

    webViewBar = makeRef<platform::display::Sprite>();
    webViewBar->setName("webViewBar");
    webViewBar->addChild(makeRef<platform::display::Quad>(kBarWidth, kBarHeight, kBarColor));
    auto back = barButton("prevBtn", "webViewBackBtn", 6);
    back->addEventListener(Event::TRIGGERED, [this](Event& e) {
        e.stopPropagation();
        if (webView && webView->canGoBack()) webView->goBack();
    });
    webViewBar->addChild(back);
    auto close = barButton("closeBtn", "webViewCloseBtn", 566);
    close->addEventListener(Event::TRIGGERED, [this](Event& e) {
        e.stopPropagation();
        buttonSoundPlay();
        closeWebView();
    });
    webViewBar->addChild(close);
    addChild(webViewBar);

    // The device's view is placed in pixels, under the bar and above the banner.
    const double wide = Root::app->screenWidth();
    const double tall = Root::app->screenHeight();
    const double shorter = std::min(wide, tall);
    const double longer = std::max(wide, tall);
    const double top = kBarHeight * (wide / kBarWidth);
    const double banner =
        AppSettings::isAdOn ? static_cast<int32_t>(kBannerHeight * longer / kDesignHeight) : 0;
    webView = std::make_unique<platform::runtime::WebView>(*Root::app, *onStage);
    webView->show({0, top, shorter, longer - top - banner});
    webView->loadUrl(url);
    webView->setTitle(pageTitle(url), AppSettings::fontName);
    webView->setCaption(Root::SYS_TXT["WEB_VIEW_OPEN_OUTSIDE"]);
}

void Main::closeWebView() {
    if (webView) webView->dispose();
    webView.reset();
    if (webViewBar) {
        webViewBar->removeFromParent(true);
        webViewBar = nullptr;
    }
    isCafeWebViewOpen = false;
}

}  // namespace game
