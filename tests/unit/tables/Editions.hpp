#pragma once
// Both editions' tables, parsed once for the whole test program.
#include <cstddef>
#include <string_view>

#include "game/app/tables/XmlData_JA.hpp"
#include "game/app/tables/XmlData_KO.hpp"

namespace game::testing_tables {

inline const XmlData_JA& japanese() {
    static const XmlData_JA tables;
    return tables;
}

inline const XmlData_KO& korean() {
    static const XmlData_KO tables;
    return tables;
}

// Characters as a player counts them: UTF-8 code points.
inline std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

inline bool hasHangul(std::string_view text) {
    // Hangul syllables U+AC00..U+D7A3 start with the UTF-8 bytes EA..ED.
    for (unsigned char c : text)
        if (c >= 0xEA && c <= 0xED) return true;
    return false;
}

}  // namespace game::testing_tables
