#pragma once
// The characters a text input accepts, written as a pattern of characters and ranges:
// "a-zA-Z0-9" or "ぁ-ゟ-._()". A backslash takes the next character as itself ("\\-" for a
// minus). An empty pattern accepts everything.
#include <string_view>
#include <utility>
#include <vector>

namespace platform::ui {

class CharacterSet {
public:
    CharacterSet() = default;
    explicit CharacterSet(std::string_view pattern);

    bool acceptsEverything() const { return ranges_.empty(); }
    bool contains(char32_t c) const;
    // As a text input's filter.
    bool operator()(char32_t c) const { return contains(c); }

private:
    std::vector<std::pair<char32_t, char32_t>> ranges_;
};

}  // namespace platform::ui
