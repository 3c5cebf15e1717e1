#pragma once
// Whole-file reads and crash-safe replacement: a save is either the old one or the new one,
// never half of each.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::runtime {

class AtomicFile {
public:
    // The file's bytes, or nothing when it does not exist or cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& path);
    // Writes a temp file beside `path` with `mode`, syncs it, renames it over `path` and syncs
    // the folder. Creates the folder when missing. False (with a warning) when any step fails.
    static bool replace(const std::filesystem::path& path, std::string_view bytes, mode_t mode);
    // Renames an unreadable file to a free "<name>.corrupt-N" beside it; returns the new path.
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path);
};

}  // namespace platform::runtime
