/*
 * Opens and closes the bank window, passes the second's tick and cube payments on to it, and
 * reports ended terms to the server. The window does not send that report itself: its productDue
 * callback leads back here, where bank_ admits it and the answer or the failure closes it. The
 * network callbacks hold the desk weakly, so one that outlives it only clears the busy indicator.
 */
#include "game/screens/BankDesk.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"

namespace game::screens {

BankDesk::BankDesk(Game game, Dialogs& dialogs, TopBar& topBar, Wiring wiring)
    : game_(game), dialogs_(dialogs), topBar_(topBar), wiring_(std::move(wiring)) {}

void BankDesk::drawBankWindow() {
    if (!game_.player || !game_.tables) return;
    const double top = game_.topbarHeight;
    const double height = game_.screenHeight.value_or(AppSettings::height) - top;
    BankWindow::Wiring wiring;
    wiring.productAsked = wiring_.productAsked;
    // Weak because the desk owns the window and the window keeps this callback; a strong reference
    // would close a cycle.
    platform::core::Weak<BankDesk> self(this);
    wiring.productDue = [self](int32_t productNum) {
        if (BankDesk* desk = self.get()) desk->bankProductComplete(productNum);
    };
    wiring.billRain = wiring_.billRain;
    wiring.ratingBox = wiring_.ratingBox;
    bankWindow =
        platform::core::makeRef<BankWindow>(*game_.player, *game_.tables, dialogs_, topBar_,
                                            BankWindow::Layout{top, height}, std::move(wiring));
    game_.host.addChild(bankWindow);
}

void BankDesk::updateBankData() {
    if (bankWindow) bankWindow->tick();
}

void BankDesk::useCubeForDeposit(int32_t cubeNum) {
    if (bankWindow) bankWindow->finishWithCubes(BankRules::DEPOSIT, cubeNum);
}

void BankDesk::useCubeForInvest(int32_t cubeNum) {
    if (bankWindow) bankWindow->finishWithCubes(BankRules::INVEST, cubeNum);
}

void BankDesk::removeBankWindow() {
    if (!bankWindow) return;
    bankWindow->removeFromParent(true);
    // With the reference gone, later ticks and cube calls find no window and do nothing.
    bankWindow = nullptr;
}

// The refresh asks each second while the term has run out, and the answer or the failure lets
// the next one go. Only an accepted report marks the product over, so a refused one leaves it
// running.
void BankDesk::bankProductComplete(int32_t productType) {
    // beginReport is tested last: a report opened without a request would have no answer to end
    // it.
    if (!Root::netManager || !Session::userData || !bank_.beginReport(productType)) return;
    platform::core::Weak<BankDesk> self(this);
    Root::showBusyIndicator(true);
    Root::netManager->bankProductComplete(
        *Session::userData, productType,
        [self, productType](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            BankDesk* desk = self.get();
            if (!desk) return;
            desk->bank_.endReport(productType);
            if (const auto time = Bank::serverTime(answer)) Session::timeStampFromServer = *time;
            if (!answer.equals("success", 1) || !desk->game_.player) return;
            // The product marked is the one the answer names, not the one that was reported.
            Bank::markOver(*desk->game_.player, answer.toInt("bankProductKind"));
        },
        [self, productType](const NetFailure&) {
            Root::showBusyIndicator(false);
            if (BankDesk* desk = self.get()) desk->bank_.endReport(productType);
        });
}

}  // namespace game::screens
