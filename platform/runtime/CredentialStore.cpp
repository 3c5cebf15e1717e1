/*
 * Keeps named secrets as one JSON object, both in memory and in a file. The constructor reads the
 * file, get answers from memory, and each change builds a complete new object that replaceWith
 * writes out before memory takes it over.
 */
#include "platform/runtime/CredentialStore.hpp"

#include <SDL2/SDL_log.h>

#include "platform/runtime/AtomicFile.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "platform/runtime/JsonFile.hpp"

namespace platform::runtime {

namespace {
// Read and write for the owner, nothing for group or others.
constexpr mode_t kOwnerOnly = 0600;
}

CredentialStore::CredentialStore() : CredentialStore(DataFolder::get()) {}

CredentialStore::CredentialStore(std::filesystem::path folder)
    // A leading dot: no local store can be given this file's name.
    : file_(std::move(folder) / ".credentials.json"), secrets_(JsonFile::readObject(file_)) {}

std::optional<std::string> CredentialStore::get(const std::string& name) const {
    auto it = secrets_.find(name);
    // An entry of another type, as a file edited by hand may hold, counts as absent.
    if (it == secrets_.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool CredentialStore::set(const std::string& name, const std::string& secret) {
    nlohmann::json next = secrets_;
    next[name] = secret;
    return replaceWith(std::move(next));
}

bool CredentialStore::remove(const std::string& name) {
    // A name that is not there counts as removed, without a write.
    if (!secrets_.contains(name)) return true;
    nlohmann::json next = secrets_;
    next.erase(name);
    return replaceWith(std::move(next));
}

bool CredentialStore::clear() {
    return replaceWith(nlohmann::json::object());
}

// Memory follows the file: a secret the device refused is not kept as if it were stored.
bool CredentialStore::replaceWith(nlohmann::json next) {
    std::string bytes;
    // dump throws on invalid UTF-8, before the file or secrets_ has changed.
    try {
        bytes = next.dump();
    } catch (const nlohmann::json::type_error&) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "credential not stored: not UTF-8 text");
        return false;
    }
    if (!AtomicFile::replace(file_, bytes, kOwnerOnly)) return false;
    secrets_ = std::move(next);
    return true;
}

}  // namespace platform::runtime
