#pragma once
// Chance in a headless run, drawn from one seed: the game's rolls and every random byte of the
// in-process server (session keys, public ids, rolls, salts), so that a script plays the same
// way each time it runs. Never for a game that players play: its keys would be foreseeable.
#include <cstdint>

namespace game {

class SeededChance {
public:
    // Before the local server starts: its random bytes come from `seed` from now on.
    static void install(uint64_t seed);
};

}  // namespace game
