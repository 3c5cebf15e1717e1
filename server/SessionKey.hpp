#pragma once
#include <cstdint>

namespace server {

struct SessionKey {
    // Sent as `randomKey` to a request whose key is not the account's latest: the client then
    // knows that the account has signed in elsewhere and logs out.
    static constexpr int32_t kSignedInElsewhere = 4444;
};

}  // namespace server
