// The figures' answers the tick and the tower ask through the main object, so that a test can
// stand in for them.
#include "game/Main.hpp"
#include "game/screens/HomeFigures.hpp"

namespace game {

bool Main::isParkingFloorShown() const {
    return homeFigures->isParkingFloorShown();
}

bool Main::isVehicleOnParkingLot() const {
    return homeFigures->isVehicleOnParkingLot();
}

void Main::toggleVovorInVehicle(const std::string& idxVovorGrade) {
    homeFigures->toggleVovorInVehicle(idxVovorGrade);
}

bool Main::isBeginnersWingsEnabled() const {
    return homeFigures->isBeginnersWingsEnabled();
}

void Main::showCustomer(int32_t floorNum, int32_t dice) {
    homeFigures->showCustomer(floorNum, dice, windowRouter.current() == screens::HOME_WINDOW);
}

}  // namespace game
