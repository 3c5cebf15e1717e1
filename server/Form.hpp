#pragma once
// The fields of one request, as the client posted them. Absent and empty read alike.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class Form {
public:
    // The address the request came from, as the HTTP layer saw it; never the client's word.
    static constexpr std::string_view kSource = "request source";

    Form() = default;
    explicit Form(std::map<std::string, std::string, std::less<>> fields)
        : fields_(std::move(fields)) {}

    void set(std::string name, std::string value) { fields_[std::move(name)] = std::move(value); }

    // The text of a field, empty when it was not sent.
    std::string text(std::string_view name) const;
    // A field read as a whole decimal number; nothing when it is absent or not a number.
    std::optional<int64_t> integer(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace server
