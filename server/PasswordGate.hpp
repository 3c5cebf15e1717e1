#pragma once
// Whether a password opens an account. The slow hash is paid whenever a password is not the one
// that last passed; that one is compared with a keyed digest of it, so a player's requests cost
// next to nothing while every wrong guess costs a full check. Failures on one account slow its
// checks down: after a few, each further one closes the account to checks for longer, so nobody can
// be asked a thousand guesses a second.
#include <cstdint>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "platform/runtime/Clock.hpp"
#include "server/PasswordHasher.hpp"
#include "server/VerifiedPasswords.hpp"

namespace server {

class PasswordGate {
public:
    // Failures that cost nothing but the check itself.
    static constexpr int64_t FREE_FAILURES = 3;
    // The wait after each further failure doubles from one second up to this.
    static constexpr int64_t LONGEST_WAIT = 300;

    PasswordGate(const PasswordHasher& hasher, const platform::runtime::Clock& clock)
        : hasher_(hasher), clock_(clock) {}

    enum class Use {
        SignIn,   // answers whether the password is right: nothing passes while the account waits
        Session,  // a request of a signed-in player: the password that last passed still does
    };
    bool passes(int64_t account, std::string_view storedHash, std::string_view password, Use use);
    // A password that has just been set, as at sign-up.
    void remember(int64_t account, std::string_view password) {
        verified_.remember(account, password);
    }

private:
    struct Failures {
        int64_t count = 0;
        int64_t closedUntil = 0;
    };
    bool isClosed(int64_t account, int64_t now);
    void fail(int64_t account, int64_t now);
    void clear(int64_t account);

    const PasswordHasher& hasher_;
    const platform::runtime::Clock& clock_;
    VerifiedPasswords verified_;
    std::mutex mutex_;
    std::unordered_map<int64_t, Failures> failures_;
};

}  // namespace server
