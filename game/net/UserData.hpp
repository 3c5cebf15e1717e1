#pragma once
// The player's credentials as every game-server request carries them.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class UserData {
public:
    UserData(std::string gamerId, std::string gamerPasswd, int32_t randomKey,
             int32_t gamer_idx = -1);
    // From the saved login, where the sign-in key and the account number are kept as the texts
    // the server sent; a missing or non-numeric one becomes 0.
    static UserData fromSavedLogin(std::string gamerId, std::string gamerPasswd,
                                   std::string_view randomKey, std::string_view gamer_idx);

    bool operator==(const UserData&) const = default;

    std::string gamerId;
    std::string gamerPasswd;
    int32_t randomKey;
    // -1 until the server has issued an account number.
    int32_t gamer_idx;
};

}  // namespace game
