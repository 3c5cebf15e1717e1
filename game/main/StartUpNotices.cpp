// The start-up notices' wiring: they lie below the top bar and hide home while they are up.
#include "game/screens/StartUpNotices.hpp"
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/StartUpNotice.hpp"
#include "game/screens/WindowIds.hpp"

namespace game {

namespace {

// Used only to centre the notice below the top bar.
constexpr int32_t kNoticePanelHeight = 600;

}  // namespace

template <>
platform::core::Ref<screens::StartUpNotices> Main::make<screens::StartUpNotices>() {
    // These callbacks hold Main by its plain pointer, so Main has to outlive the notices object.
    screens::StartUpNotices::Wiring wiring;
    wiring.stage = [this] { return stage(); };
    // Worked out at each call, so a notice opened later gets the bar and the screen height of that
    // moment.
    wiring.layout = [this] {
        return screens::StartUpNotice::Layout{
            static_cast<int32_t>(playLayout.gamerScreenHeight.value_or(AppSettings::height)),
            playLayout.topbarHeight, playLayout.getPosYtoCenterBelowTopBar(kNoticePanelHeight)};
    };
    wiring.saveOnDevice = [this] { return saveOnDevice; };
    // Acts only while home is the current window and its tower exists. A notice closed over
    // another window therefore does not bring the tower up behind it.
    wiring.showHome = [this](bool shown) {
        if (windowRouter.current() == screens::HOME_WINDOW && home->homeTower)
            home->homeTower->setVisible(shown);
    };
    return platform::core::makeRef<screens::StartUpNotices>(
        screens::StartUpNotices::Stamps{settings.doNotShowToday, settings.doNotShowToday6}, sounds,
        std::move(wiring));
}

}  // namespace game
