#pragma once
// Label factories for list rows and kit buttons: each call of a factory makes a new text field
// in one text format.
#include <functional>

#include "game/utils/theme/TextFormat.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class LabelHelper {
public:
    using LabelFactory = std::function<platform::core::Ref<platform::display::TextField>()>;

    // With `isEmbedFont` the text is drawn in the format's font as the game ships it; without,
    // in the phone's own font at the format's size, colour and weight.
    static LabelFactory setFormat(TextFormat textFormat, bool isEmbedFont = false);
};

}  // namespace game
