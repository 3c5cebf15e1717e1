/*
 * Puts one yes/no question on screen and hands its answer to Main once. The two buttons and the
 * back key all end in yes() or no(), which set answered_, let Main act on the question and then
 * call close(). close() takes the box off the modal stack and off Main's list of questions. Once
 * main_ yields null, presses do nothing.
 */
#include "game/main/AlertQuestion.hpp"

#include "game/main/DialogBox.hpp"
#include "game/utils/ModalStack.hpp"
#include "platform/display/KeyboardEvent.hpp"

namespace game {

using platform::display::Event;
using platform::display::KeyboardEvent;

AlertQuestion::AlertQuestion(Main& main, const std::string& content, Main::Question question)
    : main_(&main), question_(std::move(question)) {
    setName("alertQuestion");
    const DialogBox box = DialogBox::build(*this, content, false);
    auto noBtn = DialogBox::button("noBtn");
    noBtn->setPosition(box.panelQuad->x() + DialogBox::NO_X,
                       box.panelQuad->y() + DialogBox::ANSWER_Y);
    noBtn->addEventListener(Event::TRIGGERED, [this](Event&) { no(); });
    addChild(noBtn);
    auto yesBtn = DialogBox::button("yesBtn");
    yesBtn->setPosition(box.panelQuad->x() + DialogBox::YES_X,
                        box.panelQuad->y() + DialogBox::ANSWER_Y);
    yesBtn->addEventListener(Event::TRIGGERED, [this](Event&) { yes(); });
    addChild(yesBtn);

    addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) {
        auto* key = dynamic_cast<KeyboardEvent*>(&e);
        if (!key || key->isDefaultPrevented()) return;
        if (key->keyCode() != KeyboardEvent::BACK && key->keyCode() != LEGACY_BACK_KEY) return;
        // One press declines one question: the newest.
        Main* main = main_.get();
        if (!main || !main->isNewestQuestion(this)) return;
        // Marked as handled before the tutorial check, so the press is spent even when the
        // question stays up, and any listener that tests isDefaultPrevented() skips it.
        key->preventDefault();
        // While a tutorial leads the player its pointed Yes stays up.
        if (Session::isTutorialOn != 0) return;
        no(false);
    });
}

void AlertQuestion::yes() {
    Main* main = main_.get();
    if (answered_ || !main) return;
    // Set before Main acts, so a second tap or a call from inside the answer's own work returns at
    // the guard.
    answered_ = true;
    // Holds the box alive until the call ends, since close() still uses it after the modal stack
    // and Main may have let go of it.
    platform::core::Ref<AlertQuestion> keep(this);
    main->buttonSoundPlay();
    main->answerQuestionYes(question_);
    close();
}

void AlertQuestion::no(bool withSound) {
    Main* main = main_.get();
    if (answered_ || !main) return;
    answered_ = true;
    platform::core::Ref<AlertQuestion> keep(this);
    if (withSound) main->buttonSoundPlay();
    main->answerQuestionNo(question_);
    close();
}

void AlertQuestion::close() {
    removeEventListeners(KeyboardEvent::KEY_DOWN);
    ModalStack::close(this);
    if (Main* main = main_.get()) main->forgetQuestion(this);
    removeChildren(0, -1, true);
}

}  // namespace game
