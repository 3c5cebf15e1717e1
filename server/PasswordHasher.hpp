#pragma once
// Passwords are kept only as salted, deliberately slow hashes; checks run in constant time.
#include <cstddef>
#include <string>
#include <string_view>

namespace server {

class PasswordHasher {
public:
    enum class Cost {
        Interactive,  // the real server
        Minimum,      // tests, which make many accounts
    };

    explicit PasswordHasher(Cost cost = Cost::Interactive);
    virtual ~PasswordHasher() = default;

    std::string hash(std::string_view password) const;
    virtual bool verify(std::string_view storedHash, std::string_view password) const;
    // Spends the time of a verify on nothing, so that an unknown id answers as slowly as a
    // wrong password.
    void verifyNothing(std::string_view password) const;

private:
    unsigned long long opsLimit_;
    size_t memLimit_;
    std::string decoy_;
};

}  // namespace server
