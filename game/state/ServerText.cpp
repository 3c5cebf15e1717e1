/*
 * Reads server texts as numbers, with absence handled apart.
 */
#include "game/state/ServerText.hpp"

#include "game/net/LooseNumber.hpp"

namespace game {

int32_t textToInt(const ServerText& text) {
    return text ? LooseNumber::toInt32(*text) : 0;
}

bool equalsZero(const ServerText& text) {
    if (!text) return false;
    // Blank text counts as 0 without being parsed.
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) return true;
    return LooseNumber::parse(*text) == 0.0;
}

}  // namespace game
