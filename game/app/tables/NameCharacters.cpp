#include "game/app/tables/NameCharacters.hpp"

#include <array>

namespace game {

namespace {

struct Block {
    char32_t first, last;
};

constexpr char32_t kHangulFiller = 0x3164;

constexpr std::array<Block, 12> kNameBlocks{{
    {0x3041, 0x3096},  // Hiragana
    {0x309B, 0x309F},  // the spacing sound marks and the iteration marks
    {0x30A0, 0x30FF},  // Katakana
    {0x3131, 0x318E},  // Hangul letters
    {0x3400, 0x4DBF},  // CJK ideographs, extension A
    {0x4E00, 0x9FFF},  // CJK ideographs
    {0xAC00, 0xD7A3},  // Hangul syllables
    // CJK compatibility ideographs, but for those that stand for an ideograph beyond the
    // blocks above (their composed form, in which names are kept, would not be a name).
    {0xF900, 0xFA6B},
    {0xFA6D, 0xFA6D},
    {0xFA70, 0xFACE},
    {0xFAD2, 0xFAD4},
    {0xFAD8, 0xFAD9},
}};

}  // namespace

bool NameCharacters::isAccountIdCharacter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

bool NameCharacters::isNameCharacter(char32_t c) {
    if (isAccountIdCharacter(c) || c == U'-' || c == U'.' || c == U'_' || c == U'(' || c == U')')
        return true;
    if (c == kHangulFiller) return false;
    for (const Block& b : kNameBlocks)
        if (c >= b.first && c <= b.last) return true;
    return false;
}

}  // namespace game
