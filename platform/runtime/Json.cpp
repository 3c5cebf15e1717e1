/*
 * Parses text and reads single fields, reporting a miss as nullopt. The three readers look the key
 * up through `field`, then choose by the JSON type they find and leave the rules for numbers in
 * text to NumberText.
 */
#include "platform/runtime/Json.hpp"

#include "platform/runtime/NumberText.hpp"

namespace platform::runtime {

namespace {
// The pointer leads into `object`, so it is good only while that value lives unchanged.
const nlohmann::json* field(const nlohmann::json& object, const std::string& key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
}  // namespace

std::optional<nlohmann::json> Json::parse(std::string_view text) {
    // With exceptions turned off, a broken text comes back as a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

std::optional<std::string> Json::text(const nlohmann::json& object, const std::string& key) {
    const nlohmann::json* v = field(object, key);
    if (v == nullptr || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<int64_t> Json::whole(const nlohmann::json& object, const std::string& key) {
    const nlohmann::json* v = field(object, key);
    if (v == nullptr) return std::nullopt;
    if (v->is_number_integer()) return v->get<int64_t>();
    // A real loses its fraction, so 3.9 gives 3, while the text "3.9" gives nothing.
    if (v->is_number_float()) return NumberText::truncate(v->get<double>());
    if (v->is_string()) return NumberText::whole(v->get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<double> Json::real(const nlohmann::json& object, const std::string& key) {
    const nlohmann::json* v = field(object, key);
    if (v == nullptr) return std::nullopt;
    if (v->is_number()) return v->get<double>();
    if (v->is_string()) return NumberText::real(v->get_ref<const std::string&>());
    return std::nullopt;
}

}  // namespace platform::runtime
