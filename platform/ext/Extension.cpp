/*
 * Holds at most one overlay per extension. Showing another removes the old one first, even when
 * the new one cannot be put up.
 */
#include "platform/ext/Extension.hpp"

namespace platform::ext {

Extension::~Extension() {
    hideOverlay();
}

void Extension::showOverlay(core::Ref<display::Sprite> overlay) {
    hideOverlay();
    display::Stage* on = stage();
    if (on == nullptr || !overlay) return;
    overlay_ = std::move(overlay);
    on->addChild(overlay_);
}

void Extension::hideOverlay() {
    if (!overlay_) return;
    overlay_->removeFromParent(true);
    overlay_ = nullptr;
}

}  // namespace platform::ext
