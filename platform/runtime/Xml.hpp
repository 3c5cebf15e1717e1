#pragma once
// Reading XML (the edition tables and the like) over pugixml: a broken text gives a message
// instead of an exception, and child values read with the caller's fallback.
#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::runtime {

class Xml {
public:
    // Loads `text` into `document`; the parser's complaint with its offset when it fails.
    static std::optional<std::string> load(pugi::xml_document& document, std::string_view text);
    // The text of the first child element `name` of `node`; nothing when there is none.
    static std::optional<std::string> childText(const pugi::xml_node& node, const char* name);
    static int32_t childWhole(const pugi::xml_node& node, const char* name, int32_t fallback = 0);
    static double childReal(const pugi::xml_node& node, const char* name, double fallback = 0);
};

}  // namespace platform::runtime
