#pragma once
// Heavy text: the edition's own bold face where its font comes with one, which stays crisp at
// small sizes; otherwise the regular face drawn bold.
#include <string>

#include "platform/display/TextField.hpp"

namespace game {

struct FontWeight {
    std::string family;
    bool drawnBold = false;

    // The bold of the current edition's font.
    static FontWeight bold();
    // Sets `field` in that bold.
    static void embolden(platform::display::TextField& field);
    // The family the bold face of `family` is registered under.
    static std::string boldFamilyOf(const std::string& family);
};

}  // namespace game
