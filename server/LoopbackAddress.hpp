#pragma once
#include <string_view>

namespace server {

// The server is a local peer: it listens on this machine's loopback only.
class LoopbackAddress {
public:
    // 127.0.0.0/8 written as four decimal numbers, or ::1.
    static bool is(std::string_view host);
};

}  // namespace server
