/*
 * Judges an address from its text alone, with no name lookup: https needs just a non-empty host,
 * plain http a loopback one. The result is a refusal message, or none.
 */
#include "game/net/SecureAddress.hpp"

namespace game {

namespace {

std::string_view hostOf(std::string_view rest) {
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    // An IPv6 address has colons of its own, so the bracket ends it, not the port's colon:
    // "[::1]:80" gives "::1".
    if (rest.starts_with('[')) return rest.substr(1, rest.find(']') - 1);
    return rest.substr(0, rest.find(':'));
}

bool isLoopback(std::string_view host) {
    // 127.x.x.x only as a numeric address: "127.example.com" is somebody's name.
    const bool numeric = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return host == "localhost" || host == "::1" || (numeric && host.starts_with("127."));
}

}  // namespace

std::optional<std::string> SecureAddress::problem(std::string_view url) {
    constexpr std::string_view secure = "https://";
    constexpr std::string_view plain = "http://";
    if (url.starts_with(secure) && !hostOf(url.substr(secure.size())).empty()) return std::nullopt;
    if (url.starts_with(plain)) {
        const auto host = hostOf(url.substr(plain.size()));
        if (isLoopback(host)) return std::nullopt;
        return "refusing plain http to " + std::string(host) +
               ": a server off this machine must be reached over https (" + std::string(url) + ")";
    }
    return "not a server address: " + std::string(url);
}

}  // namespace game
