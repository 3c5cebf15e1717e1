#pragma once
// A folder of the fuzz run's own, in memory where the system offers it: targets that touch
// files run far more inputs when the files never reach a disk.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

// Removed when the run ends; a crash leaves it for a look at what the input did.
inline std::filesystem::path makeTempFolder(const char* name) {
    static std::filesystem::path folder;
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / (std::string(name) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) abort();
    folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return folder;
}

}  // namespace fuzz
