#pragma once
// One cell of the staff book: a staff id of the staff table and whether the player has had
// that member.
#include <string>

namespace game {

struct PictureBookItem {
    std::string id;
    bool isEnabled = false;
};

}  // namespace game
