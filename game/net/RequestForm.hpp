#pragma once
// The name=value pairs of one request. Every value travels as text; setting a name again
// replaces its value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/UrlVariables.hpp"

namespace game {

class RequestForm {
public:
    using Field = platform::runtime::UrlVariables::Entry;

    RequestForm& setText(std::string_view name, std::string value);
    RequestForm& setInt(std::string_view name, int32_t value);
    // Amounts of money and the like: a whole amount is sent without a fraction.
    RequestForm& setReal(std::string_view name, double value);

    std::optional<std::string> value(std::string_view name) const;
    const std::vector<Field>& fields() const { return variables_.entries(); }
    const platform::runtime::UrlVariables& variables() const { return variables_; }

private:
    platform::runtime::UrlVariables variables_;
};

}  // namespace game
