#pragma once
// The garage between the bars: the player's vehicles, the choice of the one in use, and the buy
// popup of a vehicle not owned. The choice stays on the device until the garage is left; a
// purchase is the server's, and its answer shows in the garage and on the top bar.
#include <cstdint>

#include "game/app/tables/VehicleRules.hpp"
#include "game/dialogs/Dialogs.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/vehicles/Garage.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game {
class IXmlData;
class ServerAnswer;
class VehicleControlView;
class VehicleDetailPopup;
}  // namespace game

namespace game::screens {

class GarageScreen : public platform::display::Sprite {
public:
    struct Layout {
        // The room between the bars.
        double height = 0;
        double topbarHeight = 0;
        // The buy popup's top.
        double popUpTop = 0;
    };
    // What the garage reads and changes: the vehicles, the balances a purchase brings, whether
    // the player had a vehicle before (the first one is congratulated), and the vehicle table.
    struct Records {
        Garage& garage;
        PlayerState& player;
        bool& hasUserVehicle;
        const IXmlData* tables = nullptr;
    };

    GarageScreen(Records records, Dialogs& dialogs, GameSounds& sounds, TopBar& topBar,
                 Layout layout);

    // The buy popup of vehicle `idxVehicle`; nothing for one already up or a vehicle not in
    // the table.
    void showDetailVehiclePopUp(int32_t idxVehicle);
    // The server learns the vehicle in use; then the garage closes.
    void leave();
    // The popup goes and the tiles stop; the server hears nothing.
    void close();

    VehicleControlView* view() const { return view_.get(); }

    const char* kind() const override { return "GarageScreen"; }

private:
    void closeVehiclePopUp();
    void onVehicleBought(const ServerAnswer& answer, int32_t idxVehicle, VehicleRules::Price price);

    Records records_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    Layout layout_;
    platform::core::Ref<VehicleControlView> view_;
    // The buy popup while it is up.
    platform::core::Ref<VehicleDetailPopup> popUp_;
};

}  // namespace game::screens
