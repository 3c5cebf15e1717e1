#pragma once
// The name=value pairs of one request. Every value travels as text; setting a name again
// replaces its value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class RequestForm {
public:
    using Field = std::pair<std::string, std::string>;

    RequestForm& setText(std::string_view name, std::string value);
    RequestForm& setInt(std::string_view name, int32_t value);
    // Amounts of money and the like: a whole amount is sent without a fraction.
    RequestForm& setReal(std::string_view name, double value);

    std::optional<std::string> value(std::string_view name) const;
    const std::vector<Field>& fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

}  // namespace game
