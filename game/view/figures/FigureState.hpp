#pragma once
// What a staff figure is doing; running and sitting count as working, only a sitting member
// falls asleep.
#include <cstdint>

namespace game {

struct FigureState {
    static constexpr int32_t STOP = 10;
    static constexpr int32_t MOVE = 20;
    static constexpr int32_t RUN = 30;
    static constexpr int32_t SIT = 40;
};

}  // namespace game
