#pragma once
// Each value once, in the order of its first appearance: the companies of the holdings, whose
// purchases come interleaved.
#include <algorithm>
#include <string>
#include <vector>

namespace game {

inline std::vector<std::string> distinct(const std::vector<std::string>& values) {
    std::vector<std::string> out;
    for (const std::string& value : values)
        if (std::find(out.begin(), out.end(), value) == out.end()) out.push_back(value);
    return out;
}

}  // namespace game
