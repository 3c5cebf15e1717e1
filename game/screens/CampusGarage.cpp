// The garage between the bars, opened from the parking floor.
#include "game/screens/CampusDesk.hpp"
#include "game/screens/WindowIds.hpp"

namespace game::screens {

void CampusDesk::drawVehicleControlView() {
    wiring_.takeDownHome();
    const PlayLayout& layout = game_.layout;
    // The buy popup is centred in a room of this height between the bars.
    constexpr int32_t kPopUpRoom = 600;
    garageScreen = platform::core::makeRef<GarageScreen>(
        GarageScreen::Records{vehicleGarage, *game_.player, game_.settings.hasUserVehicle,
                              game_.tables},
        dialogs_, sounds_, topBar_,
        GarageScreen::Layout{layout.gamerScreenHeight.value_or(0) - layout.topbarHeight,
                             static_cast<double>(layout.topbarHeight),
                             static_cast<double>(layout.getPosYtoCenter(kPopUpRoom))});
    garageScreen->setY(layout.topbarHeight);
    game_.host.addChild(garageScreen);
    windowRouter_.setCurrent(PARKING_WINDOW);
}

void CampusDesk::removeVehicleControlView() {
    if (!garageScreen) return;
    // The server learns the vehicle in use each time the garage is left.
    garageScreen->leave();
    garageScreen->removeFromParent(true);
    garageScreen = nullptr;
}

}  // namespace game::screens
