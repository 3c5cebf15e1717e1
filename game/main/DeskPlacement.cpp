// Seating staff at the desks of a floor and taking them off again. A seat changes only on the
// server's answer, and the answer, not the request, names the slot, the floor and the desk.
#include <algorithm>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/CountdownText.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "game/view/figures/FigureState.hpp"

namespace game {

std::string Main::secondToHour(int32_t _second) {
    return CountdownText::secondToHour(_second);
}

void Main::staffPlacementHandler(int32_t inventoryStaffOrder, int32_t selectFloorNum,
                                 int32_t selectRoomNum) {
    if (!Root::netManager || !Session::userData) return;
    // Up before the request leaves, so that a request that cannot leave takes it down again.
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->staffPlacementHandler(
        *Session::userData, inventoryStaffOrder, selectFloorNum, selectRoomNum,
        [self, selectFloorNum](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* main = self.get();
            if (!main) return;
            const int32_t slot = answer.toInt("staffOrder");
            const bool known = slot >= 0 && static_cast<size_t>(slot) < main->roster.slots.size();
            int32_t floorShown = selectFloorNum;
            if (answer.equals("success", 1) && known) {
                const auto at = static_cast<size_t>(slot);
                const ServerText floor = answer.text("staffFloor");
                const ServerText room = answer.text("staffRoom");
                main->roster.slots[at].staffFloor = floor;
                main->roster.slots[at].staffRoom = room;
                if (at < main->figures.staffStateArray.size())
                    main->figures.staffStateArray[at] = FigureState::STOP;
                floorShown = textToInt(floor);
            }
            // A refused seat leaves the seats as they were; the floor view that the seat
            // picker hid comes back so that the player is not left without a window.
            main->removeOfficeControlWindow();
            main->drawOfficeControlView(floorShown);
            if (answer.equals("success", 1) && known)
                main->tutorialDirector.tutorialStep(TutorialSite::PLACEMENT_BUTTON);
        },
        [self, selectFloorNum](const NetFailure&) {
            Root::showBusyIndicator(false);
            if (Main* main = self.get()) {
                main->removeOfficeControlWindow();
                main->drawOfficeControlView(selectFloorNum);
            }
        });
}

void Main::staffClearHandler(int32_t inventoryStaffOrder, int32_t floorNum) {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    Root::netManager->staffClear(
        *Session::userData, inventoryStaffOrder, [self, floorNum](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* main = self.get();
            if (!main || !answer.equals("success", 1)) return;
            const int32_t slot = answer.toInt("staffOrder");
            if (slot < 0 || static_cast<size_t>(slot) >= main->roster.slots.size()) return;
            const auto at = static_cast<size_t>(slot);
            main->roster.slots[at].staffFloor = "";
            main->roster.slots[at].staffRoom = "";
            main->removeOfficeControlWindow();
            main->drawOfficeControlView(floorNum);
        });
}

void Main::checkStaffNumOfPlacement() {
    tower.isStaffExistOnFloorArray.assign(static_cast<size_t>(GameSetting::MAX_AVAIL_FLOOR) + 1, 0);
    tower.isStaffExistOnFloorNum = 0;
    const size_t slots = roster.countedSlots();
    for (int32_t f = 1; f <= GameSetting::MAX_AVAIL_FLOOR; ++f) {
        for (size_t slot = 0; slot < slots; ++slot) {
            if (textToInt(roster.slots[slot].staffFloor) != f) continue;
            tower.isStaffExistOnFloorArray[static_cast<size_t>(f)] = 1;
            ++tower.isStaffExistOnFloorNum;
            break;
        }
    }
}

}  // namespace game
