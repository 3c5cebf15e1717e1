#pragma once
// The rating prompt, offered once the money has passed the threshold the load set. It comes
// only when no other popup is up, and counts as one while it is.
#include <functional>

#include "game/state/PlayerState.hpp"
#include "platform/core/Ref.hpp"

namespace game::screens {

class RatingPrompt : public platform::core::RefCounted {
public:
    // `isWindowOpen`: a modal or the ranking is up.
    RatingPrompt(const platform::core::Ref<PlayerState>& player,
                 std::function<bool()> isWindowOpen);

    void checkShowRatingBox();
    virtual void showRateBoxDialog(double gamerMoney);

private:
    const platform::core::Ref<PlayerState>& player_;
    const std::function<bool()> isWindowOpen_;
};

}  // namespace game::screens
