// The garage (window 70) and the purchase of a vehicle from its buy popup. The choice of the
// vehicle in use stays on the device until the garage is left (game/main/Windows.cpp).
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/parking/VehicleControlView.hpp"

namespace game {

using platform::core::makeRef;

namespace {

// Answers of a purchase.
constexpr int32_t kBought = 1;
constexpr int32_t kNotEnough = 2;
constexpr int32_t kAlreadyOwned = 3;
// Height of the room the popup is centred in.
constexpr int32_t kPopUpRoom = 600;

// Null both for an empty reference and for an object of another type, so callers need just one
// test.
VehicleControlView* garageView(const Main::ObjectRef& view) {
    return dynamic_cast<VehicleControlView*>(view.get());
}

}  // namespace

// The view works on the game's own garage record, the same one that onVehicleBought writes to when
// no view is open.
Main::ObjectRef Main::makeVehicleControlView(double screenHeight) {
    return makeRef<VehicleControlView>(screenHeight, vehicleGarage);
}

// The popup is closed first; that also makes the garage view visible again before it is
// terminated.
void Main::terminateVehicleControlView() {
    closeVehiclePopUp();
    if (auto* view = garageView(vehicleControlVew)) view->terminate();
}

// Opens the buy popup for one vehicle and carries the purchase through: the choice closes the
// popup, Buy sends a request, and the answer ends in onVehicleBought. A second call while the
// popup is open does nothing.
void Main::showDetailVehiclePopUp(int32_t idx_vehicle) {
    if (vehiclePopUpContainer && ModalStack::isOpen(vehiclePopUpContainer.get())) return;
    // One taken down with every other modal (a logout) is let go of first.
    closeVehiclePopUp();
    // An unknown vehicle or a missing table row ends here without a popup. The garage view stays
    // visible, because it is hidden only after the new popup has been made.
    if (!VehicleRules::isVehicle(idx_vehicle) || !xmlData) return;
    const TableRow row = xmlData->vehicleXML().row(idx_vehicle);
    if (!row.exists()) return;

    // Worked out once and copied into the callbacks, so the price shown, the amount sent and the
    // balance updated afterwards all rest on the same value.
    const VehicleRules::Price price = VehicleRules::priceOf(row);
    auto* onStage = stage() ? stage() : platform::display::Stage::current();
    VehicleDetailPopup::Layout layout;
    layout.stageWidth = onStage ? onStage->stageWidth() : AppSettings::width;
    layout.stageHeight = onStage ? onStage->stageHeight() : AppSettings::height;
    layout.topbarHeight = topbarHeight;
    layout.top = getPosYtoCenter(kPopUpRoom);
    vehiclePopUpContainer = makeRef<VehicleDetailPopup>(
        idx_vehicle, std::string(row.value("name")), VehicleRules::bonusOf(row), price, layout,
        [this, idx_vehicle, price](VehicleDetailPopup::Choice choice) {
            if (choice == VehicleDetailPopup::Choice::Close) buttonSoundPlay();
            // The popup goes whatever the choice was, which also brings the garage view back. Only
            // Buy continues, and only with a server connection and user data.
            closeVehiclePopUp();
            if (choice != VehicleDetailPopup::Choice::Buy || !Root::netManager ||
                !Session::userData)
                return;
            platform::core::Weak<Main> self(this);
            // The busy indicator is taken away before the game is looked up, so it does not stay
            // on the screen if the game went while the request was under way.
            auto onAnswer = [self, idx_vehicle, price](const ServerAnswer& answer) {
                Root::showBusyIndicator(false);
                if (Main* main = self.get()) main->onVehicleBought(answer, idx_vehicle, price);
            };
            // Opened first, so that the request takes the wait and a failure closes it.
            Root::showBusyIndicator(true);
            if (price.byCube)
                Root::netManager->buyCarByCube(*Session::userData, price.amount, idx_vehicle,
                                               onAnswer);
            else
                Root::netManager->buyCarByMoney(*Session::userData, price.amount, idx_vehicle,
                                                onAnswer);
        });
    if (vehicleControlVew) vehicleControlVew->setVisible(false);
    ModalStack::open(vehiclePopUpContainer, onStage, ModalStack::Veil::Own);
}

// The garage view is shown again even when no popup is held, so a view hidden for a popup that has
// since been taken down elsewhere does not remain hidden.
void Main::closeVehiclePopUp() {
    if (vehicleControlVew) vehicleControlVew->setVisible(true);
    if (!vehiclePopUpContainer) return;
    // Moved out of the member first, so that a call coming back here during the closing finds no
    // popup and returns.
    const auto popup = std::move(vehiclePopUpContainer);
    ModalStack::close(popup.get());
    popup->removeFromParent();
    popup->dispose();
}

// Handles the server's verdict: too little money or cubes and a vehicle already owned each end in
// an alert, with neither garage nor balance touched. A result other than these and a purchase is
// ignored without a message.
void Main::onVehicleBought(const ServerAnswer& answer, int32_t idx_vehicle,
                           VehicleRules::Price price) {
    if (answer.equals("success", kNotEnough))
        return alert(
            Root::SYS_TXT[price.byCube ? "ALERT_NOT_ENOUGH_CUBE" : "ALERT_NOT_ENOUGH_MONEY_BUY"]);
    if (answer.equals("success", kAlreadyOwned))
        return alert(Root::SYS_TXT["ALERT_ALREADY_PURCHASED"]);
    if (!answer.equals("success", kBought)) return;

    // An open garage view takes the new vehicle itself; without one the record is updated
    // directly. Exactly one of the two paths runs.
    if (auto* view = garageView(vehicleControlVew))
        view->updateData(idx_vehicle);
    else
        vehicleGarage.bought(idx_vehicle);
    // Only the balance that paid is refreshed, and it is taken from the answer, not computed by
    // subtracting the price.
    if (price.byCube)
        applyBalance(answer, "gamerCube", topBar.cubeNumText, &PlayerState::cube);
    else
        applyBalance(answer, "gamerMoney", topBar.moneyNumText, &PlayerState::money);
    // Congratulates on the first vehicle only: the flag is set here, so later purchases pass by.
    if (!hasUserVehicle) {
        alert(Root::SYS_TXT["ALERT_CONGRATE_BUY_VEHICLE"]);
        hasUserVehicle = true;
    }
}

}  // namespace game
