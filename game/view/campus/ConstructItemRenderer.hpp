#pragma once
// Draws one catalogue row: the building's picture, required level and construction time on the
// left; its name, description, price in effect and the construct button on the right. The
// button bubbles "triggered" with the row's item.
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ListItemRenderer.hpp"
#include "platform/ui/SkinnedButton.hpp"

namespace game {

class ConstructItemRenderer : public platform::ui::ListItemRenderer {
public:
    static constexpr double ROW_WIDTH = 640;
    static constexpr double ROW_HEIGHT = 360;
    static constexpr double PICTURE_SCALE = 5;
    static constexpr double BUTTON_WIDTH = 380;

    ConstructItemRenderer();
    const char* kind() const override { return "ConstructItemRenderer"; }

    platform::ui::SkinnedButton* constructButton() const { return button_.get(); }

protected:
    void commitData() override;

private:
    // Made for the first item shown; the same picture then takes every other item's.
    void placeArt(platform::core::Ref<platform::display::Image>& art, const std::string& name,
                  int index);

    platform::core::Ref<platform::display::Image> background_, picture_, priceIcon_;
    // The price: its word, the kind's icon after it and the amount after the icon.
    platform::core::Ref<platform::display::TextField> name_, description_, price_, amount_, level_,
        time_;
    platform::core::Ref<platform::ui::SkinnedButton> button_;
    double iconX_ = 0;
};

}  // namespace game
