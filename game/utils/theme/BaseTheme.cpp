/*
 * Supplies the button skins and label styles that kit buttons share. Skins live in one static map
 * under their picture's name and are filled in on first request, while labels are made anew at
 * each call.
 */
#include "game/utils/theme/BaseTheme.hpp"

#include <map>
#include <string>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/theme/LabelHelper.hpp"

namespace game {

using platform::core::Ref;
using platform::display::TextField;

namespace {

std::map<std::string, BaseTheme::ButtonSkin>& skins() {
    static std::map<std::string, BaseTheme::ButtonSkin> made;
    return made;
}

const BaseTheme::ButtonSkin& skinOf(const std::string& picture) {
    // Adding to a map does not move its other entries, so references handed out earlier stay valid
    // until reset() clears it.
    auto& made = skins();
    auto it = made.find(picture);
    if (it == made.end()) {
        // Without an asset store the placeholder is what gets kept, and it stays under this name
        // until reset().
        Ref<platform::display::Texture> texture = Root::assets
                                                      ? Root::assets->getTexture(picture)
                                                      : platform::display::Texture::placeholder();
        it = made.emplace(picture, BaseTheme::ButtonSkin{texture}).first;
    }
    return it->second;
}

}  // namespace

Ref<platform::ui::SlicedImage> BaseTheme::ButtonSkin::make() const {
    return platform::ui::SlicedImage::threeSlice(picture, LEFT_END, MIDDLE_BAND);
}

const BaseTheme::ButtonSkin& BaseTheme::defaultButtonTexture() {
    return skinOf("btnBuild_s");
}

const BaseTheme::ButtonSkin& BaseTheme::disableButtonTexture() {
    return skinOf("btnBuild_n");
}

const BaseTheme::ButtonSkin& BaseTheme::confirmButtonTexture() {
    return skinOf("btnGreenL");
}

Ref<TextField> BaseTheme::createDefaultLightLabelFactory() {
    // setFormat returns a factory, and the trailing call runs it once for one label.
    return LabelHelper::setFormat({AppSettings::fontName, 26, 0xFFFFFF, true}, true)();
}

Ref<TextField> BaseTheme::createDefaultDarkLabelFactory() {
    return LabelHelper::setFormat({AppSettings::fontName, 24, 0x000000, true}, true)();
}

void BaseTheme::reset() {
    skins().clear();
}

}  // namespace game
