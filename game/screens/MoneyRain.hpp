#pragma once
// The bank notes that greet a money gain, with their sound; a gain too small for a note brings
// neither.
#include <cstdint>

#include "game/sound/GameSounds.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/DisplayObject.hpp"

namespace game::screens {

class MoneyRain : public platform::core::RefCounted {
public:
    // The notes fall on the stage that `onStage` lies on.
    MoneyRain(GameSounds& sounds, const platform::display::DisplayObject& onStage)
        : sounds_(sounds), onStage_(onStage) {}

    // The falling notes that greet a money gain.
    void createBillArt(int64_t _getMoneyNum);

private:
    GameSounds& sounds_;
    const platform::display::DisplayObject& onStage_;
};

}  // namespace game::screens
