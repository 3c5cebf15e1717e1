#include "game/Main.hpp"

#include "game/Root.hpp"
#include "game/Tallowbrook.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "game/view/IntroScreen.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Event;

Main::Main() {
    setName("main");
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
        removeEventListeners(Event::ADDED_TO_STAGE);
        onAddedToStage();
    });
}

void Main::onAddedToStage() {
    if (Root::loaderMC) Root::loaderMC->setVisible(false);
    showIntroScreen();
}

void Main::restoreLocalSave() {
    auto& save = LocalSaveData::getData();
    if (save.text("gamerId")) return;
    save.setFlag("isEffectOn", true);
    save.setFlag("isBgmOn", true);
    save.setFlag("isPushOn", true);
    save.flush();
}

void Main::showIntroScreen() {
    restoreLocalSave();
    // A title screen left by a load that ended in a logout goes; there is only ever one.
    if (intro_) intro_->removeFromParent(true);
    intro_ = makeRef<IntroScreen>();
    intro_->addEventListener(IntroScreen::LOAD_COMPLETE, [this](Event& e) { loadComplete(e); });
    addChild(intro_);
}

void Main::loadComplete(Event& event) {
    const auto* loaded = std::any_cast<IntroScreen::LoadCompleteData>(&event.data());
    if (!loaded) return;
    auto& save = LocalSaveData::getData();
    userData =
        UserData(save.text("gamerId").value_or(""), LocalSaveData::gamerPasswd().value_or(""),
                 LocalSaveData::randomKey(), static_cast<int32_t>(save.whole("gamer_idx")));
    if (loaded->answer.isSignedInElsewhere()) {
        logOut();
        return;
    }
    loadAnswer_ = loaded->answer;
    isGamerSignUp_ = loaded->isGamerSignUp;
    // The title screen takes itself off once this returns; nothing keeps it after that.
    intro_ = nullptr;
    if (Root::loaderMC) Root::loaderMC->setVisible(false);
}

void Main::logOut() {
    LocalSaveData::clear();
    userData.reset();
    loadAnswer_.reset();
    isGamerSignUp_ = false;
    if (Root::netManager) Root::netManager->dropPendingAnswers();
    if (Root::bannerAd) Root::bannerAd->remove();
    if (intro_) {
        intro_->removeFromParent(true);
        intro_ = nullptr;
    }
    if (Root::assets) {
        Root::assets->enqueue(Tallowbrook::assetFolder(Tallowbrook::INTRO_FOLDER));
        platform::core::Weak<Main> self(this);
        Root::assets->loadQueue([self](double ratio) {
            if (auto* main = self.get(); main && ratio >= 1) main->showIntroScreen();
        });
    }
    if (Root::loaderMC) Root::loaderMC->hideAll();
}

}  // namespace game
