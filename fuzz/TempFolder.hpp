#pragma once
// A folder of the fuzz run's own, in memory where the system offers it: targets that touch
// files run far more inputs when the files never reach a disk.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace fuzz {

inline std::filesystem::path makeTempFolder(const char* name) {
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / (std::string(name) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) abort();
    return pattern;
}

}  // namespace fuzz
