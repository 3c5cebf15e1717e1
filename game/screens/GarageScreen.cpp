/*
 * Shows the player's vehicles in a view and lays a buy popup over it when the view asks for one
 * vehicle's details. The popup's choice goes to the server as a purchase by cube or by money, and
 * the answer comes back later to update the garage, the player's balance and the top bar. The view
 * is hidden while the popup is up, and the method that takes the popup down also shows the view
 * again. The records are references shared with the rest of the game, so a purchase changes them
 * in place.
 */
#include "game/screens/GarageScreen.hpp"

#include <any>
#include <string>
#include <utility>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/parking/VehicleControlView.hpp"
#include "game/view/parking/VehicleDetailPopup.hpp"
#include "platform/display/Stage.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;

namespace {

// Answers of a purchase.
constexpr int32_t kBought = 1;
constexpr int32_t kNotEnough = 2;
constexpr int32_t kAlreadyOwned = 3;

}  // namespace

GarageScreen::GarageScreen(Records records, Dialogs& dialogs, GameSounds& sounds, TopBar& topBar,
                           Layout layout)
    : records_(records), dialogs_(dialogs), sounds_(sounds), topBar_(topBar), layout_(layout) {
    setName("garageScreen");
    view_ = makeRef<VehicleControlView>(layout_.height, records_.garage);
    addChild(view_);
    // The vehicle index travels as the event's data. Data of another type makes the pointer form
    // of any_cast give null, and the event is then ignored.
    view_->addEventListener(VehicleControlView::SHOW_DETAIL_VEHICLE,
                            [this](platform::display::Event& e) {
                                if (const auto* index = std::any_cast<int32_t>(&e.data()))
                                    showDetailVehiclePopUp(*index);
                            });
}

void GarageScreen::showDetailVehiclePopUp(int32_t idxVehicle) {
    // Holding a popup is not enough to refuse: it must also still be open in the modal stack. A
    // popup the stack has already dropped is replaced by a new one.
    if (popUp_ && ModalStack::isOpen(popUp_.get())) return;
    // One taken down with every other modal (a logout) is let go of first.
    closeVehiclePopUp();
    if (!VehicleRules::isVehicle(idxVehicle) || !records_.tables) return;
    const TableRow row = records_.tables->vehicleXML().row(idxVehicle);
    if (!row.exists()) return;

    const VehicleRules::Price price = VehicleRules::priceOf(row);
    // The sizes come from this screen's own stage, then from the current stage, and from the
    // settings when there is neither.
    auto* onStage = stage() ? stage() : platform::display::Stage::current();
    VehicleDetailPopup::Layout layout;
    layout.stageWidth = onStage ? onStage->stageWidth() : AppSettings::width;
    layout.stageHeight = onStage ? onStage->stageHeight() : AppSettings::height;
    layout.topbarHeight = layout_.topbarHeight;
    layout.top = layout_.popUpTop;
    // The index and the price are copied into the callback, so the request, the choice of currency
    // and the handling of the answer all use the price the popup was built with.
    popUp_ = makeRef<VehicleDetailPopup>(
        idxVehicle, std::string(row.value("name")), VehicleRules::bonusOf(row), price, layout,
        [this, idxVehicle, price](VehicleDetailPopup::Choice choice) {
            if (choice == VehicleDetailPopup::Choice::Close) sounds_.buttonSoundPlay();
            closeVehiclePopUp();
            if (choice != VehicleDetailPopup::Choice::Buy || !Root::netManager ||
                !Session::userData)
                return;
            // The answer may come after the garage is gone. The weak reference then gives null and
            // the answer is dropped, but the busy indicator is taken down first in either case.
            auto onAnswer = [self = Weak<GarageScreen>(this), idxVehicle,
                             price](const ServerAnswer& answer) {
                Root::showBusyIndicator(false);
                if (GarageScreen* screen = self.get())
                    screen->onVehicleBought(answer, idxVehicle, price);
            };
            // Opened first, so that the request takes the wait and a failure closes it.
            Root::showBusyIndicator(true);
            if (price.byCube)
                Root::netManager->buyCarByCube(*Session::userData, price.amount, idxVehicle,
                                               onAnswer);
            else
                Root::netManager->buyCarByMoney(*Session::userData, price.amount, idxVehicle,
                                                onAnswer);
        });
    view_->setVisible(false);
    ModalStack::open(popUp_, onStage, ModalStack::Veil::Own);
}

void GarageScreen::closeVehiclePopUp() {
    view_->setVisible(true);
    if (!popUp_) return;
    // Moving the reference out empties popUp_ before the modal stack is called, while the local
    // one keeps the popup alive until dispose has run.
    const auto popUp = std::move(popUp_);
    ModalStack::close(popUp.get());
    popUp->removeFromParent();
    popUp->dispose();
}

void GarageScreen::onVehicleBought(const ServerAnswer& answer, int32_t idxVehicle,
                                   VehicleRules::Price price) {
    if (answer.equals("success", kNotEnough))
        return dialogs_.alert(
            Root::SYS_TXT[price.byCube ? "ALERT_NOT_ENOUGH_CUBE" : "ALERT_NOT_ENOUGH_MONEY_BUY"]);
    if (answer.equals("success", kAlreadyOwned))
        return dialogs_.alert(Root::SYS_TXT["ALERT_ALREADY_PURCHASED"]);
    // Any answer that is none of the three codes ends here without a message and leaves the
    // records as they were.
    if (!answer.equals("success", kBought)) return;

    view_->updateData(idxVehicle);
    const char* field = price.byCube ? "gamerCube" : "gamerMoney";
    // The server sends the new balance itself, so nothing is subtracted here. An answer without
    // the field leaves the old balance standing.
    if (answer.has(field)) {
        (price.byCube ? records_.player.cube : records_.player.money) = answer.text(field);
        topBar_.showBalances();
    }
    // The flag is set along with the message, so later purchases pass without it.
    if (!records_.hasUserVehicle) {
        dialogs_.alert(Root::SYS_TXT["ALERT_CONGRATE_BUY_VEHICLE"]);
        records_.hasUserVehicle = true;
    }
}

void GarageScreen::leave() {
    // A negative index means that no vehicle is in use, and then no request is sent. The garage
    // closes without waiting for an answer.
    if (const int32_t inUse = records_.garage.vehicleInUse();
        inUse >= 0 && Session::userData && Root::netManager)
        Root::netManager->rideVehicle(*Session::userData, inUse);
    close();
}

void GarageScreen::close() {
    closeVehiclePopUp();
    view_->terminate();
}

}  // namespace game::screens
