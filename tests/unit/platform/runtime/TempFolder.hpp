/*
 * Creates a uniquely named folder and deletes it with its contents on destruction.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <string>

class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tb-runtime-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs a modifiable string.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // With an error code, a failed removal does not throw from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
