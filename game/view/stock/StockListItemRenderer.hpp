#pragma once
// Draws one row of the share market's lists in five columns: company name, price, change,
// shares held and price paid. A company name that links to its detail and a holding's share
// count are tappable through two invisible buttons; a tap reports by a bubbling event, never
// while the owning list scrolls. Rows are recycled, so every fill sets every text, colour and
// button anew.
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ListItemRenderer.hpp"

namespace game {

class StockListItemRenderer : public platform::ui::ListItemRenderer {
public:
    static constexpr double ROW_WIDTH = 640;
    static constexpr double ROW_HEIGHT = 90;
    static constexpr uint32_t LINK_COLOR = 0x00CCFF;
    static constexpr uint32_t PLAIN_COLOR = 0xFFFFFF;
    static constexpr uint32_t STOPPED_COLOR = 0x777777;
    // Bright on the market's black ground.
    static constexpr uint32_t RISE_COLOR = 0xFF0000;
    static constexpr uint32_t FALL_COLOR = 0x5A9BFF;

    StockListItemRenderer();
    ~StockListItemRenderer() override;

    // 1 normally, -1 while the owning list scrolls.
    int touchPointID() const { return touchPointID_; }

    const platform::display::TextField& nameText() const { return *texts_[0]; }
    const platform::display::TextField& priceText() const { return *texts_[1]; }
    const platform::display::TextField& changeText() const { return *texts_[2]; }
    const platform::display::TextField& amountText() const { return *texts_[3]; }
    const platform::display::TextField& boughtPriceText() const { return *texts_[4]; }
    bool isNameUnderlined() const { return nameLine_->visible(); }
    bool isAmountUnderlined() const { return amountLine_->visible(); }
    // The buttons while the row offers them; none otherwise.
    platform::display::Button* nameButton() const;
    platform::display::Button* sellButton() const;

    const char* kind() const override { return "StockListItemRenderer"; }

protected:
    void commitData() override;

private:
    void followOwner();
    void onButton(platform::display::Event& event);
    void underline(platform::core::Ref<platform::display::Quad>& line,
                   const platform::display::TextField& text, bool on);

    platform::core::Ref<platform::display::TextField> texts_[5];
    platform::core::Ref<platform::display::Quad> nameLine_, amountLine_;
    platform::core::Ref<platform::display::Button> nameBtn_, sellBtn_;
    int touchPointID_ = 1;
    // The list whose scrolling this row follows, and its two listeners there.
    platform::core::Weak<platform::display::Sprite> followed_;
    platform::display::ListenerId scrollStartId_ = 0, scrollCompleteId_ = 0;
};

}  // namespace game
