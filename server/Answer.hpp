#pragma once
// An answer as the client reads it: URL-encoded variables, every value text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class Answer {
public:
    Answer& set(std::string_view name, std::string_view value);
    Answer& set(std::string_view name, int64_t value);
    // A numbered field: name followed directly by its decimal index (`staffId12`).
    Answer& set(std::string_view name, int index, std::string_view value);
    Answer& set(std::string_view name, int index, int64_t value);

    // The whole body, for example "success=1&randomKey=123".
    const std::string& body() const { return body_; }
    // Its `success` code, when it has one.
    std::optional<int64_t> code() const { return code_; }

private:
    std::string body_;
    std::optional<int64_t> code_;
};

}  // namespace server
