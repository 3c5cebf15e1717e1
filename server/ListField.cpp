/*
 * Puts the separator between neighbours only, so 3, 5 and 8 with a comma give 3,5,8, one item
 * stands alone and an empty list gives an empty string.
 */
#include "server/ListField.hpp"

#include "platform/runtime/UrlVariables.hpp"

namespace server {

std::string ListField::join(const std::vector<int64_t>& items, char separator) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += separator;
        out += std::to_string(items[i]);
    }
    return out;
}

std::string ListField::joinTexts(const std::vector<std::string>& items, char separator) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += separator;
        out += platform::runtime::UrlVariables::escape(items[i]);
    }
    return out;
}

}  // namespace server
