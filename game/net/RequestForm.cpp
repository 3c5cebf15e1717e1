#include "game/net/RequestForm.hpp"

#include <algorithm>

#include "game/net/LooseNumber.hpp"

namespace game {

RequestForm& RequestForm::setText(std::string_view name, std::string value) {
    const auto found = std::find_if(fields_.begin(), fields_.end(),
                                    [&](const Field& field) { return field.first == name; });
    if (found != fields_.end())
        found->second = std::move(value);
    else
        fields_.emplace_back(std::string(name), std::move(value));
    return *this;
}

RequestForm& RequestForm::setInt(std::string_view name, int32_t value) {
    return setText(name, std::to_string(value));
}

RequestForm& RequestForm::setReal(std::string_view name, double value) {
    return setText(name, LooseNumber::format(value));
}

std::optional<std::string> RequestForm::value(std::string_view name) const {
    for (const auto& [fieldName, fieldValue] : fields_)
        if (fieldName == name) return fieldValue;
    return std::nullopt;
}

}  // namespace game
