/*
 * Checks an account's password and makes repeated failures wait. Failures are counted per account
 * and source, so one source's mistakes don't close the gate for another. A password that passes is
 * remembered, which spares later checks the hashing.
 */
#include "server/PasswordGate.hpp"

#include <algorithm>

namespace server {

bool PasswordGate::passes(int64_t account, std::string_view storedHash, std::string_view password,
                          Use use, std::string_view source) {
    const int64_t now = clock_.epochSeconds();
    const bool verified = verified_.isVerified(account, password);
    if (use == Use::Session && verified) return true;
    const Key key{account, std::string(source)};
    // Comes before the hashing, so a closed gate costs no hash. Outside Use::Session even a
    // remembered password is refused until the wait is over.
    if (isClosed(key, now)) return false;
    if (verified) {
        clear(key);
        return true;
    }
    if (!hasher_.verify(storedHash, password)) {
        fail(key, now);
        return false;
    }
    clear(key);
    verified_.remember(account, password);
    return true;
}

bool PasswordGate::isClosed(const Key& key, int64_t now) {
    std::lock_guard lock(mutex_);
    const auto it = failures_.find(key);
    return it != failures_.end() && now < it->second.closedUntil;
}

void PasswordGate::fail(const Key& key, int64_t now) {
    std::lock_guard lock(mutex_);
    Failures& f = failures_[key];
    ++f.count;
    if (f.count <= FREE_FAILURES) return;
    // The first failure past the free ones waits 1 second, then 2, 4 and so on; capping the
    // exponent at 9 bounds the shift at 512, and LONGEST_WAIT may cut it shorter.
    const int64_t doublings = std::min<int64_t>(f.count - FREE_FAILURES - 1, 9);
    f.closedUntil = now + std::min<int64_t>(int64_t{1} << doublings, LONGEST_WAIT);
}

void PasswordGate::clear(const Key& key) {
    std::lock_guard lock(mutex_);
    failures_.erase(key);
}

}  // namespace server
