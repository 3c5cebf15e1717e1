/*
 * Looks up request fields by name and reads numbers strictly, without throwing on bad text.
 */
#include "server/Form.hpp"

#include <charconv>

namespace server {

std::string Form::text(std::string_view name) const {
    const auto it = fields_.find(name);
    return it == fields_.end() ? std::string() : it->second;
}

std::optional<int64_t> Form::integer(std::string_view name) const {
    const auto it = fields_.find(name);
    if (it == fields_.end()) return std::nullopt;
    const std::string& s = it->second;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: "12a", " 12", "+12" and values beyond int64_t give nothing,
    // while "-12" is read.
    if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

}  // namespace server
