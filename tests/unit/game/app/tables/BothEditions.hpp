/*
 * Gives the table tests one shared copy of each edition's tables and small helpers for measuring
 * their texts. A test picks an edition by its code and reads rows through the common interface.
 * The script checks and the character count rest on one UTF-8 decoder, so lengths are in code
 * points, not bytes.
 */
#pragma once
// Both editions' tables, parsed once per test program, and what the rule tests count with.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/tables/XmlData_JA.hpp"
#include "game/app/tables/XmlData_KO.hpp"

namespace game::testing_tables {

// Built on the first call and kept until the program ends, so references into it stay valid
// between tests.
inline const XmlData_JA& japanese() {
    static const XmlData_JA tables;
    return tables;
}

inline const XmlData_KO& korean() {
    static const XmlData_KO tables;
    return tables;
}

// Any code other than "ja" yields the Korean tables.
inline const IXmlData& edition(std::string_view code) {
    return code == "ja" ? static_cast<const IXmlData&>(japanese())
                        : static_cast<const IXmlData&>(korean());
}

inline std::vector<TableRow> rowsOf(const TableDocument& table) {
    std::vector<TableRow> rows;
    for (TableRow row : table.rows()) rows.push_back(row);
    return rows;
}

// UTF-8 text as code points.
inline std::u32string codePoints(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        // The lead byte gives the length, and the mask below keeps its payload bits. For E3 81 82
        // the length is 3, the mask 0x0F leaves 3, and the two following bytes make it 0x3042. A
        // sequence cut off by the end of the text still yields one code point.
        int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? c : c & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += length;
    }
    return out;
}

// Characters as a player counts them.
inline size_t characters(std::string_view text) {
    return codePoints(text).size();
}

inline bool hasHangul(std::string_view text) {
    for (char32_t c : codePoints(text))
        if (c >= 0xAC00 && c <= 0xD7A3) return true;
    return false;
}

inline bool hasKana(std::string_view text) {
    for (char32_t c : codePoints(text))
        if (c >= 0x3040 && c <= 0x30FF) return true;
    return false;
}

// Unlike the two checks above, every character must match, and empty text fails.
inline bool isKatakana(std::string_view text) {
    for (char32_t c : codePoints(text))
        if (c < 0x30A0 || c > 0x30FF) return false;
    return !text.empty();
}

inline bool oneLine(std::string_view text) {
    return text.find('\n') == std::string_view::npos;
}

// A table file as written in the repository, comments included.
inline std::string sourceFile(const std::string& relative) {
    // A file that can't be opened gives an empty string, not an error.
    std::ifstream in(std::string(TB_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Moves on by one character after a hit, so overlapping hits count: "aa" occurs twice in "aaa".
inline size_t occurrences(std::string_view text, std::string_view what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

}  // namespace game::testing_tables
