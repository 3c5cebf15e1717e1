// A bank product's term has ended: the server is told, and its answer marks the product over.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/net/NetManager.hpp"

namespace game {

// One report per product is out at a time: the refresh asks each second while the term has
// run out, and the answer or the failure lets the next one go. Only an accepted report marks
// the product over, so a refused one leaves it running.
void Main::bankProductComplete(int32_t productType) {
    if (!Root::netManager || !Session::userData || !bank.beginReport(productType)) return;
    platform::core::Weak<Main> self(this);
    Root::showBusyIndicator(true);
    Root::netManager->bankProductComplete(
        *Session::userData, productType,
        [self, productType](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* m = self.get();
            if (!m) return;
            m->bank.endReport(productType);
            if (const auto time = Bank::serverTime(answer)) Session::timeStampFromServer = *time;
            if (!answer.equals("success", 1) || !m->player) return;
            Bank::markOver(*m->player, answer.toInt("bankProductKind"));
        },
        [self, productType](const NetFailure&) {
            Root::showBusyIndicator(false);
            if (Main* m = self.get()) m->bank.endReport(productType);
        });
}

}  // namespace game
