// The more-menu's place in the game: it opens under the top bar on the page asked for, and hands
// the game its quests, the item store, the tutorial page, the staff book's card, the switches'
// sounds and the logout.
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/MoreMenu.hpp"
#include "game/screens/PictureBook.hpp"
#include "game/screens/Stores.hpp"

namespace game {

template <>
platform::core::Ref<screens::MoreMenu> Main::make<screens::MoreMenu>() {
    screens::GridWindow::Wiring wiring;
    wiring.visited = [this](const std::string& quest) { questChecks.checkOtherQuest(quest); };
    wiring.openItemStore = [this] { stores->drawItemStorePopup(); };
    wiring.openTutorial = [this] { webPageHost.showWebVeiw(AppSettings::TUTOR_URL); };
    wiring.logOut = [this] { logOut(); };
    wiring.bookRowPicked = [this](int32_t index) { pictureBook->onChangePictureBooklist(index); };
    wiring.musicSwitched = [this] { sounds.applyBgmSwitch(); };
    wiring.effectsSwitched = [this] { sounds.applyKeyboardVolume(figures.countSittingStaff); };
    return platform::core::makeRef<screens::MoreMenu>(
        screens::MoreMenu::Game{
            *this, playLayout, xmlData,
            screens::GridWindow::Switches{settings.isBgmOn, settings.isEffectOn, settings.isPushOn},
            screens::GridWindow::StaffBooks{&staffBook.lists[0], &staffBook.lists[1],
                                            &staffBook.lists[2], &staffBook.lists[3],
                                            &staffBook.lists[4]},
            deviceReminders, windowRouter},
        sounds, std::move(wiring));
}

}  // namespace game
