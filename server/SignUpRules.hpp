#pragma once
// What an account id, a password and a company or CEO name may hold, by the characters the
// sign-up inputs let a player type (game/app/tables/NameCharacters). The server applies them
// again, since a request need not come from our client.
#include <optional>
#include <string>
#include <string_view>

namespace server {

class SignUpRules {
public:
    // a-z, A-Z, 0-9, at most 20.
    static bool validId(std::string_view id);
    // Any characters, at most 20, valid UTF-8.
    static bool validPassword(std::string_view password);
    // The name as it is stored and compared: its NFC form, when that holds 1 to 16 name
    // characters; nothing for a name that may not be.
    static std::optional<std::string> normalName(std::string_view name);
    static bool validName(std::string_view name) { return normalName(name).has_value(); }
};

}  // namespace server
