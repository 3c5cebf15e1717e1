#pragma once
// Whether a password opens an account. The slow hash is paid whenever a password is not the one
// that last passed; that one is compared with a keyed digest of it, so a player's requests cost
// next to nothing while every wrong guess costs a full check. Failures on one account from one
// source (the address a request came from) slow that source's checks down: after a few, each
// further one closes the account to it for longer, so nobody can be asked a thousand guesses a
// second, while the owner, signing in from elsewhere, is not held up by them.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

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
    bool passes(int64_t account, std::string_view storedHash, std::string_view password, Use use,
                std::string_view source = {});
    // A password that has just been set, as at sign-up.
    void remember(int64_t account, std::string_view password) {
        verified_.remember(account, password);
    }

private:
    struct Failures {
        int64_t count = 0;
        int64_t closedUntil = 0;
    };
    using Key = std::pair<int64_t, std::string>;
    bool isClosed(const Key& key, int64_t now);
    void fail(const Key& key, int64_t now);
    void clear(const Key& key);

    const PasswordHasher& hasher_;
    const platform::runtime::Clock& clock_;
    VerifiedPasswords verified_;
    std::mutex mutex_;
    std::map<Key, Failures> failures_;
};

}  // namespace server
