/*
 * Turns UTF-8 text into code points and back. Decoding is strict and never fails: a sequence that
 * breaks the rules yields U+FFFD, and reading resumes one byte later. Encoding picks the byte
 * length from the size of the code point and does no checking of its own.
 */
#include "platform/ui/Utf8.hpp"

namespace platform::ui::utf8 {

namespace {
constexpr char32_t replacement = 0xFFFD;
}

std::vector<char32_t> decode(std::string_view text) {
    // Indexed by the number of continuation bytes: a value below its entry was written longer than
    // needed. C0 80 decodes to 0, below 0x80, so it is refused.
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    std::vector<char32_t> out;
    size_t i = 0, n = text.size();
    while (i < n) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t cp;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07;
        } else {
            out.push_back(replacement);
            ++i;
            continue;
        }
        // The last continuation byte sits at i + extra, so this keeps the loop from reading past a
        // sequence cut off at the end.
        bool ok = i + extra < n;
        for (int k = 1; ok && k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok || cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(replacement);
            // Steps over the lead byte alone, so a valid character right after it is still read;
            // E2 82 at the end gives two replacements.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// U+20AC takes the three-byte branch and becomes E2 82 AC.
std::string encode(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

std::string encode(const std::vector<char32_t>& codePoints) {
    std::string s;
    for (char32_t cp : codePoints) s += encode(cp);
    return s;
}

}  // namespace platform::ui::utf8
