#pragma once
// The colours of words that must stand out on the game's light grounds (white, cream, light
// grey): strong enough to read at 4.5 to 1 or better on each of them.
#include <cstdint>

namespace game::Ink {

// Warnings, costs and rises.
constexpr uint32_t RED = 0xB80000;
// Prices and gains.
constexpr uint32_t GREEN = 0x1A701A;

}  // namespace game::Ink
