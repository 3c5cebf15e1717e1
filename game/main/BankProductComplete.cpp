// A bank product's term has ended: the server is told, and its answer marks the product over.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/main/GamerData.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/ProcessIndicator.hpp"

namespace game {

// Nothing marks the report as sent: while it is out, a product still due is reported again.
// Only an accepted report marks the product over, so a refused one leaves it running.
void Main::bankProductComplete(int32_t productType) {
    if (!Root::netManager || !userData) return;
    if (loaderMC) loaderMC->setVisible(true);
    Root::netManager->bankProductComplete(
        *userData, productType, [this](const ServerAnswer& answer) {
            if (loaderMC) loaderMC->setVisible(false);
            if (answer.isSignedInElsewhere()) {
                logOut();
                return;
            }
            if (answer.has("currentTime")) timeStampFromServer = answer.toInt64("currentTime");
            if (!answer.equals("success", 1) || gamerDataArray.empty()) return;
            GamerData& gamer = *gamerDataArray[0];
            switch (answer.toInt64("bankProductKind")) {
                case 1:
                    gamer.bankLoanComplete = 1;
                    break;
                case 2:
                    gamer.bankDepositComplete = 1;
                    break;
                case 3:
                    gamer.bankInvestComplete = 1;
                    break;
                default:
                    break;
            }
        });
}

}  // namespace game
