/*
 * Gathers a request's variables as text: the integer and real setters format their number and pass
 * it to the text setter, the one place that writes, which returns the form for chaining.
 */
#include "game/net/RequestForm.hpp"

#include "game/net/LooseNumber.hpp"

namespace game {

RequestForm& RequestForm::setText(std::string_view name, std::string value) {
    variables_.set(std::string(name), std::move(value));
    return *this;
}

RequestForm& RequestForm::setInt(std::string_view name, int32_t value) {
    return setText(name, std::to_string(value));
}

RequestForm& RequestForm::setReal(std::string_view name, double value) {
    return setText(name, LooseNumber::format(value));
}

std::optional<std::string> RequestForm::value(std::string_view name) const {
    return variables_.get(std::string(name));
}

}  // namespace game
