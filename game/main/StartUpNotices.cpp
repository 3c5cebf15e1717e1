// The notices the load puts up when the game starts. Each lies over the ones before it and
// counts as a modal of its own, so closing the upper one leaves the lower one modal; the home
// tower hides under them and shows again when the last one closes.
#include <algorithm>

#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/StartUpNotice.hpp"
#include "game/utils/ModalStack.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;

namespace {

constexpr int32_t kNoticePanelHeight = 600;

}  // namespace

void Main::showEventPopup() {
    showStartUpNotice("eventBackImg1_" + AppSettings::sysLanguage, "doNotShowToday",
                      settings.doNotShowToday);
}

void Main::showEventPopup6() {
    showStartUpNotice("eventBackImg6_" + AppSettings::sysLanguage, "doNotShowToday6",
                      settings.doNotShowToday6);
}

void Main::showStartUpNotice(const std::string& picture, const char* stampKey, int64_t& stamp) {
    if (windowRouter.current() == screens::HOME_WINDOW && homeTower) homeTower->setVisible(false);
    const screens::StartUpNotice::Layout layout{
        static_cast<int32_t>(playLayout.gamerScreenHeight.value_or(AppSettings::height)),
        playLayout.topbarHeight, playLayout.getPosYtoCenterBelowTopBar(kNoticePanelHeight)};
    auto notice = makeRef<screens::StartUpNotice>(
        picture, layout, screens::StartUpNotice::Stamp{stamp, stampKey, saveOnDevice}, sounds,
        screens::StartUpNotice::Wiring{
            [this](screens::StartUpNotice& gone) { closeStartUpNotice(&gone); }});
    startUpNotices.push_back(notice);
    ModalStack::open(notice, stage(), ModalStack::Veil::Own);
}

void Main::closeStartUpNotice(screens::StartUpNotice* notice) {
    const auto it = std::find(startUpNotices.begin(), startUpNotices.end(), notice);
    if (it == startUpNotices.end()) return;
    const auto gone = *it;
    startUpNotices.erase(it);
    gone->terminate();
    ModalStack::close(gone.get());
    gone->removeFromParent();
    gone->dispose();
    if (startUpNotices.empty() && windowRouter.current() == screens::HOME_WINDOW && homeTower)
        homeTower->setVisible(true);
}

bool Main::closeUpperStartUpNotice() {
    if (startUpNotices.empty() || !ModalStack::isTop(startUpNotices.back().get())) return false;
    sounds.buttonSoundPlay();
    closeStartUpNotice(startUpNotices.back().get());
    return true;
}

}  // namespace game
