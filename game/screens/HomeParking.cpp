// The parking floor in the home tower: built with the tower from ten open floors on, under the
// lobby, with the vehicle in use and the CEO aboard when he was left there.
#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/view/figures/FigureState.hpp"
#include "game/view/tower/TowerGeometry.hpp"

namespace game::screens {

void HomeFigures::createFloorParking(int32_t maxFloorNum) {
    floorParking = nullptr;
    if (!TowerGeometry::hasParking(maxFloorNum)) return;
    platform::ui::ScrollContainer* container = home_.container();
    if (!container) return;
    floorParking = platform::core::makeRef<FloorParkingLot>();
    floorParking->setY(TowerGeometry::parkingTop(maxFloorNum));
    container->content().addChild(floorParking);

    floorParking->setVehicle(garage.vehicleInUse());
    // Left aboard at the last build; with no vehicle parked the flag is cleared.
    if (LocalSaveData::isVovorInVehicle())
        floorParking->toggleVovorInVehicle(
            roster.slots.empty() ? "" : roster.slots[0].staffId.value_or(""));

    floorParking->addEventListener(
        FloorParkingLot::SHOW_CONTROL,
        [this](platform::display::Event&) { wiring_.showVehicleControl(); });
    floorParking->addEventListener(FloorParkingLot::SET_VOVOR_IN_VEHICLE,
                                   [this](platform::display::Event&) { setVovorInVehicle(); });
    floorParking->addEventListener(
        FloorParkingLot::STATUS_UPDATE,
        [this](platform::display::Event& e) { wiring_.statusUpdate(e); });
}

bool HomeFigures::isParkingFloorShown() const {
    return floorParking && floorParking->parent();
}

bool HomeFigures::isVehicleOnParkingLot() const {
    return floorParking && floorParking->isVehicleOnParkingLot();
}

void HomeFigures::toggleVovorInVehicle(const std::string& idxVovorGrade) {
    if (floorParking) floorParking->toggleVovorInVehicle(idxVovorGrade);
}

void HomeFigures::setVovorInVehicle() {
    const bool atWork =
        !figures.staffStateArray.empty() && figures.staffStateArray[0] == FigureState::SIT;
    if (atWork) {
        dialogs_.alert(Root::SYS_TXT["ALERT_VOVOR_ON_WORK"]);
        return;
    }
    if (!staffArtArray.empty() && staffArtArray[0]) staffArtArray[0]->setVisible(false);
    if (!roster.slots.empty() && roster.slots[0].staffId)
        wiring_.toggleVovorInVehicle(*roster.slots[0].staffId);
}

}  // namespace game::screens
