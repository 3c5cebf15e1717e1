// The staff rooms' place in the game: they lie between the bars, and what they set off (the
// floor view, the quests, the CEO's new form, the staff book) is the game's.
#include "game/screens/StaffOffice.hpp"
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/StaffWindow.hpp"
#include "game/screens/WindowIds.hpp"

namespace game {

using platform::core::Weak;

// Wires the staff rooms to the game through callbacks that hold Main weakly; each one looks Main
// up when called, and does nothing or gives a default value when it is gone.
template <>
platform::core::Ref<screens::StaffOffice> Main::make<screens::StaffOffice>() {
    Weak<Main> self(this);
    screens::StaffOffice::Wiring wiring;
    wiring.playArea = [self] {
        Main* main = self.get();
        if (!main) return screens::PlayArea{};
        // Read at each call and not stored once, so the rooms get the height and the bar as they
        // are at that moment.
        const double stageHeight = main->playLayout.stageHeightNow();
        return screens::PlayArea{
            main->stage(), stageHeight, static_cast<double>(main->playLayout.topbarHeight),
            main->playLayout.gamerScreenHeight.value_or(stageHeight), [self](int32_t h) {
                // The play area carries this function along and may call it later, so Main is
                // looked up again instead of using the pointer found outside.
                Main* m = self.get();
                return m ? m->playLayout.getPosYtoCenterBelowTopBar(h) : 0;
            }};
    };
    wiring.listLayout = [self] {
        Main* main = self.get();
        if (!main) return screens::StaffWindow::Layout{};
        // Without a gamerScreenHeight the list falls back to AppSettings::height, where the play
        // area above falls back to the current stage height.
        return screens::StaffWindow::Layout{
            static_cast<double>(main->playLayout.topbarHeight),
            main->playLayout.gamerScreenHeight.value_or(AppSettings::height)};
    };
    // With Main gone this answers false, so no sale is shown.
    wiring.isCubeSale = [self] {
        Main* main = self.get();
        return main && main->settings.cubeSaleEvent == 1;
    };
    wiring.takeDownFloorView = [self] {
        if (Main* main = self.get()) main->floorRoom->removeOfficeControlWindow();
    };
    wiring.drawFloorView = [self](int32_t floor) {
        if (Main* main = self.get()) main->floorRoom->drawOfficeControlView(floor);
    };
    wiring.uncoverFloorView = [self] {
        Main* main = self.get();
        if (!main) return;
        // The floor view may already be taken down. The router is told of the office control
        // window in either case, so the current window is set even with nothing to uncover.
        if (main->floorRoom->floorView) {
            main->floorRoom->floorView->officeControlQuad->setVisible(true);
            main->floorRoom->floorView->officeControlScrollContainer->setVisible(true);
        }
        main->windowRouter.setCurrent(screens::OFFICE_CONTROL_WINDOW);
    };
    wiring.staffQuest = [self](int32_t type, int32_t slot, const std::string& staffId,
                               const std::string& param) {
        if (Main* main = self.get()) main->questChecks.checkStaffQuest(type, slot, staffId, param);
    };
    // The change of form goes through the projects object, not through the staff rooms themselves.
    wiring.changeCeo = [self](int32_t grade) {
        if (Main* main = self.get()) main->projects->changeVovor(grade);
    };
    wiring.takeStaffBook = [self](const ServerAnswer& answer) {
        if (Main* main = self.get()) main->staffBook.take(answer);
    };
    // home and its homeFigures are dereferenced here, so both have to exist before this is called.
    // The wiring is moved and must not be used afterwards.
    return platform::core::makeRef<screens::StaffOffice>(
        *this, roster, tower, figures, *home->homeFigures, player, dialogs, sounds, topBar,
        tutorialDirector, windowRouter,
        screens::StaffOffice::Windows{screens::OFFICE_CONTROL_WINDOW, screens::SELECT_STAFF_WINDOW,
                                      screens::STAFF_WINDOW},
        std::move(wiring));
}

}  // namespace game
