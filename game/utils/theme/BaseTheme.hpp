#pragma once
// The shared look of the game's kit-made buttons: three stretchable skins and two label
// styles. A skin is made from its picture on first use and kept for the rest of the run.
#include "platform/core/Ref.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Texture.hpp"
#include "platform/ui/SlicedImage.hpp"

namespace game {

class BaseTheme {
public:
    // A left end and a right end that keep their shape around a middle band that stretches,
    // so a button's width follows its label.
    struct ButtonSkin {
        static constexpr double LEFT_END = 14;
        static constexpr double MIDDLE_BAND = 16;

        platform::core::Ref<platform::display::Texture> picture;
        // A new picture of the skin for one button.
        platform::core::Ref<platform::ui::SlicedImage> make() const;
    };

    static const ButtonSkin& defaultButtonTexture();
    // The declining button.
    static const ButtonSkin& disableButtonTexture();
    // The confirming button.
    static const ButtonSkin& confirmButtonTexture();

    // A new label for each button that asks: the edition's font, bold, 26 white or 24 black.
    static platform::core::Ref<platform::display::TextField> createDefaultLightLabelFactory();
    static platform::core::Ref<platform::display::TextField> createDefaultDarkLabelFactory();

    // Forgets the skins (for tests, whose asset stores come and go).
    static void reset();
};

}  // namespace game
