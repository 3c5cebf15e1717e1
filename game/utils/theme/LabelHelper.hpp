#pragma once
// Label factories for list rows and kit buttons: each call of a factory makes a new text field
// in one text format.
#include "game/utils/theme/TextFormat.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/Skins.hpp"

namespace game {

class LabelHelper {
public:
    using LabelFactory = platform::ui::LabelFactory;

    // With `isEmbedFont` the text is drawn in the format's font as the game ships it; without,
    // in the phone's own font at the format's size, colour and weight.
    static LabelFactory setFormat(TextFormat textFormat, bool isEmbedFont = false);
};

}  // namespace game
