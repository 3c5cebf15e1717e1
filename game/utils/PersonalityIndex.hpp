#pragma once
// A personality's place among the edition's five: 0 sincere to 4 creative; 0 for none or an
// unknown one.
#include <cstdint>

#include "game/state/ServerText.hpp"

namespace game {

int32_t personalityIndex(const ServerText& personality);

}  // namespace game
