#pragma once
// The staff book: which staff the player has collected, one list per star grade, as the server
// keeps it. The load fills it, a hire's answer renews it and the more-menu's book shows it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ServerAnswer.hpp"

namespace game {

class StaffBook {
public:
    static constexpr int32_t STAR_GRADES = 5;

    // By grade - 1.
    std::array<std::vector<std::string>, STAR_GRADES> lists;

    // A hire's answer carries the whole book again, "collectBook1" to "collectBook5".
    void take(const ServerAnswer& answer);
    // A logout leaves no book.
    void clear();
};

}  // namespace game
