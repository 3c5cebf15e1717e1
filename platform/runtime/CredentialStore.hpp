#pragma once
// The app's secrets (the account password), kept apart from the plain local store in a file
// only this user can read. Values are never logged; warnings name the file only.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace platform::runtime {

class CredentialStore {
public:
    // The secrets file of this app in `folder` (default DataFolder::get()).
    CredentialStore();
    explicit CredentialStore(std::filesystem::path folder);

    std::optional<std::string> get(const std::string& name) const;
    // Each change is written at once; false when the device refused it.
    bool set(const std::string& name, const std::string& secret);
    bool remove(const std::string& name);
    bool clear();

    const std::filesystem::path& file() const { return file_; }

private:
    bool replaceWith(nlohmann::json next);

    std::filesystem::path file_;
    nlohmann::json secrets_ = nlohmann::json::object();
};

}  // namespace platform::runtime
