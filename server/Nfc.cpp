/*
 * Turns UTF-8 names into a Unicode normal form with ICU. Both public functions share one path that
 * checks the bytes, converts them to UTF-16, normalizes and converts back; they differ just in the
 * normalizer they hand in. Bad input and ICU errors both come back as nothing.
 */
#include "server/Nfc.hpp"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace server {

namespace {

// U8_NEXT moves `i` past one character and sets `c` negative for an ill-formed sequence. Empty
// text counts as well formed.
bool wellFormed(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    const int32_t length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

// `utf8` in the normal form of `form`.
std::optional<std::string> normalized(std::string_view utf8,
                                      const icu::Normalizer2* (*form)(UErrorCode&)) {
    // The size is tested first because ICU takes 32-bit lengths. Ill-formed bytes must be refused
    // here, as fromUTF8 would quietly put U+FFFD in their place.
    if (utf8.size() > static_cast<size_t>(INT32_MAX) || !wellFormed(utf8)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = form(status);
    if (U_FAILURE(status)) return std::nullopt;
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    const icu::UnicodeString normal = normalizer->normalize(text, status);
    if (U_FAILURE(status)) return std::nullopt;
    std::string out;
    normal.toUTF8String(out);
    return out;
}

}  // namespace

std::optional<std::string> nfc(std::string_view utf8) {
    return normalized(utf8, &icu::Normalizer2::getNFCInstance);
}

// The result is for comparing: case folding loses the spelling the player typed.
std::optional<std::string> nameKey(std::string_view utf8) {
    return normalized(utf8, &icu::Normalizer2::getNFKCCasefoldInstance);
}

}  // namespace server
