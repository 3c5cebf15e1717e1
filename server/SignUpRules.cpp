#include "server/SignUpRules.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace server {

namespace {

bool asciiAlnum(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

bool nameCharacter(char32_t c) {
    return asciiAlnum(c) || c == U'-' || c == U'.' || c == U'_' || c == U'(' || c == U')' ||
           (c >= 0x3040 && c <= 0x309F) ||  // Hiragana
           (c >= 0x30A0 && c <= 0x30FF) ||  // Katakana
           (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK ideographs
           (c >= 0x3400 && c <= 0x4DBF) ||  // CJK extension A
           (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
           (c >= 0x3131 && c <= 0xD7A3);    // Hangul letters through syllables
}

// Code points of well-formed UTF-8, or nothing for bytes that are not.
std::optional<std::vector<char32_t>> decode(std::string_view text) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t c;
        if (lead < 0x80) {
            extra = 0;
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + static_cast<size_t>(extra) >= text.size()) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (b & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

bool SignUpRules::validId(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    for (char c : id)
        if (!asciiAlnum(static_cast<unsigned char>(c))) return false;
    return true;
}

bool SignUpRules::validPassword(std::string_view password) {
    const auto chars = decode(password);
    return chars && !chars->empty() && chars->size() <= kMaxPasswordLength;
}

bool SignUpRules::validName(std::string_view name) {
    const auto chars = decode(name);
    if (!chars || chars->empty() || chars->size() > kMaxNameLength) return false;
    for (char32_t c : *chars)
        if (!nameCharacter(c)) return false;
    return true;
}

}  // namespace server
