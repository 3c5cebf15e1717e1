#pragma once
// A row of the staff table as the game reads it; the texts are absent and the numbers 0 for an
// unknown id.
#include <cstdint>

#include "game/state/ServerText.hpp"

namespace game {

struct StaffTableRow {
    ServerText name;
    int32_t rare = 0;
    ServerText job;
    int32_t design = 0;
    int32_t coding = 0;
    int32_t creative = 0;
    int32_t media = 0;
    ServerText personality;
    ServerText story;

    // The row of the edition's staff table for that id.
    static StaffTableRow of(const ServerText& staffId);
};

}  // namespace game
