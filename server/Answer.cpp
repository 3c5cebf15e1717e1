#include "server/Answer.hpp"

namespace server {

namespace {

// Everything but the unreserved characters is escaped, so a value can hold "&", "=", "+" or
// any UTF-8 text and still decode to itself.
void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
}

}  // namespace

Answer& Answer::set(std::string_view name, std::string_view value) {
    if (!body_.empty()) body_ += '&';
    appendEscaped(body_, name);
    body_ += '=';
    appendEscaped(body_, value);
    return *this;
}

Answer& Answer::set(std::string_view name, int64_t value) {
    return set(name, std::to_string(value));
}

Answer& Answer::set(std::string_view name, int index, std::string_view value) {
    return set(std::string(name) + std::to_string(index), value);
}

Answer& Answer::set(std::string_view name, int index, int64_t value) {
    return set(name, index, std::string_view(std::to_string(value)));
}

}  // namespace server
