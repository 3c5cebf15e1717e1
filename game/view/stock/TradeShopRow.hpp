#pragma once
// One event staff member of the trade shop: his picture, the title line with the money that
// comes with him, his grade, the description with his chip price, the player's takes and the
// stock left, and the exchange button or, once the player's limit is reached, its greyed twin.
#include <cstdint>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class TradeShopRow : public platform::display::Sprite {
public:
    static constexpr double WIDTH = 640;
    static constexpr double HEIGHT = 270;

    // The shop's numbers for the row, as the server answered them.
    struct Counts {
        int64_t takes = 0;
        std::string left, total;
    };

    // Row 0 to 3 of the shop's offers, in the edition's own texts.
    TradeShopRow(int32_t row, const Counts& counts, bool japanese);

    const int32_t row;
    platform::core::Ref<platform::display::Button> exchangeBtn;
    platform::core::Ref<platform::display::DisplayObject> exchangeDefaultBtn;
    platform::core::Ref<platform::display::TextField> titleText, descriptionText;

    const char* kind() const override { return "TradeShopRow"; }
};

}  // namespace game
