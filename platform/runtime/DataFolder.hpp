#pragma once
// Where this app keeps its files on the device. Tests and the Harness point it at a temporary
// folder before anything opens a store.
#include <filesystem>

namespace platform::runtime {

class DataFolder {
public:
    // The folder set last, else the user's data folder for this app (created on first use).
    static std::filesystem::path get();
    static void set(std::filesystem::path folder);
    // Back to the user's data folder.
    static void reset();
};

}  // namespace platform::runtime
