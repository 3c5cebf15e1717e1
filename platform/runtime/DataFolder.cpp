/*
 * Keeps one process-wide folder path, where an empty path means none is chosen yet. `get` then
 * asks SDL and remembers the answer until `set` or `reset` changes it.
 */
#include "platform/runtime/DataFolder.hpp"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

namespace platform::runtime {

namespace {

std::filesystem::path& chosen() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path userFolder() {
    char* pref = SDL_GetPrefPath("", "tallowbrook");
    if (pref == nullptr) return std::filesystem::current_path() / "tallowbrook-data";
    std::filesystem::path folder(pref);
    // SDL allocated the text, so it is freed once the path holds a copy.
    SDL_free(pref);
    return folder;
}

}  // namespace

std::filesystem::path DataFolder::get() {
    if (chosen().empty()) chosen() = userFolder();
    return chosen();
}

void DataFolder::set(std::filesystem::path folder) {
    chosen() = std::move(folder);
}

void DataFolder::reset() {
    chosen().clear();
}

}  // namespace platform::runtime
