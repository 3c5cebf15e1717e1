#pragma once
// The server sends every value as text; numbers are read from it loosely, as the game always has:
// "1" is 1, " 2.5 " is 2.5, and anything that is not a number reads as none.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class LooseNumber {
public:
    // The number a text holds, or none for an empty or non-numeric text.
    static std::optional<double> parse(std::string_view text);
    // Whole numbers for storing: a fraction is cut off, a non-number gives 0, and values beyond
    // the type's range stop at its bounds.
    static int32_t toInt32(std::string_view text);
    static int64_t toInt64(std::string_view text);
    // The wire form of a real: shortest decimal, so a whole amount carries no fraction.
    static std::string format(double value);
};

}  // namespace game
