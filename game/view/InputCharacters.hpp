#pragma once
// What the sign-up inputs let the player type.
namespace game {

class InputCharacters {
public:
    // Account ids: a-z, A-Z and 0-9.
    static bool isAccountIdCharacter(char32_t c);
    // Company and CEO names: Hangul, kana, CJK ideographs, Latin letters, digits and - . _ ( ).
    static bool isNameCharacter(char32_t c);
};

}  // namespace game
