/*
 * Hashes and checks passwords with libsodium, whose result string carries its own salt and limits,
 * so a check needs no setting from here.
 */
#include "server/PasswordHasher.hpp"

#include <sodium.h>

#include <stdexcept>

namespace server {

PasswordHasher::PasswordHasher(Cost cost)
    : opsLimit_(cost == Cost::Interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE
                                          : crypto_pwhash_OPSLIMIT_MIN),
      memLimit_(cost == Cost::Interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE
                                          : crypto_pwhash_MEMLIMIT_MIN) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    // Made with the same limits as real hashes, so a check against it takes as long; libsodium and
    // both limits must be ready first.
    decoy_ = hash("decoy");
}

std::string PasswordHasher::hash(std::string_view password) const {
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), opsLimit_, memLimit_) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return out;
}

bool PasswordHasher::verify(std::string_view storedHash, std::string_view password) const {
    // libsodium wants a C string, and a string_view need not end in a zero.
    const std::string stored(storedHash);
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

void PasswordHasher::verifyNothing(std::string_view password) const {
    verify(decoy_, password);
}

}  // namespace server
