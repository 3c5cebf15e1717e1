/*
 * Accepts a host only when it parses as a numeric IPv4 or IPv6 loopback address, so a name such as
 * "localhost" is refused.
 */
#include "server/LoopbackAddress.hpp"

#include <arpa/inet.h>

#include <string>

namespace server {

bool LoopbackAddress::is(std::string_view host) {
    const std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace server
