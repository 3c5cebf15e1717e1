#include "game/view/InputCharacters.hpp"

#include "game/app/tables/NameCharacters.hpp"

namespace game {

// The rule the local server applies to what it stores.
bool InputCharacters::isAccountIdCharacter(char32_t c) {
    return NameCharacters::isAccountIdCharacter(c);
}

bool InputCharacters::isNameCharacter(char32_t c) {
    return NameCharacters::isNameCharacter(c);
}

}  // namespace game
