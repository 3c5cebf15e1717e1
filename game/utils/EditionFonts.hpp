#pragma once
// The faces each edition draws its texts with, from a fixed table (file names in the "fonts"
// folder, never built from saved text): its text face, registered under the edition's family
// ("ko", "ja"), the bold of that face, and the number face that both editions register at start.
#include <string>

namespace platform::runtime {
class AssetManager;
}

namespace game {

struct EditionFonts {
    // The number face: its family is also its file's name.
    static constexpr const char* NUMBER_FAMILY = "NanumBarunGothic";

    const char* regular;
    const char* bold;

    // The faces of `language`'s edition; the Korean ones for anything but "ja".
    static const EditionFonts& of(const std::string& language);
    // Registers the edition's regular and bold faces under `family` and its bold family; false
    // when the regular face cannot be registered.
    static bool registerEdition(const platform::runtime::AssetManager& assets,
                                const std::string& language, const std::string& family);
};

}  // namespace game
