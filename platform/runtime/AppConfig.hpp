#pragma once
// What the app knows of itself and of the device it runs on. The desktop build says it is an
// Android phone unless told `--platform ios`; `--language xx` stands in for the device language.
#include <optional>
#include <string>
#include <vector>

namespace platform::runtime {

struct AppConfig {
    std::string applicationId = "org.tallowbrook.game";
    std::string version = "1.5.02";
    // A language code ("ko", "ja", "en", ...) in place of the system locale's; empty: the locale.
    std::string language;
    bool ios = false;
    int screenWidth = 640;
    int screenHeight = 1136;
    double dpi = 326;
    // False in tests and headless runs: links are only recorded, no browser starts.
    bool openUrlsOutside = true;

    // Takes "--language xx" and "--platform android|ios" out of `args`, leaving the rest.
    // The reason when a value is missing or not one of those.
    std::optional<std::string> takeArguments(std::vector<std::string>& args);
};

}  // namespace platform::runtime
