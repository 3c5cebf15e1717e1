/*
 * Remembers one keyed digest per account, so that a password which already passed can be
 * recognised without storing its text. The key is filled once in the constructor and only read
 * afterwards, so digests are computed outside the mutex, which guards just the map.
 */
#include "server/VerifiedPasswords.hpp"

#include <sodium.h>

#include <stdexcept>

namespace server {

VerifiedPasswords::VerifiedPasswords() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    crypto_generichash_keygen(key_.data());
}

VerifiedPasswords::Digest VerifiedPasswords::digest(std::string_view password) const {
    Digest out;
    crypto_generichash(out.data(), out.size(),
                       reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                       key_.data(), key_.size());
    return out;
}

// A later password replaces the account's earlier digest, so the old one no longer matches.
void VerifiedPasswords::remember(int64_t account, std::string_view password) {
    const Digest d = digest(password);
    std::lock_guard lock(mutex_);
    digests_[account] = d;
}

bool VerifiedPasswords::isVerified(int64_t account, std::string_view password) const {
    const Digest d = digest(password);
    std::lock_guard lock(mutex_);
    const auto it = digests_.find(account);
    return it != digests_.end() && sodium_memcmp(it->second.data(), d.data(), d.size()) == 0;
}

}  // namespace server
