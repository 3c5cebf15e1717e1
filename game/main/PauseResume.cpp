// The app in the background and back. Away, the loops are silent and the busy sign covers the
// game while the tick keeps counting; back, the loops start over and the clock and the share
// price are taken from a fresh load, nothing else of it.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/DeviceReminders.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ext/AdAnalytics.hpp"
#include "platform/runtime/App.hpp"

namespace game {

using platform::display::Event;

namespace {

// The kit's failures never reach the game.
template <typename Call>
void withAnalytics(Call call) {
    // On iOS, or without the kit, the call is skipped altogether.
    if (AppSettings::isIOS || !Root::adAnalyticsKit) return;
    // A standard exception ends here, so the steps of activate that follow the kit's call still
    // run.
    try {
        call(*Root::adAnalyticsKit);
    } catch (const std::exception&) {
    }
}

}  // namespace

void Main::activateListeners() {
    activateAppListeners();
    // The main object may not be on a stage yet, and the current stage then serves. The active()
    // test keeps repeated calls from attaching the keys twice.
    auto* onStage = stage() ? stage() : platform::display::Stage::current();
    if (onStage && !onKeyListener_.active())
        onKeyListener_ = platform::display::Subscription(
            *onStage, platform::display::KeyboardEvent::KEY_DOWN, [this](Event& e) { onKey(e); });
}

void Main::activateAppListeners() {
    // One test covers both subscriptions, as they are made together.
    if (!Root::app || appDeactivate_.active()) return;
    appDeactivate_ = platform::display::Subscription(*Root::app, platform::runtime::App::DEACTIVATE,
                                                     [this](Event&) { deactivate(); });
    appActivate_ = platform::display::Subscription(*Root::app, platform::runtime::App::ACTIVATE,
                                                   [this](Event&) { activate(); });
}

void Main::deactivate() {
    if (Root::app) Root::app->setKeepAwake(false);
    // Marks a real absence: activate reloads only when this is set, so an activation with no pause
    // before it starts no load.
    deviceHomeBtnIsClicked = true;
    if (loaderMC) loaderMC->setVisible(true);
    backgroundAppCount = 0;
    sounds.stopLoops();
    sounds.stopCitySound();
    withAnalytics([](platform::ext::AdAnalytics& kit) { kit.endSession(); });
}

void Main::activate() {
    if (Root::app) Root::app->setKeepAwake(true);
    if (deviceReminders->localNotifications) deviceReminders->localNotifications->setBadge(0);
    withAnalytics([](platform::ext::AdAnalytics& kit) {
        // A session still open is kept and not started a second time.
        if (!kit.inSession()) kit.startSession();
    });
    // The sign goes down first because loadByBackground, further on, may put it up again until its
    // answer arrives.
    if (loaderMC) loaderMC->setVisible(false);
    if (deviceHomeBtnIsClicked && Session::userData) {
        sounds.bgmSoundPlay();
        sounds.keyboardSoundPlay();
        loadByBackground();
        if (settings.isEffectOn && windowRouter.current() == screens::CAMPUS_WINDOW)
            sounds.citySoundPlay();
    }
    // Cleared even when nobody is logged in, so one absence leads to one reload at most.
    deviceHomeBtnIsClicked = false;
    backgroundAppCount = 0;
    home->homeFigures->resumeBeginnersWings();
}

// Without a saved gamer id, user data or a connection object there is nothing to load, and the
// sign stays down.
void Main::loadByBackground() {
    if (!LocalSaveData::gamerId() || !Session::userData || !Root::netManager) return;
    if (loaderMC) loaderMC->setVisible(true);
    Root::netManager->loadGamerInfo(*Session::userData, [this](const ServerAnswer& answer) {
        loadByBackgroundComplete(answer);
    });
}

// A field the answer lacks keeps its old value. The clock drives upgradeRemainingTime: moving it
// from 1000 to 1600 takes 600 off a running upgrade.
void Main::loadByBackgroundComplete(const ServerAnswer& answer) {
    if (answer.has("serverTimeStamp"))
        Session::timeStampFromServer = answer.toInt64("serverTimeStamp");
    if (player && answer.has("stockPrice")) player->stockPrice = answer.text("stockPrice");
    // Outside the tests above, so the sign comes down even for an answer with neither field.
    if (loaderMC) loaderMC->setVisible(false);
}

}  // namespace game
