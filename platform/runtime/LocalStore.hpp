#pragma once
// A named store of typed values on the device (text, whole and real numbers, true/false and
// lists of these), one JSON file per store. Changes live in memory until `flush`.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform::runtime {

class LocalStore {
public:
    // Opens (or starts) the store `name` in `folder`; the default folder is DataFolder::get().
    // A name may hold letters, digits, '_', '-' and '.', and must not start with '.'.
    explicit LocalStore(std::string name);
    LocalStore(std::string name, std::filesystem::path folder);
    // Unflushed changes are written when the store closes, as a phone does when the app ends.
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    bool has(const std::string& key) const;
    // Reads give the empty value of their type for an unset key: no text, 0, not-a-number,
    // false, no list. Numbers read loosely: a text of digits reads as its number.
    std::optional<std::string> text(const std::string& key) const;
    int64_t whole(const std::string& key) const;
    double real(const std::string& key) const;
    bool flag(const std::string& key) const;
    std::optional<nlohmann::json> list(const std::string& key) const;
    // The stored value as it is, or null when unset.
    const nlohmann::json& value(const std::string& key) const;

    void setText(const std::string& key, std::string value);
    void setWhole(const std::string& key, int64_t value);
    // Not-a-number and the infinities unset the key, so they read back the same after a restart.
    void setReal(const std::string& key, double value);
    void setFlag(const std::string& key, bool value);
    // `items` must be a JSON array.
    void setList(const std::string& key, nlohmann::json items);
    void remove(const std::string& key);

    // Writes the store to its file; false (with a warning) when the device refused it.
    bool flush();
    // Removes every key, in memory and on the device. The store stays open.
    void clear();

    const std::filesystem::path& file() const { return file_; }

private:
    void set(const std::string& key, nlohmann::json value);

    std::filesystem::path file_;
    nlohmann::json data_ = nlohmann::json::object();
    bool dirty_ = false;
};

}  // namespace platform::runtime
