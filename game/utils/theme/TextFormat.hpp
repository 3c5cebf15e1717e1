#pragma once
// How a label's text is drawn: font family, size, colour (0xRRGGBB) and weight.
#include <cstdint>
#include <string>

namespace game {

struct TextFormat {
    std::string font;
    double size = 12;
    uint32_t color = 0x000000;
    bool bold = false;
};

}  // namespace game
