#pragma once
// Reading JSON from outside (the settings file and the like) without exceptions: a broken text
// gives nothing, and a missing or mistyped field gives the caller's fallback.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::runtime {

class Json {
public:
    static std::optional<nlohmann::json> parse(std::string_view text);
    // Field readers of an object; numbers also read from a text of digits.
    static std::optional<std::string> text(const nlohmann::json& object, const std::string& key);
    static std::optional<int64_t> whole(const nlohmann::json& object, const std::string& key);
    static std::optional<double> real(const nlohmann::json& object, const std::string& key);
};

}  // namespace platform::runtime
