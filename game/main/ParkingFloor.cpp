// The parking floor in the home tower: built with the tower from ten open floors on, under the
// lobby, with the vehicle in use and the CEO aboard when he was left there.
#include "game/Main.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/view/tower/TowerGeometry.hpp"

namespace game {

void Main::createFloorParking(int32_t maxFloorNum) {
    floorParking = nullptr;
    if (!TowerGeometry::hasParking(maxFloorNum)) return;
    floorParking = platform::core::makeRef<FloorParkingLot>();
    floorParking->setY(TowerGeometry::parkingTop(maxFloorNum));
    homeTower->figureLayer().addChild(floorParking);

    floorParking->setVehicle(vehicleGarage.vehicleInUse());
    // Left aboard at the last build; with no vehicle parked the flag is cleared.
    if (LocalSaveData::isVovorInVehicle())
        floorParking->toggleVovorInVehicle(
            roster.slots.empty() ? "" : roster.slots[0].staffId.value_or(""));

    floorParking->addEventListener(FloorParkingLot::SHOW_CONTROL,
                                   [this](platform::display::Event&) { drawVehicleControlView(); });
    floorParking->addEventListener(FloorParkingLot::SET_VOVOR_IN_VEHICLE,
                                   [this](platform::display::Event&) { setVovorInVehicle(); });
    floorParking->addEventListener(STATUS_UPDATE,
                                   [this](platform::display::Event& e) { onUserStatusUpdate(e); });
}

bool Main::isParkingFloorShown() const {
    return floorParking && floorParking->parent();
}

bool Main::isVehicleOnParkingLot() const {
    return floorParking && floorParking->isVehicleOnParkingLot();
}

void Main::toggleVovorInVehicle(const std::string& idxVovorGrade) {
    if (floorParking) floorParking->toggleVovorInVehicle(idxVovorGrade);
}

}  // namespace game
