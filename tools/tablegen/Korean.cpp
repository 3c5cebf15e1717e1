#include "tools/tablegen/Korean.hpp"

namespace tablegen {
namespace {

// True when the word's last Hangul syllable closes on a consonant.
bool endsClosed(const std::string& word) {
    // A Hangul syllable is three UTF-8 bytes; its final consonant is (code - 0xAC00) % 28.
    if (word.size() < 3) return false;
    const auto* last = reinterpret_cast<const unsigned char*>(word.data() + word.size() - 3);
    int code = ((last[0] & 0x0F) << 12) | ((last[1] & 0x3F) << 6) | (last[2] & 0x3F);
    return code >= 0xAC00 && code <= 0xD7A3 && (code - 0xAC00) % 28 != 0;
}

}  // namespace

std::string withObject(const std::string& word) {
    return word + (endsClosed(word) ? "을" : "를");
}

std::string withTopic(const std::string& word) {
    return word + (endsClosed(word) ? "은" : "는");
}

}  // namespace tablegen
