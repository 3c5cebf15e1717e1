#pragma once
// A JSON object kept in one file. A file that does not hold an object is moved aside with a
// warning and read as empty, so one bad write never stops the app from starting.
#include <nlohmann/json.hpp>

#include <filesystem>

namespace platform::runtime {

class JsonFile {
public:
    // The object in `path`; an empty object when the file is missing or was unreadable.
    static nlohmann::json readObject(const std::filesystem::path& path);
};

}  // namespace platform::runtime
