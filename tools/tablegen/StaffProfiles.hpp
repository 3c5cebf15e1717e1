#pragma once
// Who the staff are: a name per person and a profile told by a colleague who knows them.
#include <string>
#include <string_view>

#include "tools/tablegen/Editions.hpp"

namespace tablegen {

enum class Personality { creative, sensitive, active, sincere, friendly };

// The text pack's words for the CEO and the five personalities; the staff table must use the
// same texts, since the screens compare them.
std::string ceoName(Edition edition);
std::string personalityText(Personality personality, Edition edition);

// The number-th name of the staff list (all different, none the CEO's).
std::string staffName(int number, Edition edition);

std::string ceoStory(bool founder, Edition edition);
std::string staffStory(const std::string& name, int grade, std::string_view job,
                       Personality personality, bool special, int seed, Edition edition);

}  // namespace tablegen
