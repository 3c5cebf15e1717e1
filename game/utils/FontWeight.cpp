/*
 * Chooses between a registered bold family and the regular one drawn bold, asking the registry on
 * every call.
 */
#include "game/utils/FontWeight.hpp"

#include "game/app/AppSettings.hpp"
#include "platform/display/FontRegistry.hpp"

namespace game {

FontWeight FontWeight::bold() {
    const std::string heavy = boldFamilyOf(AppSettings::fontName);
    if (platform::display::FontRegistry::isRegistered(heavy)) return {heavy, false};
    return {AppSettings::fontName, true};
}

void FontWeight::embolden(platform::display::TextField& field) {
    const FontWeight weight = bold();
    // Both are set together, so a real bold face is not emboldened a second time.
    field.setFontName(weight.family);
    field.setBold(weight.drawnBold);
}

std::string FontWeight::boldFamilyOf(const std::string& family) {
    return family + "-bold";
}

}  // namespace game
