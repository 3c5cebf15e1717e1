#pragma once
// App versions in dotted form ("1.5.02") compare part by part as numbers, so "1.10.0" is newer
// than "1.5.1" and "1.6" newer than "1.5.02"; a missing part counts as 0.
#include <compare>
#include <string_view>

namespace game {

class AppVersion {
public:
    static std::strong_ordering compare(std::string_view version, std::string_view other);
};

}  // namespace game
