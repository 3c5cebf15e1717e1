// The rating prompt, offered once the money has passed the threshold the load set. It comes
// only when no other popup is up, and counts as one while it is.
#include "game/Main.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/rating/RatingLadder.hpp"
#include "game/view/component/RateBoxDialog.hpp"

namespace game {

void Main::checkShowRatingBox() {
    if (isWindowOpen() || !player) return;
    const double money = LooseNumber::parse(player->money.value_or("")).value_or(0);
    if (RatingLadder::isDue(LocalSaveData::requestRatingLimit(), money)) showRateBoxDialog(money);
}

void Main::showRateBoxDialog(double gamerMoney) {
    // The prompt is its own modal: the window counts as open once it is up, and no longer once
    // it has been answered.
    RateBoxDialog::getInstance().show(gamerMoney, nullptr);
}

}  // namespace game
