/*
 * Keeps a store as one JSON object in memory, loaded by the constructor and written back whole by
 * `flush`. The typed readers go through `value` and convert what they find, while the typed
 * setters go through `set`, which marks the store dirty. That mark decides whether the destructor
 * still has to write.
 */
#include "platform/runtime/LocalStore.hpp"

#include <SDL2/SDL_log.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/runtime/AtomicFile.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "platform/runtime/JsonFile.hpp"
#include "platform/runtime/NumberText.hpp"

namespace platform::runtime {

namespace {

// The name becomes a file name: nothing in it may climb out of the folder.
void checkName(const std::string& name) {
    // A dot inside the name is fine, so "save.v2" becomes save.v2.json; path separators are not
    // among the allowed characters.
    bool ok = !name.empty() && name.size() <= 64 && name.front() != '.';
    for (char c : name) {
        bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == '.';
        ok = ok && allowed;
    }
    if (!ok) throw std::invalid_argument("bad local store name \"" + name + "\"");
}

// One shared null that outlives every call, so `value` can return a reference for an unset key
// too.
const nlohmann::json& unset() {
    static const nlohmann::json null;
    return null;
}

}  // namespace

// The default folder is looked up once, here; a later DataFolder::set does not move a store that
// is already open.
LocalStore::LocalStore(std::string name) : LocalStore(name, DataFolder::get()) {}

LocalStore::LocalStore(std::string name, std::filesystem::path folder) {
    checkName(name);
    file_ = std::move(folder) / (name + ".json");
    data_ = JsonFile::readObject(file_);
}

LocalStore::~LocalStore() {
    if (dirty_) flush();
}

bool LocalStore::has(const std::string& key) const {
    return data_.contains(key);
}

// The reference leads into the store's own data, so do not hold it across a change to that key or
// a `clear`.
const nlohmann::json& LocalStore::value(const std::string& key) const {
    auto it = data_.find(key);
    return it == data_.end() ? unset() : *it;
}

std::optional<std::string> LocalStore::text(const std::string& key) const {
    const nlohmann::json& v = value(key);
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

int64_t LocalStore::whole(const std::string& key) const {
    const nlohmann::json& v = value(key);
    if (v.is_number_integer()) return v.get<int64_t>();
    // The real 2.7 reads as 2, but the text "2.7" reads as 0, because whole-number text must match
    // to its last character. Reals too large for `truncate` also give 0.
    if (v.is_number_float()) return NumberText::truncate(v.get<double>()).value_or(0);
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_string()) return NumberText::whole(v.get_ref<const std::string&>()).value_or(0);
    return 0;
}

double LocalStore::real(const std::string& key) const {
    const nlohmann::json& v = value(key);
    if (v.is_number()) return v.get<double>();
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_string()) {
        return NumberText::real(v.get_ref<const std::string&>())
            .value_or(std::numeric_limits<double>::quiet_NaN());
    }
    return std::numeric_limits<double>::quiet_NaN();
}

bool LocalStore::flag(const std::string& key) const {
    const nlohmann::json& v = value(key);
    // Only a stored true counts; the number 1 reads as false here, although `whole` reads true as
    // 1.
    return v.is_boolean() && v.get<bool>();
}

std::optional<nlohmann::json> LocalStore::list(const std::string& key) const {
    const nlohmann::json& v = value(key);
    if (!v.is_array()) return std::nullopt;
    return v;
}

void LocalStore::set(const std::string& key, nlohmann::json value) {
    // Inserts or overwrites. This needs `data_` to be an object, which both the constructor and
    // `clear` ensure.
    data_[key] = std::move(value);
    dirty_ = true;
}

void LocalStore::setText(const std::string& key, std::string value) {
    set(key, std::move(value));
}

void LocalStore::setWhole(const std::string& key, int64_t value) {
    set(key, value);
}

void LocalStore::setReal(const std::string& key, double value) {
    if (std::isfinite(value)) {
        set(key, value);
    } else {
        // JSON cannot write these values, and an unset key already reads as not-a-number through
        // `real`.
        remove(key);
    }
}

void LocalStore::setFlag(const std::string& key, bool value) {
    set(key, value);
}

void LocalStore::setList(const std::string& key, nlohmann::json items) {
    if (!items.is_array())
        throw std::invalid_argument("local store list \"" + key + "\" is not a list");
    set(key, std::move(items));
}

void LocalStore::remove(const std::string& key) {
    // Removing an absent key changes nothing, so it causes no write.
    if (data_.erase(key) > 0) dirty_ = true;
}

bool LocalStore::flush() {
    // A text that is not UTF-8 is written with replacement marks rather than failing the save.
    std::string bytes = data_.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    // After a failure the store stays dirty, so a later `flush` or the destructor tries again.
    if (!AtomicFile::replace(file_, bytes, 0644)) return false;
    dirty_ = false;
    return true;
}

void LocalStore::clear() {
    data_ = nlohmann::json::object();
    // With nothing left to save, the destructor will not bring the file back unless a key is set
    // again.
    dirty_ = false;
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    if (ec) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot remove local store %s: %s", file_.c_str(),
                    ec.message().c_str());
    }
}

}  // namespace platform::runtime
