/*
 * Loads a file as a JSON object and falls back to an empty one, setting aside a file whose content
 * is something else.
 */
#include "platform/runtime/JsonFile.hpp"

#include <SDL2/SDL_log.h>

#include "platform/runtime/AtomicFile.hpp"

namespace platform::runtime {

nlohmann::json JsonFile::readObject(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return nlohmann::json::object();
    // Starting as discarded lets a failed read and a failed parse end in the same `is_object` test
    // below.
    nlohmann::json parsed(nlohmann::json::value_t::discarded);
    if (std::optional<std::string> bytes = AtomicFile::read(path)) {
        parsed = nlohmann::json::parse(*bytes, nullptr, false);
    }
    // Valid JSON of another type, such as `[1]`, is moved aside too.
    if (parsed.is_object()) return parsed;
    // Keep the broken file for whoever wants to look at it.
    std::optional<std::filesystem::path> aside = AtomicFile::moveAside(path);
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s is unreadable; moved to %s", path.c_str(),
                aside ? aside->c_str() : "(nowhere)");
    return nlohmann::json::object();
}

}  // namespace platform::runtime
