/*
 * Checks sign-up text before it is accepted: ids byte by byte, passwords and names as decoded code
 * points. Names are also brought to one normal form, which is what the caller gets back.
 */
#include "server/SignUpRules.hpp"

#include <cstdint>
#include <optional>
#include <vector>

#include "game/app/tables/NameCharacters.hpp"
#include "server/Nfc.hpp"

namespace server {

namespace {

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
            // The lead byte gives the number of bytes to follow and the top bits of the value: C3
            // A9 starts with 3 and ends as E9.
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        } else {
            // A continuation byte with no lead, or a lead of F8 and above.
            return std::nullopt;
        }
        // The sequence would run past the end of the text.
        if (i + static_cast<size_t>(extra) >= text.size()) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (b & 0x3F);
        }
        // Refuses a value written with more bytes than it needs: C0 80 decodes to 0, below the
        // 0x80 that two bytes must reach. Surrogates and values past 10FFFF are refused as well.
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

using game::NameCharacters;

bool SignUpRules::validId(std::string_view id) {
    if (id.empty() || id.size() > NameCharacters::MAX_ID_LENGTH) return false;
    for (char c : id)
        if (!NameCharacters::isAccountIdCharacter(static_cast<unsigned char>(c))) return false;
    return true;
}

// The limit counts code points, not bytes, so an accented letter in two bytes counts once. The
// text is not normalized.
bool SignUpRules::validPassword(std::string_view password) {
    const auto chars = decode(password);
    return chars && !chars->empty() && chars->size() <= NameCharacters::MAX_PASSWORD_LENGTH;
}

// Normalizing comes before counting: an e followed by a combining acute accent becomes one code
// point, and both spellings yield the same stored name.
std::optional<std::string> SignUpRules::normalName(std::string_view name) {
    auto normal = nfc(name);
    if (!normal) return std::nullopt;
    const auto chars = decode(*normal);
    if (!chars || chars->empty() || chars->size() > NameCharacters::MAX_NAME_LENGTH)
        return std::nullopt;
    for (char32_t c : *chars)
        if (!NameCharacters::isNameCharacter(c)) return std::nullopt;
    return normal;
}

}  // namespace server
