/*
 * Puts a fresh title screen on the host after restoring the save, and passes its load event to the
 * wiring. The way back after a logout queues the pictures first and shows the screen from the
 * load's progress callback.
 */
#include "game/screens/TitleDesk.hpp"

#include "game/view/IntroScreen.hpp"

namespace game::screens {

TitleDesk::TitleDesk(platform::display::Sprite& host,
                     platform::runtime::AssetManager* const& assets, Wiring wiring)
    : host_(host), assets_(assets), wiring_(std::move(wiring)) {}

TitleDesk::~TitleDesk() = default;

void TitleDesk::showIntroScreen() {
    wiring_.restoreSave();
    // A title screen left by a load that ended in a logout goes; there is only ever one.
    if (intro_) intro_->removeFromParent(true);
    intro_ = platform::core::makeRef<IntroScreen>();
    intro_->addEventListener(IntroScreen::LOAD_COMPLETE,
                             [this](platform::display::Event& e) { wiring_.loadComplete(e); });
    host_.addChild(intro_);
}

void TitleDesk::reloadIntroScreen() {
    // While a reload is under way a second call queues nothing.
    if (!assets_ || isIntroReloading_) return;
    isIntroReloading_ = true;
    assets_->enqueue(wiring_.introFolder());
    platform::core::Weak<TitleDesk> self(this);
    assets_->loadQueue([self](double ratio) {
        auto* desk = self.get();
        // The callback also reports partial progress; only a ratio of 1 opens the screen.
        if (!desk || ratio < 1) return;
        desk->isIntroReloading_ = false;
        desk->showIntroScreen();
    });
}

void TitleDesk::forget() {
    intro_ = nullptr;
}

}  // namespace game::screens
