#pragma once
// What account ids and company and CEO names may hold, one rule for the sign-up inputs and the
// local server. Names take Hangul letters and syllables, kana, the CJK ideographs, Latin letters,
// digits and - . _ ( ); nothing unassigned, invisible (the Hangul filler) or of another script
// that lies between those blocks. Quotes, "/", "," and the like are refused, so a name can never
// break a list.
namespace game {

class NameCharacters {
public:
    static constexpr int MAX_ID_LENGTH = 20;
    static constexpr int MAX_PASSWORD_LENGTH = 20;
    static constexpr int MAX_NAME_LENGTH = 16;

    // a-z, A-Z and 0-9.
    static bool isAccountIdCharacter(char32_t c);
    static bool isNameCharacter(char32_t c);
};

}  // namespace game
