#include "platform/ext/BannerAd.hpp"

#include "platform/runtime/OverlayParts.hpp"

namespace platform::ext {

void BannerAd::init(const std::string& adUnitId) {
    record("init(" + adUnitId + ")");
    adUnitId_ = adUnitId;
}

void BannerAd::show() {
    record("show()");
    display::Stage* on = stage();
    if (adUnitId_.empty() || on == nullptr) return;
    auto strip = core::makeRef<display::Sprite>();
    strip->setName("bannerAd");
    double w = 640;
    runtime::OverlayParts::addPanel(*strip, (on->stageWidth() - w) / 2, on->stageHeight() - HEIGHT,
                                    w, HEIGHT, 0x505050, "Advertisement", "bannerAdText");
    showOverlay(strip);
}

void BannerAd::remove() {
    record("remove()");
    hideOverlay();
}

}  // namespace platform::ext
