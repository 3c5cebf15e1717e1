/*
 * Draws a bar with a back and a close button and places the device's web view beneath it. The
 * constructor builds both and loads the address. Back steps through the view's own history, while
 * close plays a sound and leaves the removal to the owner through wiring_.close. The bar uses
 * stage units but the device's view uses screen pixels, so the sizes are converted first.
 */
#include "game/screens/WebPage.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Quad.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;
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
    // Only an address exactly equal to TUTOR_URL gets the guide title; others get the notice
    // title. A text missing from the table gives an empty title.
    const char* key =
        url == AppSettings::TUTOR_URL ? "WEB_VIEW_TITLE_GUIDE" : "WEB_VIEW_TITLE_NOTICE";
    return Root::SYS_TXT.has(key) ? Root::SYS_TXT[key] : "";
}

}  // namespace

WebPage::WebPage(platform::runtime::App& app, platform::display::Stage& stage,
                 const std::string& url, GameSounds& sounds, Wiring wiring)
    : sounds_(sounds), wiring_(std::move(wiring)) {
    setName("webViewBar");
    addChild(makeRef<platform::display::Quad>(kBarWidth, kBarHeight, kBarColor));
    Weak<WebPage> self(this);
    auto back = barButton("prevBtn", "webViewBackBtn", 6);
    back->addEventListener(Event::TRIGGERED, [self](Event& e) {
        e.stopPropagation();
        WebPage* page = self.get();
        // On the first page of the history the button does nothing; it does not close the page.
        if (page && page->view_ && page->view_->canGoBack()) page->view_->goBack();
    });
    addChild(back);
    auto close = barButton("closeBtn", "webViewCloseBtn", 566);
    close->addEventListener(Event::TRIGGERED, [self](Event& e) {
        e.stopPropagation();
        WebPage* page = self.get();
        if (!page) return;
        page->sounds_.buttonSoundPlay();
        // Kept last, because the owner may dispose of the page during this call.
        page->wiring_.close();
    });
    addChild(close);

    // The device's view is placed in pixels, under the bar and above the banner.
    const double wide = app.screenWidth();
    const double tall = app.screenHeight();
    const double shorter = std::min(wide, tall);
    const double longer = std::max(wide, tall);
    // Scales the bar's height to pixels by the screen's width. On a 750 by 1334 screen the top is
    // 80 * 750 / 640 = 93.75 and the banner 100 * 1334 / 1136, cut to 117, which leaves the view
    // 1123.25 high; with ads off it is 1240.25.
    const double top = kBarHeight * (wide / kBarWidth);
    const double banner =
        AppSettings::isAdOn ? static_cast<int32_t>(kBannerHeight * longer / kDesignHeight) : 0;
    view_ = std::make_unique<platform::runtime::WebView>(app, stage);
    view_->show({0, top, shorter, longer - top - banner});
    view_->loadUrl(url);
    view_->setTitle(pageTitle(url), AppSettings::fontName);
    view_->setCaption(Root::SYS_TXT["WEB_VIEW_OPEN_OUTSIDE"]);
}

// The device's view is no child of this sprite, so Sprite::dispose would not reach it. A second
// call finds view_ empty and skips it; view() must not be used from here on.
void WebPage::dispose() {
    if (view_) view_->dispose();
    view_.reset();
    Sprite::dispose();
}

}  // namespace game::screens
