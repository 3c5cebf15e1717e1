// The rating prompt, offered once the money has passed the threshold the load set.
#include <algorithm>
#include <limits>

#include "game/Main.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/net/LooseNumber.hpp"

namespace game {

void Main::checkShowRatingBox() {
    if (isWindowOpen() || gamerDataArray.empty()) return;
    const int32_t limit = LocalSaveData::requestRatingLimit();
    if (limit == -1) return;
    const double money = LooseNumber::parse(gamerDataArray[0]->money.value_or("")).value_or(0);
    if (money > limit)
        showRateBoxDialog(
            static_cast<int32_t>(std::min<double>(money, std::numeric_limits<int32_t>::max())));
}

}  // namespace game
