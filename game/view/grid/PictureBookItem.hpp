#pragma once
// One cell of the staff book: a staff id of the staff table, its star grade and whether the
// player has had that member.
#include <cstdint>
#include <string>

namespace game {

struct PictureBookItem {
    std::string id;
    int32_t grade = 0;
    bool isEnabled = false;
};

}  // namespace game
