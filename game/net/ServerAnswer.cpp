#include "game/net/ServerAnswer.hpp"

#include "game/net/LooseNumber.hpp"

namespace game {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexDigit(text[i + 1]);
            const int low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::optional<ServerAnswer> ServerAnswer::decode(std::string_view body) {
    // Servers often end the body with a line break; it belongs to no value.
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.remove_suffix(1);
    if (body.empty()) return std::nullopt;
    Variables variables;
    for (const auto& pair : split(body, '&')) {
        if (pair.empty()) continue;
        const auto equalsSign = pair.find('=');
        if (equalsSign == std::string::npos) return std::nullopt;
        auto name = unescaped(std::string_view(pair).substr(0, equalsSign));
        auto value = unescaped(std::string_view(pair).substr(equalsSign + 1));
        if (!name || !value || name->empty()) return std::nullopt;
        variables.insert_or_assign(std::move(*name), std::move(*value));
    }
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
    parts.emplace_back(text.substr(start));
    return parts;
}

bool ServerAnswer::has(std::string_view name) const {
    return variables_.contains(name);
}

const std::string& ServerAnswer::text(std::string_view name) const {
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
    return value && *value == expected;
}

int32_t ServerAnswer::toInt(std::string_view name) const {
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
    for (const auto& row : split(text(name), ROW_SEPARATOR))
        result.push_back(split(row, ITEM_SEPARATOR));
    return result;
}

}  // namespace game
