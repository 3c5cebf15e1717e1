/*
 * Picks an edition's pair of faces by language and registers them under the family names that
 * FontWeight later looks up.
 */
#include "game/utils/EditionFonts.hpp"

#include "game/utils/FontWeight.hpp"
#include "platform/runtime/AssetManager.hpp"

namespace game {

namespace {

// The Japanese faces are collections whose first face is the Japanese one.
constexpr EditionFonts kKorean{"NanumBarunGothic", "NanumBarunGothicBold"};
constexpr EditionFonts kJapanese{"NotoSansCJK-Regular", "NotoSansCJK-Bold"};

}  // namespace

const EditionFonts& EditionFonts::of(const std::string& language) {
    return language == "ja" ? kJapanese : kKorean;
}

bool EditionFonts::registerEdition(const platform::runtime::AssetManager& assets,
                                   const std::string& language, const std::string& family) {
    const EditionFonts& faces = of(language);
    if (!assets.registerFont(family, faces.regular)) return false;
    // The bold result is not checked: without that face, FontWeight::bold falls back to the
    // regular one drawn bold, so only the regular face decides success.
    assets.registerFont(FontWeight::boldFamilyOf(family), faces.bold);
    return true;
}

}  // namespace game
