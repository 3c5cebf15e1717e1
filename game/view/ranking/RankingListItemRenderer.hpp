#pragma once
// Draws one company of a ranking list: its place as a number picture, its company-size icon,
// its name and its price (or the shares held, on the popular tab). A row only shows: a touch
// on it does nothing. Rows are recycled, so every fill sets every picture and text anew.
#include "game/utils/Ink.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ListItemRenderer.hpp"

namespace game {

class RankingListItemRenderer : public platform::ui::ListItemRenderer {
public:
    static constexpr double ROW_WIDTH = 640;
    static constexpr double ROW_HEIGHT = 100;
    static constexpr uint32_t PRICE_COLOR = Ink::GREEN;

    RankingListItemRenderer();

    const platform::display::Image& placePicture() const { return *place_; }
    const platform::display::Image& iconPicture() const { return *icon_; }
    const platform::display::TextField& nameText() const { return *name_; }
    const platform::display::TextField& priceText() const { return *price_; }

    const char* kind() const override { return "RankingListItemRenderer"; }

protected:
    void commitData() override;

private:
    platform::core::Ref<platform::display::Image> place_, icon_;
    platform::core::Ref<platform::display::TextField> name_, price_;
};

}  // namespace game
