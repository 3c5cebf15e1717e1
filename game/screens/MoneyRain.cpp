#include "game/screens/MoneyRain.hpp"

#include "game/view/component/BillRain.hpp"
#include "platform/display/Stage.hpp"

namespace game::screens {

void MoneyRain::createBillArt(int64_t _getMoneyNum) {
    const int32_t notes = BillRain::noteCount(_getMoneyNum);
    if (notes == 0) return;
    sounds_.billSoundPlay();
    // On top of the stage, so the notes fall over every window and dialog that is up.
    auto* onStage = onStage_.stage();
    if (!onStage) return;
    onStage->addChild(platform::core::makeRef<BillRain>(notes));
}

}  // namespace game::screens
