/*
 * Picks the two options it knows out of a command line, checks their values and stores them in the
 * config. The other arguments go back to the caller in their old order. An error is returned as
 * text, so an empty result means success.
 */
#include "platform/runtime/AppConfig.hpp"

#include <algorithm>

namespace platform::runtime {

namespace {
// Two or three letters, as a locale names a language; anything else is not a language.
bool isLanguageCode(const std::string& code) {
    return (code.size() == 2 || code.size() == 3) &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}
}  // namespace

std::optional<std::string> AppConfig::takeArguments(std::vector<std::string>& args) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg != "--language" && arg != "--platform") {
            rest.push_back(arg);
            continue;
        }
        if (i + 1 >= args.size()) return arg + " needs a value";
        // The next argument is taken whatever it looks like: "--language --platform ios" reads
        // "--platform" as the language and fails the letter check.
        std::string value = args[++i];
        std::transform(value.begin(), value.end(), value.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (arg == "--language") {
            if (!isLanguageCode(value)) return "--language takes a language code such as ko or ja";
            language = value;
        } else if (value == "ios" || value == "android") {
            ios = value == "ios";
        } else {
            return "--platform takes android or ios";
        }
    }
    // On an error args keeps all its entries, though an earlier good option has already changed
    // the config.
    args = std::move(rest);
    return std::nullopt;
}

}  // namespace platform::runtime
