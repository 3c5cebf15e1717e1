/*
 * Finds a bundle's file by its exact path, taking the first match.
 */
#include "tools/embed/Embedded.hpp"

namespace tb::embedded {

std::optional<std::string_view> find(Bundle bundle, std::string_view path) {
    for (const File& f : bundle)
        if (f.path == path) return f.bytes;
    return std::nullopt;
}

}  // namespace tb::embedded
