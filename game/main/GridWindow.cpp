// The more-menu's place in the game: it opens under the top bar on the page asked for, and hands
// the game its quests, the item store, the tutorial page, the staff book's card, the switches'
// sounds and the logout.
#include "game/screens/GridWindow.hpp"
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/DeviceReminders.hpp"

namespace game {

void Main::drawGridWindow(int32_t selectedBtn) {
    const double height =
        playLayout.gamerScreenHeight.value_or(AppSettings::height) - playLayout.topbarHeight;
    screens::GridWindow::Wiring wiring;
    wiring.visited = [this](const std::string& quest) { checkOtherQuest(quest); };
    wiring.openItemStore = [this] { drawItemStorePopup(); };
    wiring.openTutorial = [this] { webPageHost.showWebVeiw(AppSettings::TUTOR_URL); };
    wiring.logOut = [this] { logOut(); };
    wiring.bookRowPicked = [this](int32_t index) { onChangePictureBooklist(index); };
    wiring.musicSwitched = [this] { sounds.applyBgmSwitch(); };
    wiring.effectsSwitched = [this] { sounds.applyKeyboardVolume(figures.countSittingStaff); };
    gridWindow = platform::core::makeRef<screens::GridWindow>(
        selectedBtn, xmlData, sounds,
        screens::GridWindow::Switches{settings.isBgmOn, settings.isEffectOn, settings.isPushOn},
        screens::GridWindow::StaffBooks{&collectBookArray1, &collectBookArray2, &collectBookArray3,
                                        &collectBookArray4, &collectBookArray5},
        deviceReminders->localNotifications.get(),
        screens::GridWindow::Layout{static_cast<double>(playLayout.topbarHeight), height},
        std::move(wiring));
    addChild(gridWindow);
}

}  // namespace game
