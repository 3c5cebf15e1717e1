#include "game/screens/RatingPrompt.hpp"

#include "game/app/LocalSaveData.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/rating/RatingLadder.hpp"
#include "game/view/component/RateBoxDialog.hpp"

namespace game::screens {

RatingPrompt::RatingPrompt(const platform::core::Ref<PlayerState>& player,
                           std::function<bool()> isWindowOpen)
    : player_(player), isWindowOpen_(std::move(isWindowOpen)) {}

void RatingPrompt::checkShowRatingBox() {
    if (isWindowOpen_() || !player_) return;
    const double money = LooseNumber::parse(player_->money.value_or("")).value_or(0);
    if (RatingLadder::isDue(LocalSaveData::requestRatingLimit(), money)) showRateBoxDialog(money);
}

void RatingPrompt::showRateBoxDialog(double gamerMoney) {
    // The prompt is its own modal: the window counts as open once it is up, and no longer once
    // it has been answered.
    RateBoxDialog::getInstance().show(gamerMoney, nullptr);
}

}  // namespace game::screens
