// The staff window's place in the game: it is drawn between the bars, and what it sets off
// (the card, the recruit window, the way back to the floor view) is the game's.
#include "game/screens/StaffWindow.hpp"
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/FloorView.hpp"

namespace game {

// Draws the window anew each time, as the plain list or as the picker for a desk, depending on the
// placement numbers; set these before calling.
void Main::drawStaffWindow() {
    // The previous window is taken off first, so that drawing again does not stack a second one on
    // top.
    if (staffWindow) staffWindow->removeFromParent(true);
    // The callbacks capture this copy, so a pick goes to the floor and room the window was drawn
    // for, even if the members change meanwhile.
    const screens::StaffWindow::Place place{floorNumForPlacement, roomNumForPlacement};
    const screens::StaffWindow::Layout layout{
        static_cast<double>(playLayout.topbarHeight),
        playLayout.gamerScreenHeight.value_or(AppSettings::height)};
    platform::core::Weak<Main> self(this);
    // The callbacks are given by position: the pick, the way back, recruiting, and the personality
    // index. Their order must match the fields of Wiring.
    screens::StaffWindow::Wiring wiring{
        [self, place](int32_t slot, double scrolled) {
            Main* main = self.get();
            if (!main) return;
            // Kept before the window is removed below, so the scroll position outlives it.
            main->selectStaffPositionY = scrolled;
            if (place.isPicker()) {
                main->removeSelectStaffWindow();
                main->showStaffPopup(slot, place.floorNum, place.roomNum, "placement");
                main->tutorialDirector.tutorialStep(TutorialSite::SEAT_PICK_BOX);
            } else {
                main->removeStaffWindow();
                main->showStaffPopup(slot);
            }
        },
        [self] {
            Main* main = self.get();
            if (!main) return;
            main->removeSelectStaffWindow();
            // The floor view may be absent; the router is set to its window all the same.
            if (main->floorView) {
                main->floorView->officeControlQuad->setVisible(true);
                main->floorView->officeControlScrollContainer->setVisible(true);
            }
            main->windowRouter.setCurrent(screens::OFFICE_CONTROL_WINDOW);
        },
        [self] {
            if (Main* main = self.get()) main->showRecruitWindow();
        },
        [self](const ServerText& word) {
            Main* main = self.get();
            return main ? main->getPersonalityIdx(word) : 0;
        }};
    staffWindow = platform::core::makeRef<screens::StaffWindow>(roster, tower, staffFilter, place,
                                                                layout, settings.cubeSaleEvent == 1,
                                                                dialogs, sounds, std::move(wiring));
    addChild(staffWindow);
}

// A floor of -1 asks for the plain list and clears the room with it. Any other floor keeps the
// room set before, so sorting inside the picker still leads to the same desk.
void Main::refreshStaffListOnSort(int32_t floorNum) {
    floorNumForPlacement = floorNum;
    if (floorNum == -1) roomNumForPlacement = -1;
    drawStaffWindow();
}

}  // namespace game
