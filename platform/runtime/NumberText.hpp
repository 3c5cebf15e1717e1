#pragma once
// Numbers written as text, read strictly: the whole text must be the number.
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::runtime {

class NumberText {
public:
    static std::optional<int64_t> whole(std::string_view text);
    static std::optional<double> real(std::string_view text);
    // A real cut to its whole part, when it fits.
    static std::optional<int64_t> truncate(double value);
};

}  // namespace platform::runtime
