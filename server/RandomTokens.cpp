/*
 * Draws its values from libsodium's random source: a bounded number for session keys, raw bytes
 * written as hex for the rest.
 */
#include "server/RandomTokens.hpp"

#include <sodium.h>

#include "server/SessionKey.hpp"

namespace server {

int32_t RandomTokens::sessionKey() {
    for (;;) {
        // 1 .. 2^31 - 1
        const auto key = static_cast<int32_t>(randombytes_uniform(0x7fffffffU) + 1U);
        // The reserved value is drawn again, not shifted to a neighbour, so the other keys stay
        // equally likely.
        if (key != SessionKey::kSignedInElsewhere) return key;
    }
}

namespace {

// Random bits in hex, 128 unless asked for more.
template <size_t Bytes = 16>
std::string randomHex() {
    unsigned char bytes[Bytes];
    randombytes_buf(bytes, sizeof bytes);
    // Two digits per byte and the closing zero: 16 bytes need 33.
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

}  // namespace

std::string RandomTokens::publicId() {
    return randomHex();
}

std::string RandomTokens::analyticsId() {
    return randomHex();
}

std::string RandomTokens::serverSecret() {
    return randomHex<32>();
}

}  // namespace server
