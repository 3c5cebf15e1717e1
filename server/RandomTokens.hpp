#pragma once
#include <cstdint>
#include <string>

namespace server {

// Unpredictable values handed to the outside world.
class RandomTokens {
public:
    // A sign-in key: positive, 32-bit, never 0 and never 4444 (the "signed in elsewhere"
    // answer), so a client can never mistake its own key for that answer.
    static int32_t sessionKey();
    // The name under which a company appears to other players: 128 random bits in hex,
    // telling nothing of the account behind it.
    static std::string publicId();
    // The name under which the analytics and offer-wall provider knows a company: as random
    // as the public id and unrelated to it, so neither leads to the other or to the account.
    static std::string analyticsId();
    // A key of the server's own, 256 random bits in hex: it never leaves the server.
    static std::string serverSecret();
};

}  // namespace server
