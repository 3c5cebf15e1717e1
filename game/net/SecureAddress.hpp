#pragma once
// Servers off this machine are only spoken to over https; plain http is for loopback.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class SecureAddress {
public:
    // Why the game refuses to use this address, or none when it may.
    static std::optional<std::string> problem(std::string_view url);
};

}  // namespace game
