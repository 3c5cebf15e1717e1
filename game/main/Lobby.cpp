// The lobby desk's place in the game: the lobby window lies between the bars, and its upgrade,
// the staff book and the quest of a hire are the game's.
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/LobbyDesk.hpp"
#include "game/screens/TowerWorks.hpp"
#include "game/screens/WindowIds.hpp"

namespace game {

using platform::core::Weak;

// The desk is handed its data objects directly, while the upgrade, the staff book and the hire
// quest reach it as callbacks that look up the main object's members at the moment of the call.
template <>
platform::core::Ref<screens::LobbyDesk> Main::make<screens::LobbyDesk>() {
    // Held weakly and tested in each callback: once the main object is gone, the layout comes back
    // default-built, the tests give false or 0, and the actions do nothing.
    Weak<Main> self(this);
    screens::LobbyDesk::Wiring wiring;
    wiring.layout = [self] {
        Main* main = self.get();
        if (!main) return screens::LobbyDesk::Layout{};
        const double top = main->playLayout.topbarHeight;
        // The window takes what is left under the top bar: with a bar of 60 and a screen height of
        // 800 it starts at 60 and is 740 high. AppSettings::height stands in while no screen
        // height is set.
        return screens::LobbyDesk::Layout{
            top, main->playLayout.gamerScreenHeight.value_or(AppSettings::height) - top};
    };
    wiring.isShown = [self] {
        Main* main = self.get();
        return main && main->windowRouter.current() == screens::LOBBY_APPLICANT_WINDOW;
    };
    wiring.askUpgrade = [self] {
        if (Main* main = self.get()) main->towerWorks->askOfficeUpgrade(0);
    };
    wiring.upgradeRemaining = [self] {
        Main* main = self.get();
        return main ? main->towerWorks->upgradeRemainingTime(0) : int64_t{0};
    };
    wiring.showUpgradeArea = [self] {
        if (Main* main = self.get()) main->towerWorks->showOfficeUpgradeArea(0);
    };
    wiring.takeStaffBook = [self](const ServerAnswer& answer) {
        if (Main* main = self.get()) main->staffBook.take(answer);
    };
    wiring.staffQuest = [self](int32_t slot, const std::string& staffId) {
        if (Main* main = self.get())
            main->questChecks.checkStaffQuest(0, slot, staffId, "applicant");
    };
    return platform::core::makeRef<screens::LobbyDesk>(*this, applicants, tower, roster, player,
                                                       dialogs, sounds, topBar, tutorialDirector,
                                                       std::move(wiring));
}

}  // namespace game
