/*
 * Builds a panel of display objects on the stage and keeps a list of visited addresses, the last
 * being the current page. Title, font, caption and addresses are stored apart from the panel, so
 * they can be set before show. The setters store the value first and pass it on to the text fields
 * if those exist. show drops the old panel, builds a new one and fills it from the stored values.
 */
#include "platform/runtime/WebView.hpp"

#include "platform/display/Quad.hpp"
#include "platform/runtime/OverlayParts.hpp"

namespace platform::runtime {

namespace {
constexpr double kBorder = 4;
constexpr double kBarHeight = 56;
}  // namespace

WebView::WebView(App& app, display::Stage& stage) : app_(app), stage_(&stage) {}

WebView::~WebView() {
    dispose();
}

void WebView::show(display::Rectangle viewport) {
    display::Stage* stage = stage_.get();
    // The stage is held weakly, so it may be gone by now; nothing is shown then.
    if (stage == nullptr) return;
    removePanel();
    // Device pixels to stage units: the stage is fitted to the screen's width.
    double scale = stage->stageWidth() / std::max(app_.screenWidth(), 1);
    // With a stage 640 units wide on a screen of 1,280 pixels the scale is 0.5, and a viewport of
    // 1,000 pixels becomes 500 units.
    double w = viewport.width * scale, h = viewport.height * scale;
    panel_ = core::makeRef<display::Sprite>();
    panel_->setName("webView");
    panel_->setX(viewport.x * scale);
    panel_->setY(viewport.y * scale);
    panel_->addChild(core::makeRef<display::Quad>(w, h, 0x303030));
    // Smaller than the dark quad behind it by kBorder on each side, which leaves that much showing
    // as a frame.
    auto page = core::makeRef<display::Quad>(w - 2 * kBorder, h - 2 * kBorder, 0xFFFFFF);
    page->setX(kBorder);
    page->setY(kBorder);
    panel_->addChild(page);
    title_ = OverlayParts::addPanel(*panel_, 2 * kBorder, 2 * kBorder, w - 4 * kBorder, kBarHeight,
                                    0x505050, titleText_, "webViewTitle", 20);
    caption_ = core::makeRef<display::TextField>(w * 0.8, kBarHeight * 2, captionText_,
                                                 title_->fontName(), 22, 0x303030);
    caption_->setName("webViewCaption");
    // The caption is 112 high and starts 140 above the middle, so it ends 28 above it, just where
    // the link begins.
    caption_->setPosition(w * 0.1, h / 2 - kBarHeight * 2.5);
    caption_->setTouchable(false);
    panel_->addChild(caption_);
    // The address only as the link that opens it, on one line that shrinks to fit.
    auto outside = OverlayParts::addButton(*panel_, w * 0.1, h / 2 - kBarHeight / 2, w * 0.8,
                                           kBarHeight, "", "webViewOpenOutside");
    address_ = core::Ref<display::TextField>(&outside->textField());
    address_->setName("webViewAddress");
    address_->setFontSize(20);
    address_->setWordWrap(false);
    address_->setAutoScale(true);
    // The address is looked up at the tap, so the link opens the current page even if it changed
    // after the panel was built.
    outside->addEventListener(display::Event::TRIGGERED, [this](display::Event&) {
        if (!history_.empty()) app_.openUrl(history_.back());
    });
    stage->addChild(panel_);
    // Both calls need the three text fields made above.
    showFonts();
    showAddress();
}

void WebView::loadUrl(const std::string& url) {
    history_.push_back(url);
    showAddress();
}

void WebView::setTitle(const std::string& title, const std::string& fontName) {
    titleText_ = title;
    titleFont_ = fontName;
    if (!title_) return;
    title_->setText(title);
    showFonts();
}

void WebView::setCaption(const std::string& caption) {
    captionText_ = caption;
    if (caption_) caption_->setText(caption);
}

void WebView::showFonts() {
    // Without a font name the fields keep the font they have.
    if (titleFont_.empty()) return;
    for (display::TextField* text : {title_.get(), caption_.get(), address_.get()})
        if (text) text->setFontName(titleFont_);
}

void WebView::goBack() {
    // The first page stays, so going back never empties the list.
    if (!canGoBack()) return;
    history_.pop_back();
    showAddress();
}

void WebView::dispose() {
    removePanel();
    // Title, font and caption are kept for a later show.
    history_.clear();
}

void WebView::removePanel() {
    if (!panel_) return;
    panel_->removeFromParent(true);
    panel_ = nullptr;
    // The setters test these references, so clearing them keeps later calls away from the fields
    // of a removed panel.
    title_ = nullptr;
    address_ = nullptr;
    caption_ = nullptr;
}

void WebView::showAddress() {
    if (address_) address_->setText(url());
}

}  // namespace platform::runtime
