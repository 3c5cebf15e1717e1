/*
 * Wraps pugixml so that failure comes back as a value. load returns nothing on success and the
 * parser's message otherwise, so a filled result means the text was broken. The two number readers
 * build on childText and give the fallback both for a missing child and for text that is not a
 * number.
 */
#include "platform/runtime/Xml.hpp"

#include <cstdint>

#include "platform/runtime/NumberText.hpp"

namespace platform::runtime {

std::optional<std::string> Xml::load(pugi::xml_document& document, std::string_view text) {
    pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (result) return std::nullopt;
    return std::string(result.description()) + " at offset " + std::to_string(result.offset);
}

std::optional<std::string> Xml::childText(const pugi::xml_node& node, const char* name) {
    pugi::xml_node child = node.child(name);
    if (!child) return std::nullopt;
    // A child that exists without text gives an empty string, not nothing.
    return std::string(child.text().get());
}

int32_t Xml::childWhole(const pugi::xml_node& node, const char* name, int32_t fallback) {
    std::optional<std::string> text = childText(node, name);
    if (!text) return fallback;
    std::optional<int64_t> n = NumberText::whole(*text);
    // Checked in 64 bits before the cast: a parsed 3,000,000,000 is above 2,147,483,647, so the
    // fallback is returned instead of a wrapped number.
    bool fits = n && *n >= INT32_MIN && *n <= INT32_MAX;
    return fits ? static_cast<int32_t>(*n) : fallback;
}

double Xml::childReal(const pugi::xml_node& node, const char* name, double fallback) {
    std::optional<std::string> text = childText(node, name);
    if (!text) return fallback;
    return NumberText::real(*text).value_or(fallback);
}

}  // namespace platform::runtime
