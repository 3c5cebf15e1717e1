/*
 * Translates a personality word of either edition into a code, and a code into its text key. A
 * code is the table position plus one, so the order of the entries must not change.
 */
#include "game/app/tables/StaffPersonality.hpp"

#include <array>

namespace game {

namespace {

struct Personality {
    const char* key;
    std::string_view ko;
    std::string_view ja;
};

// By code - 1.
constexpr std::array<Personality, 5> kPersonalities{{
    {"CHAR_CREATIVE", "창의적인", "創作的"},
    {"CHAR_SENSITIVE", "예민한", "敏感"},
    {"CHAR_ACTIVE", "활동적인", "活動的"},
    {"CHAR_SINCERE", "성실한", "誠実"},
    {"CHAR_FREINDLY", "친화적인", "協調的"},
}};

}  // namespace

int32_t StaffPersonality::codeOf(std::string_view word) {
    for (size_t i = 0; i < kPersonalities.size(); ++i)
        if (!word.empty() && (kPersonalities[i].ko == word || kPersonalities[i].ja == word))
            return static_cast<int32_t>(i) + 1;
    return 0;
}

const char* StaffPersonality::textKey(int32_t code) {
    if (code < 1 || code > static_cast<int32_t>(kPersonalities.size())) return "";
    return kPersonalities[static_cast<size_t>(code - 1)].key;
}

}  // namespace game
