/*
 * Builds a question from the shared dialog pieces plus a No and a Yes button, and brings both
 * buttons and the back key to one answer. The answer goes to the dialogs, which run the game's
 * action, and then the question takes itself off the modal stack and out of the dialogs' list.
 * Only the first answer counts.
 */
#include "game/dialogs/AlertQuestion.hpp"

#include "game/dialogs/DialogBox.hpp"
#include "game/utils/ModalStack.hpp"
#include "platform/display/KeyboardEvent.hpp"

namespace game {

using platform::display::Event;
using platform::display::KeyboardEvent;

AlertQuestion::AlertQuestion(Dialogs& dialogs, const std::string& content,
                             Dialogs::Question question)
    : dialogs_(&dialogs), question_(std::move(question)) {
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
        if (!dialogs_ || !dialogs_->isNewestQuestion(this)) return;
        // Marked as handled before the tutorial check, so the press is used up even when the
        // question stays.
        key->preventDefault();
        // While a tutorial leads the player its pointed Yes stays up.
        if (dialogs_->tutorialLeads()) return;
        no(false);
    });
}

void AlertQuestion::yes() {
    answer(true, true);
}

void AlertQuestion::no(bool withSound) {
    answer(false, withSound);
}

void AlertQuestion::answer(bool yes, bool withSound) {
    if (answered_ || !dialogs_) return;
    // Set before the action runs, so an answer given from within that action is ignored.
    answered_ = true;
    // Closing drops the dialogs' reference to this question, so this one keeps it alive until
    // close has finished.
    platform::core::Ref<AlertQuestion> keep(this);
    dialogs_->answer(*this, yes, withSound);
    close();
}

void AlertQuestion::close() {
    removeEventListeners(KeyboardEvent::KEY_DOWN);
    ModalStack::close(this);
    // The action may have made the dialogs forget every question, which clears this pointer.
    if (dialogs_) dialogs_->forgetQuestion(this);
    removeChildren(0, -1, true);
}

}  // namespace game
