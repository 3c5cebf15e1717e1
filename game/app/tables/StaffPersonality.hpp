#pragma once
// The five personalities of the staff table. A row names its member's personality by the word
// of its edition; floors favour one by code. The text pack shows the same words under its
// CHAR_ keys, and the local server, which has no text pack, reads the codes from here.
#include <cstdint>
#include <string_view>

namespace game {

class StaffPersonality {
public:
    // 1 creative, 2 sensitive, 3 active, 4 sincere, 5 friendly; 0 for a word of neither
    // edition.
    static int32_t codeOf(std::string_view word);
    // The text key of a code; empty for no code.
    static const char* textKey(int32_t code);
};

}  // namespace game
