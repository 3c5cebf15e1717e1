/*
 * Turns a response body into a map of named texts and reads fields from it on request. Decoding
 * checks the body's shape first and gives no answer if it fails. Numbers are parsed at each read,
 * so the map keeps the text as decoded.
 */
#include "game/net/ServerAnswer.hpp"

#include "game/net/LooseNumber.hpp"
#include "platform/runtime/UrlVariables.hpp"

namespace game {

std::optional<ServerAnswer> ServerAnswer::decode(std::string_view body) {
    // Servers often end the body with a line break; it belongs to no value.
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.remove_suffix(1);
    if (body.empty()) return std::nullopt;
    // An error page or a stray message is no answer, though a lenient decoder would read one.
    for (const auto& pair : split(body, '&'))
        if (!pair.empty() && (pair.find('=') == std::string::npos || pair.front() == '='))
            return std::nullopt;
    // The check above ran on the raw body, so an escaped "%26" or "%3D" inside a value did not
    // count as a separator.
    const auto decoded = platform::runtime::UrlVariables::decode(body);
    Variables variables;
    for (const auto& [name, value] : decoded.entries()) variables.insert_or_assign(name, value);
    return ServerAnswer(std::move(variables));
}

std::string ServerAnswer::numbered(std::string_view name, int32_t index) {
    return std::string(name) + std::to_string(index);
}

std::vector<std::string> ServerAnswer::split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1)
        parts.emplace_back(text.substr(start, end - start));
    // The remainder is added even when empty, so "a/" split at "/" gives "a" and "".
    parts.emplace_back(text.substr(start));
    return parts;
}

bool ServerAnswer::has(std::string_view name) const {
    return variables_.contains(name);
}

const std::string& ServerAnswer::text(std::string_view name) const {
    // Static because the function returns a reference, which must outlive the call; a found
    // field's reference is tied to this answer's map.
    static const std::string absent;
    const auto found = variables_.find(name);
    return found == variables_.end() ? absent : found->second;
}

std::optional<double> ServerAnswer::number(std::string_view name) const {
    const auto found = variables_.find(name);
    if (found == variables_.end()) return std::nullopt;
    return LooseNumber::parse(found->second);
}

bool ServerAnswer::equals(std::string_view name, double expected) const {
    const auto value = number(name);
    // An absent field is unequal even to 0, since there is no value to compare.
    return value && *value == expected;
}

int32_t ServerAnswer::toInt(std::string_view name) const {
    // Absence is not reported here: the empty text is parsed instead. Callers that must tell the
    // difference need has() or number().
    return LooseNumber::toInt32(text(name));
}

int64_t ServerAnswer::toInt64(std::string_view name) const {
    return LooseNumber::toInt64(text(name));
}

std::vector<std::string> ServerAnswer::items(std::string_view name, char separator) const {
    return split(text(name), separator);
}

std::vector<std::vector<std::string>> ServerAnswer::rows(std::string_view name) const {
    std::vector<std::vector<std::string>> result;
    // "1,2/3" gives the rows {"1", "2"} and {"3"}; an absent field gives one row with one empty
    // item, not an empty list.
    for (const auto& row : split(text(name), ROW_SEPARATOR))
        result.push_back(split(row, ITEM_SEPARATOR));
    return result;
}

}  // namespace game
