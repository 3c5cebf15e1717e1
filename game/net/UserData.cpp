/*
 * Builds the credentials either from numbers at hand or from saved texts, which become numbers
 * first and then go through the same constructor.
 */
#include "game/net/UserData.hpp"

#include <utility>

#include "game/net/LooseNumber.hpp"

namespace game {

UserData::UserData(std::string gamerId, std::string gamerPasswd, int32_t randomKey,
                   int32_t gamer_idx)
    : gamerId(std::move(gamerId)),
      gamerPasswd(std::move(gamerPasswd)),
      randomKey(randomKey),
      gamer_idx(gamer_idx) {}

UserData UserData::fromSavedLogin(std::string gamerId, std::string gamerPasswd,
                                  std::string_view randomKey, std::string_view gamer_idx) {
    // An account number missing from the saved login arrives as 0, not as the constructor's
    // default of -1.
    return UserData(std::move(gamerId), std::move(gamerPasswd), LooseNumber::toInt32(randomKey),
                    LooseNumber::toInt32(gamer_idx));
}

}  // namespace game
