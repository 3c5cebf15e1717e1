#pragma once
// Text as code points: typed text arrives as UTF-8, while limits and filters count characters.
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui::utf8 {

// Malformed bytes each become U+FFFD.
std::vector<char32_t> decode(std::string_view text);
std::string encode(const std::vector<char32_t>& codePoints);
std::string encode(char32_t codePoint);

}  // namespace platform::ui::utf8
