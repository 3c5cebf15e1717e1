#pragma once
// Korean particles change with the sound a word ends on.
#include <string>

namespace tablegen {

// The word with its object particle (을 or 를) or topic particle (은 or 는).
std::string withObject(const std::string& word);
std::string withTopic(const std::string& word);

}  // namespace tablegen
