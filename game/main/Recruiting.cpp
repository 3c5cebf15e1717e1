// Recruiting's place in the game: the recruit window hides the staff window under it, and the
// new member, his staff book, the quest and the staff list drawn again are the game's.
#include "game/Main.hpp"
#include "game/screens/RecruitWindow.hpp"
#include "game/screens/StaffWindow.hpp"

namespace game {

using platform::core::Weak;

screens::RecruitWindow& Main::ensureRecruitWindow() {
    if (recruitWindow) return *recruitWindow;
    Weak<Main> self(this);
    screens::RecruitWindow::Wiring wiring;
    wiring.playArea = [self] {
        Main* main = self.get();
        return main ? main->staffPlayArea() : screens::PlayArea{};
    };
    wiring.showStaffWindow = [self](bool shown) {
        if (Main* main = self.get(); main && main->staffWindow)
            main->staffWindow->setVisible(shown);
    };
    wiring.isCubeSale = [self] {
        Main* main = self.get();
        return main && main->settings.cubeSaleEvent == 1;
    };
    wiring.hired = [self](const ServerAnswer& answer, int32_t slot, const std::string& staffId) {
        if (Main* main = self.get()) {
            main->takeHiredStaff(slot, staffId);
            main->takeStaffBook(answer);
        }
    };
    wiring.staffQuest = [self](int32_t slot, const std::string& staffId) {
        if (Main* main = self.get()) main->questChecks.checkStaffQuest(0, slot, staffId, "recruit");
    };
    wiring.backToList = [self] {
        if (Main* main = self.get()) {
            main->staffFilter = {};
            main->showStaffList(false);
        }
    };
    recruitWindow = platform::core::makeRef<screens::RecruitWindow>(
        roster, player, dialogs, sounds, topBar, staffBlocker, std::move(wiring));
    return *recruitWindow;
}

void Main::showRecruitWindow() {
    ensureRecruitWindow().open();
}

}  // namespace game
