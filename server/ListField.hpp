#pragma once
// A list inside one answer field: items joined by "," within a row, rows by "/".
#include <cstdint>
#include <string>
#include <vector>

namespace server {

class ListField {
public:
    static std::string join(const std::vector<int64_t>& items, char separator);
};

}  // namespace server
