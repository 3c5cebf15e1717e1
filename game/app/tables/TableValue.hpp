#pragma once
// Table values are texts; readers convert them where they use them.
#include <cstdint>
#include <string_view>

namespace game {

// Decimal text as a whole number: a fraction is cut off; the empty text and text that is no
// number give 0; a number beyond the range is held at the nearest end.
int64_t tableInt64(std::string_view text);
int32_t tableInt32(std::string_view text);

}  // namespace game
