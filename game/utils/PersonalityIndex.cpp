/*
 * Recognises a personality by its wording, comparing it with the texts under five keys in order; a
 * key that the text table lacks is passed over.
 */
#include "game/utils/PersonalityIndex.hpp"

#include <array>

#include "game/Root.hpp"

namespace game {

int32_t personalityIndex(const ServerText& personality) {
    if (!personality) return 0;
    constexpr std::array<const char*, 5> kKeys{"CHAR_SINCERE", "CHAR_FREINDLY", "CHAR_ACTIVE",
                                               "CHAR_SENSITIVE", "CHAR_CREATIVE"};
    for (size_t i = 0; i < kKeys.size(); ++i)
        if (Root::SYS_TXT.has(kKeys[i]) && Root::SYS_TXT[kKeys[i]] == *personality)
            return static_cast<int32_t>(i);
    return 0;
}

}  // namespace game
