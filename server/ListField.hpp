#pragma once
// A list inside one answer field: items joined by "," within a row, rows by "/".
#include <cstdint>
#include <string>
#include <vector>

namespace server {

class ListField {
public:
    static std::string join(const std::vector<int64_t>& items, char separator);
    // Texts that may hold anything (another player's company name): each item is
    // percent-encoded first, so a "/" or "," inside one never splits the list.
    static std::string joinTexts(const std::vector<std::string>& items, char separator);
};

}  // namespace server
