#include "game/view/InputCharacters.hpp"

namespace game {

bool InputCharacters::isAccountIdCharacter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

bool InputCharacters::isNameCharacter(char32_t c) {
    return isAccountIdCharacter(c) || c == U'-' || c == U'.' || c == U'_' || c == U'(' ||
           c == U')' || (c >= 0x3040 && c <= 0x309F) ||  // Hiragana
           (c >= 0x30A0 && c <= 0x30FF) ||               // Katakana
           (c >= 0x4E00 && c <= 0x9FFF) ||               // CJK ideographs
           (c >= 0x3400 && c <= 0x4DBF) ||               // CJK extension A
           (c >= 0xF900 && c <= 0xFAFF) ||               // CJK compatibility ideographs
           (c >= 0x3131 && c <= 0xD7A3);                 // Hangul letters through the syllables
}

}  // namespace game
