#include "game/utils/theme/LabelHelper.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::TextField;

LabelHelper::LabelFactory LabelHelper::setFormat(TextFormat textFormat, bool isEmbedFont) {
    // An unnamed family draws in the first font the app has, which is the phone's own.
    std::string family = isEmbedFont ? textFormat.font : std::string();
    return [textFormat, family] {
        return makeRef<TextField>(0, 0, "", family, textFormat.size, textFormat.color,
                                  textFormat.bold);
    };
}

}  // namespace game
