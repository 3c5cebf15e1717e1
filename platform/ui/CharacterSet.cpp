#include "platform/ui/CharacterSet.hpp"

#include <algorithm>

#include "platform/ui/Utf8.hpp"

namespace platform::ui {

CharacterSet::CharacterSet(std::string_view pattern) {
    std::vector<char32_t> cps = utf8::decode(pattern);
    // Each entry: the character and whether it was escaped.
    std::vector<std::pair<char32_t, bool>> chars;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == U'\\' && i + 1 < cps.size())
            chars.push_back({cps[++i], true});
        else
            chars.push_back({cps[i], false});
    }
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t from = chars[i].first;
        // A plain minus between two characters makes a range; elsewhere it is itself.
        if (i + 2 < chars.size() && chars[i + 1] == std::pair<char32_t, bool>{U'-', false}) {
            char32_t to = chars[i + 2].first;
            ranges_.push_back({std::min(from, to), std::max(from, to)});
            i += 2;
        } else {
            ranges_.push_back({from, from});
        }
    }
}

bool CharacterSet::contains(char32_t c) const {
    if (ranges_.empty()) return true;
    return std::any_of(ranges_.begin(), ranges_.end(),
                       [c](const auto& r) { return c >= r.first && c <= r.second; });
}

}  // namespace platform::ui
