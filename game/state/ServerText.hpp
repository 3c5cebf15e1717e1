#pragma once
// A value as the game server sent it: a text, or absent when the answer lacked the field.
// Absent is not the empty text: a slot whose id is absent is no empty slot for every rule.
#include <cstdint>
#include <optional>
#include <string>

namespace game {

using ServerText = std::optional<std::string>;

// The whole number the text holds; absent, empty and text that is no number give 0.
int32_t textToInt(const ServerText& text);
// Compared with 0 as the server's values are: "", "0" and every text that reads as 0 are
// equal to it; an absent value and text that is no number are not.
bool equalsZero(const ServerText& text);

}  // namespace game
