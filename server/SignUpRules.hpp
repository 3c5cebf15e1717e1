#pragma once
// What an account id, a password and a company or CEO name may hold. The title screen's inputs
// apply the same rules while typing; the server applies them again, since a request need not
// come from our client.
#include <string_view>

namespace server {

class SignUpRules {
public:
    static constexpr int kMaxIdLength = 20;
    static constexpr int kMaxPasswordLength = 20;
    static constexpr int kMaxNameLength = 16;

    // a-z, A-Z, 0-9, at most 20.
    static bool validId(std::string_view id);
    // Any characters, at most 20, valid UTF-8.
    static bool validPassword(std::string_view password);
    // Kana, CJK ideographs, Hangul, Latin letters, digits and - . _ ( ), at most 16 characters.
    // Quotes, "/", "," and the like are refused, so a name can never break a list.
    static bool validName(std::string_view name);
};

}  // namespace server
