/*
 * Draws a labelled strip along the bottom edge of the stage and takes it down again. An ad unit id
 * must be set first, and a label set while the strip is up waits for the next show.
 */
#include "platform/ext/BannerAd.hpp"

#include <cmath>

#include "platform/runtime/OverlayParts.hpp"

namespace platform::ext {

int BannerAd::heightOn(double stageHeight) {
    // The result is cut down to whole units: 1136 gives 100, while 1334.5 becomes 1334 and gives
    // 117, from 117.4.
    return static_cast<int>(HEIGHT * std::floor(stageHeight) / DESIGN_HEIGHT);
}

void BannerAd::init(const std::string& adUnitId) {
    record("init(" + adUnitId + ")");
    adUnitId_ = adUnitId;
}

void BannerAd::setLabel(const std::string& text, const std::string& fontName) {
    label_ = text;
    labelFont_ = fontName;
}

void BannerAd::show() {
    record("show()");
    display::Stage* on = stage();
    if (adUnitId_.empty() || on == nullptr) return;
    auto strip = core::makeRef<display::Sprite>();
    strip->setName("bannerAd");
    const double w = on->stageWidth();
    const double h = heightOn(on->stageHeight());
    auto text = runtime::OverlayParts::addPanel(*strip, 0, on->stageHeight() - h, w, h, 0x505050,
                                                label_, "bannerAdText");
    if (!labelFont_.empty()) text->setFontName(labelFont_);
    showOverlay(strip);
}

void BannerAd::remove() {
    record("remove()");
    hideOverlay();
}

}  // namespace platform::ext
