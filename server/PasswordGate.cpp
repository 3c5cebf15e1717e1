#include "server/PasswordGate.hpp"

#include <algorithm>

namespace server {

bool PasswordGate::passes(int64_t account, std::string_view storedHash, std::string_view password,
                          Use use) {
    const int64_t now = clock_.epochSeconds();
    const bool verified = verified_.isVerified(account, password);
    if (use == Use::Session && verified) return true;
    if (isClosed(account, now)) return false;
    if (verified) {
        clear(account);
        return true;
    }
    if (!hasher_.verify(storedHash, password)) {
        fail(account, now);
        return false;
    }
    clear(account);
    verified_.remember(account, password);
    return true;
}

bool PasswordGate::isClosed(int64_t account, int64_t now) {
    std::lock_guard lock(mutex_);
    const auto it = failures_.find(account);
    return it != failures_.end() && now < it->second.closedUntil;
}

void PasswordGate::fail(int64_t account, int64_t now) {
    std::lock_guard lock(mutex_);
    Failures& f = failures_[account];
    ++f.count;
    if (f.count <= FREE_FAILURES) return;
    const int64_t doublings = std::min<int64_t>(f.count - FREE_FAILURES - 1, 9);
    f.closedUntil = now + std::min<int64_t>(int64_t{1} << doublings, LONGEST_WAIT);
}

void PasswordGate::clear(int64_t account) {
    std::lock_guard lock(mutex_);
    failures_.erase(account);
}

}  // namespace server
