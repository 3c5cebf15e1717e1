#include "game/Main.hpp"

#include "game/Root.hpp"
#include "game/Tallowbrook.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "game/view/IntroScreen.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Event;

namespace {

// The design height the banner's 100 units are measured against.
constexpr int32_t kDesignHeight = 1136;
constexpr int32_t kBannerHeight = 100;

}  // namespace

Main::Main() {
    setName("main");
    xmlData = Root::xmlData;

    const size_t floors = static_cast<size_t>(std::max(GameSetting::MAX_AVAIL_FLOOR, 0));
    floorBackImgArray.resize(floors);
    projectGageBackImgArray.resize(floors);
    projectRedGageArray.resize(floors);
    projectRemainTimeArray.resize(floors);
    getRewardBtnArray.resize(floors);
    floorYelloBtnArray.resize(floors + 1);
    smokeImageArray.resize(floors * 4);
    smokeBtnArray.resize(floors * 4);
    sleepingBubbleArray.resize(floors * 4);

    AD_HEIGHT = static_cast<int32_t>(static_cast<int64_t>(kBannerHeight) * AppSettings::height /
                                     kDesignHeight);
    loaderMC = Root::loaderMC;
    updateURL =
        AppSettings::isIOS ? AppSettings::STORE_URL_IOS() : AppSettings::STORE_URL_ANDROID();
    gamerDataArray.push_back(makeRef<GamerData>());

    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { ready(); });
}

Main::~Main() = default;

bool Main::isWindowOpen() {
    return ModalStack::isWindowOpen();
}

void Main::ready() {
    removeEventListeners(Event::ADDED_TO_STAGE);
    if (Root::loaderMC) Root::loaderMC->setVisible(false);
    showIntroScreen();
}

void Main::showIntroScreen() {
    initSharedObject();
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
