#pragma once
// The password that last passed the slow hash, per account, as a keyed digest compared in
// constant time. The digests live only in memory, under a key made at start, so a restart
// simply pays the slow hash once more.
#include <array>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace server {

class VerifiedPasswords {
public:
    VerifiedPasswords();

    void remember(int64_t account, std::string_view password);
    // The password is the one that last passed for the account.
    bool isVerified(int64_t account, std::string_view password) const;

private:
    using Digest = std::array<unsigned char, 32>;
    Digest digest(std::string_view password) const;

    std::array<unsigned char, 32> key_;
    mutable std::mutex mutex_;
    std::unordered_map<int64_t, Digest> digests_;
};

}  // namespace server
