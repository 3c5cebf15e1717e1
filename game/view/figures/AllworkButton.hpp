#pragma once
// The work-all button of a big tower: a tap unfolds a choice of project slot 1 or slot 2 above
// it, a second tap folds it again; choosing a slot folds it and sends "change" with 1 or 2.
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

class AllworkButton : public platform::display::Sprite {
public:
    static constexpr double UNFOLD_SECONDS = 0.2;
    static constexpr double SLOT1_Y = -180;
    static constexpr double SLOT2_Y = -90;

    AllworkButton();

    bool expand() const { return _isExpand; }
    void expand(bool value);

    const char* kind() const override { return "AllworkButton"; }

    platform::core::Ref<platform::display::Button> allWorkBtn1, allWorkBtn2, allWorkBtn;

private:
    void choose(int32_t slot);

    bool _isExpand = false;
};

}  // namespace game
