/*
 * Shows a main button that slides two slot buttons out from beneath itself and back. Taps on the
 * main button toggle expand(bool), which animates both slots; a tap on a slot goes through
 * choose(), which folds the pair and reports the number. The buttons' own triggered events are
 * stopped here, so ancestors hear of a choice only through the change event.
 */
#include "game/view/figures/AllworkButton.hpp"

#include "game/Root.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Button;
using platform::display::Event;

namespace {

platform::core::Ref<Button> button(const char* name) {
    auto b = makeRef<Button>(Root::texture(name));
    b->setName(name);
    return b;
}

}  // namespace

AllworkButton::AllworkButton() {
    setName("allWorkBtn");
    allWorkBtn1 = button("btn_work_all_0");
    allWorkBtn2 = button("btn_work_all_1");
    allWorkBtn = button("btn_work_all");
    for (const auto& sub : {allWorkBtn1, allWorkBtn2}) {
        sub->setAlpha(0);
        sub->setVisible(false);
        // Centred over the main button.
        sub->setX((allWorkBtn->width() - sub->width()) / 2);
        addChild(sub);
    }
    // Added after the slots so that it covers them while they are folded at y 0.
    addChild(allWorkBtn);
    allWorkBtn->addEventListener(Event::TRIGGERED, [this](Event& e) {
        e.stopPropagation();
        expand(!_isExpand);
    });
    allWorkBtn1->addEventListener(Event::TRIGGERED, [this](Event& e) {
        e.stopPropagation();
        choose(1);
    });
    allWorkBtn2->addEventListener(Event::TRIGGERED, [this](Event& e) {
        e.stopPropagation();
        choose(2);
    });
}

void AllworkButton::expand(bool value) {
    _isExpand = value;
    allWorkBtn->setUpState(Root::texture(value ? "btn_work_all_arrow" : "btn_work_all"));
    auto* stage = platform::display::Stage::current();
    const auto slide = [&](const platform::core::Ref<Button>& sub, double y, bool last) {
        // Ends a slide still under way. If the player unfolds again during a fold, the old tween
        // would otherwise finish and hide the buttons just shown.
        platform::anim::Juggler::removeEverywhere(sub.get());
        if (value) sub->setVisible(true);
        auto tween = makeRef<platform::anim::Tween>(sub.get(), UNFOLD_SECONDS);
        tween->animate("y", value ? y : 0).fadeTo(value ? 1 : 0);
        // Folding hides the slots only once they have faded out. One callback on the second slide
        // serves both, as the two last equally long.
        if (!value && last)
            tween->onComplete([this] {
                allWorkBtn1->setVisible(false);
                allWorkBtn2->setVisible(false);
            });
        // With no stage there is no juggler to run the tween, so the end state is set at once.
        if (stage) {
            stage->juggler().add(tween);
        } else {
            sub->setY(value ? y : 0);
            sub->setAlpha(value ? 1 : 0);
            if (!value) sub->setVisible(false);
        }
    };
    slide(allWorkBtn1, SLOT1_Y, false);
    slide(allWorkBtn2, SLOT2_Y, true);
}

void AllworkButton::choose(int32_t slot) {
    // Folds before it reports, so a listener already finds expand() false.
    expand(false);
    dispatchEventWith(Event::CHANGE, false, slot);
}

}  // namespace game
