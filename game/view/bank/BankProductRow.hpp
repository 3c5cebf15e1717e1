#pragma once
// One product's row of the bank window: what the product offers at the player's level, and,
// while it runs or is over, a cover with the amount due, the countdown and the gauge. All its
// buttons lie on one spot; the state shows one of them.
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class BankProductRow : public platform::display::Sprite {
public:
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 270;

    // The row's lines, as the window writes them from the product's row.
    struct Lines {
        std::string name, amount, rate, term, payback, amountDue;
    };
    // What the row shows now.
    enum class Shown { Offer, Running, Over };

    // `productNum` 1 loan, 2 deposit, 3 investment names its pieces.
    BankProductRow(int32_t productNum, const Lines& lines);

    // The state's pieces, the countdown line and the gauge bar's width (78 when full); an
    // overdue loan hides its gauge.
    void show(Shown shown, const std::string& countdown, double gaugeWidth, bool gaugeShown);

    const int32_t productNum;
    platform::core::Ref<platform::display::Button> requestBtn;
    // The loan's.
    platform::core::Ref<platform::display::Button> repayBtn;
    // A deposit's or an investment's: finish now, and collect.
    platform::core::Ref<platform::display::Button> completeBtn, getBtn;
    platform::core::Ref<platform::display::TextField> productCurrentRemainTime;
    platform::core::Ref<platform::display::DisplayObject> productGageBackImg, productRedGage;

    const char* kind() const override { return "BankProductRow"; }

private:
    platform::core::Ref<platform::display::DisplayObject> picture(const std::string& name, double x,
                                                                  double y);
    platform::core::Ref<platform::display::TextField> line(const std::string& text, double y,
                                                           double size, uint32_t colour);
    platform::core::Ref<platform::display::TextField> line(const std::string& text, double y,
                                                           double size, uint32_t colour,
                                                           platform::display::Sprite& into);
    platform::core::Ref<platform::display::Button> button(const std::string& picture,
                                                          const std::string& name);

    platform::core::Ref<platform::display::Sprite> face_;
    platform::core::Ref<platform::display::DisplayObject> cover_;
    platform::core::Ref<platform::display::TextField> amountDue_;
    platform::core::Ref<platform::display::Sprite> gauge_;
};

}  // namespace game
