// The settings file the title screen fetches before sign-in: any text must read as a file, a
// notice or no file, with the fields the screen takes from it.
#include <cstdint>
#include <string_view>

#include "platform/runtime/Json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using platform::runtime::Json;
    const auto settings = Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!settings) return 0;
    Json::whole(*settings, "code");
    Json::real(*settings, "code");
    Json::text(*settings, "msg");
    // The screen reads the code as a whole number; an integer must read as itself.
    if (settings->is_object() && settings->contains("code") &&
        settings->at("code").is_number_integer() &&
        Json::whole(*settings, "code") != settings->at("code").get<int64_t>())
        __builtin_trap();
    return 0;
}
