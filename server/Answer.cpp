#include "server/Answer.hpp"

#include "platform/runtime/UrlVariables.hpp"

namespace server {

Answer& Answer::set(std::string_view name, std::string_view value) {
    if (!body_.empty()) body_ += '&';
    // Every byte outside the unreserved set is escaped, so a value may hold "&", "=" or any
    // UTF-8 text and still read back as itself.
    body_ += platform::runtime::UrlVariables::escape(name);
    body_ += '=';
    body_ += platform::runtime::UrlVariables::escape(value);
    return *this;
}

Answer& Answer::set(std::string_view name, int64_t value) {
    if (name == "success") code_ = value;
    return set(name, std::to_string(value));
}

Answer& Answer::set(std::string_view name, int index, std::string_view value) {
    return set(std::string(name) + std::to_string(index), value);
}

Answer& Answer::set(std::string_view name, int index, int64_t value) {
    return set(name, index, std::string_view(std::to_string(value)));
}

}  // namespace server
