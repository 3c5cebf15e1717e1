// The pointing rows of a tutorial: a bouncing finger over one control and a blocker in four
// pieces that leaves a hole over it, so that the control is the only thing the player can use.
#include "game/Root.hpp"
#include "game/app/DesignStage.hpp"
#include "game/tutorial/TutorialDirector.hpp"
#include "platform/anim/Tween.hpp"
#include "platform/display/FindVisible.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Rectangle;
using platform::ui::ScrollPolicy;

namespace {

constexpr double kFingerScale = 6;
constexpr double kBounce = 12;
constexpr double kBounceSeconds = 0.3;
constexpr double kFloorViewJump = 500;
constexpr double kCentredPanelHeight = 600;
void lock(platform::ui::ScrollContainer* container) {
    if (!container) return;
    container->stopScrolling();
    container->setHorizontalScrollPolicy(ScrollPolicy::Off);
    container->setVerticalScrollPolicy(ScrollPolicy::Off);
}

void place(platform::display::DisplayObject& piece, const Rectangle& at) {
    piece.setPosition(at.x, at.y);
    piece.setWidth(at.width);
    piece.setHeight(at.height);
}

}  // namespace

void TutorialDirector::showFinger(int32_t dialogId, int32_t indicate) {
    const PointingCase* pointing = PointingCases::find(dialogId, indicate);
    // A row whose control this game does not know is passed over rather than left blocking.
    if (!pointing) return goNextTutorial(dialogId);

    removeTutorialFinger();
    auto finger = makeRef<platform::display::Image>(Root::texture("fingerImg"));
    finger->setName("fingerImg");
    finger->setScale(kFingerScale);
    finger->setTouchable(false);
    fingerImg = finger;

    // The list comes to where the case wants it before the hole is laid over its control.
    applyScroll(pointing->scroll);

    isBlockAll = false;
    // Where the pointed control stands on this screen.
    platform::display::Sprite& over = game_.overlay();
    std::optional<Rectangle> control;
    if (auto* shown = platform::display::findVisible(over, pointing->control))
        control = shown->bounds(&over);
    const PointingLayout layout =
        PointingCases::layOut(*pointing,
                              {kStageWidth, game_.stageHeight(), game_.bottomBarTop(),
                               game_.centredPanelTop(kCentredPanelHeight)},
                              control);
    if (tutorialBlockQuad) tutorialBlockQuad->setVisible(false);
    const QuadRef pieces[] = {tutorialBlockQuad1, tutorialBlockQuad2, tutorialBlockQuad3,
                              tutorialBlockQuad4};
    for (size_t i = 0; i < layout.pieces.size(); ++i) {
        if (!pieces[i]) continue;
        place(*pieces[i], layout.pieces[i]);
        pieces[i]->setVisible(true);
        addOverDialogs(pieces[i]);
    }
    if (!tutorialHole) {
        tutorialHole = makeRef<platform::display::Quad>(1, 1, 0x000000);
        tutorialHole->setName("tutorialHole");
        tutorialHole->setAlpha(0);
        tutorialHole->setTouchable(false);
    }
    place(*tutorialHole, layout.hole);
    addOverDialogs(tutorialHole);
    finger->setPosition(layout.finger.x, layout.finger.y);
    addOverDialogs(finger);

    auto bounce = makeRef<platform::anim::Tween>(finger.get(), kBounceSeconds);
    bounce->animate("y", layout.finger.y + kBounce).setReverse(true).setRepeatCount(0);
    if (auto* stage = platform::display::Stage::current()) stage->juggler().add(bounce);
}

void TutorialDirector::applyScroll(ScrollEffect effect) {
    platform::ui::ScrollContainer* list = game_.list(effect);
    if (effect == ScrollEffect::FLOOR_VIEW_TO_500 && list) {
        list->stopScrolling();
        list->setVerticalScrollPosition(kFloorViewJump);
    }
    if (effect != ScrollEffect::NONE) lock(list);
}

void TutorialDirector::removeTutorialFinger() {
    if (!fingerImg) return;
    fingerImg->removeFromParent(true);
    fingerImg = nullptr;
}

}  // namespace game
