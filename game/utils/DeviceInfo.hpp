#pragma once
// The application's version number and id as its descriptor states them, each read once.
#include <functional>
#include <optional>
#include <string>

namespace game {

class DeviceInfo {
public:
    struct Descriptor {
        std::string version;
        std::string appId;
    };
    // Where the descriptor comes from; the entry point sets it before anything reads it.
    static void useDescriptor(std::function<Descriptor()> read);

    static const std::string& version();
    static const std::string& appId();

    static void reset();

private:
    static inline std::function<Descriptor()> read_;
    static inline std::optional<std::string> version_;
    static inline std::optional<std::string> appId_;
};

}  // namespace game
