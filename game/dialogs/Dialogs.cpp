/*
 * Opens alerts and questions on the modal stack and keeps a list of each, newest last. Alerts are
 * closed here, and after each change to their list the public alert fields are pointed at the
 * newest one. Questions close themselves: they call back for the answer, which goes on to the
 * game's wiring, and then ask to be forgotten.
 */
#include "game/dialogs/Dialogs.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "game/dialogs/AlertQuestion.hpp"
#include "game/utils/ModalStack.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::Sprite;

Dialogs::Dialogs(GameSounds& sounds, Wiring wiring) : sounds_(sounds), wiring_(std::move(wiring)) {}

// The close listeners and the questions hold plain pointers to this object, and their boxes may
// live on elsewhere, so both ties are cut here.
Dialogs::~Dialogs() {
    for (const auto& question : questions_) question->forgetDialogs();
    for (const auto& open : alerts_) open.closeBtn->removeEventListeners(Event::TRIGGERED);
}

platform::display::Stage* Dialogs::stage() const {
    return wiring_.stage ? wiring_.stage() : nullptr;
}

void Dialogs::alert(const std::string& content, bool hasCloseBtn) {
    auto box = makeRef<Sprite>();
    box->setName("alert");
    const DialogBox pieces = DialogBox::build(*box, content, true);
    auto closeBtn = DialogBox::button("closeBtn");
    closeBtn->setName("closeBtnOnAlert");
    // Centred on the frame's top edge, 6 in from its right corner.
    closeBtn->setPosition(DialogBox::FRAME_X + DialogBox::FRAME_WIDTH - DialogBox::PANEL_INSET -
                              closeBtn->width() / 2,
                          DialogBox::FRAME_Y - closeBtn->height() / 2);
    closeBtn->setVisible(hasCloseBtn);
    // A counted reference in the listener would let the box own itself through its own button. The
    // plain pointer is only compared with the open alerts.
    Sprite* raw = box.get();
    closeBtn->addEventListener(Event::TRIGGERED, [this, raw](Event& e) {
        e.currentTarget()->removeEventListeners(Event::TRIGGERED);
        sounds_.buttonSoundPlay();
        closeAlert(raw);
    });
    box->addChild(closeBtn);

    // The alert joins the list before the fields are refreshed, so they already show it when the
    // modal opens.
    alerts_.push_back({box, pieces, closeBtn});
    showNewestAlertInFields();
    ModalStack::open(box, stage(), ModalStack::Veil::Own);
}

// Only the newest alert is compared. Three failures in a row leave one alert, but one covered by a
// different alert stays, and a second opens on top. Without a sessionPlays callback nothing is
// shown.
void Dialogs::alertRequestFailed() {
    if (!wiring_.sessionPlays || !wiring_.sessionPlays()) return;
    // One alert says it, over whatever the failure brought back.
    const std::string& text = Root::SYS_TXT["ALERT_ERR_RETRY"];
    if (alertText && alertText->text() == text) closeAlert(alerts_.back().box.get());
    alert(text);
}

void Dialogs::alertRefused() {
    alert(Root::SYS_TXT["ALERT_ERR_WRONG_ACCESS"]);
}

void Dialogs::removeAlert() {
    while (!alerts_.empty()) closeAlert(alerts_.back().box.get());
}

void Dialogs::closeAlert(DisplayObject* box) {
    auto it = std::find_if(alerts_.begin(), alerts_.end(),
                           [box](const OpenAlert& a) { return a.box.get() == box; });
    // A box that is no longer listed is ignored, so closing twice does no harm.
    if (it == alerts_.end()) return;
    // Erasing the entry drops the list's reference, and the box is still needed for the two steps
    // after it.
    Ref<Sprite> keep = it->box;
    alerts_.erase(it);
    ModalStack::close(keep.get());
    keep->removeChildren(0, -1, true);
    showNewestAlertInFields();
}

// The alert fields follow the newest alert still up.
void Dialogs::showNewestAlertInFields() {
    const OpenAlert* newest = alerts_.empty() ? nullptr : &alerts_.back();
    alertBlockQuad = newest ? newest->pieces.blockQuad : nullptr;
    alertOutlineQuad = newest ? newest->pieces.outlineQuad : nullptr;
    alertQuad = newest ? newest->pieces.panelQuad : nullptr;
    alertText = newest ? newest->pieces.text : nullptr;
    closeBtnOnAlert = newest ? newest->closeBtn : nullptr;
}

void Dialogs::alertQuestion(const std::string& content, Question question) {
    auto asked = makeRef<AlertQuestion>(*this, content, std::move(question));
    // Listed before it opens, so from then on the back key goes to this question and not to an
    // older one.
    questions_.push_back(asked);
    ModalStack::open(asked, stage(), ModalStack::Veil::Own);
}

bool Dialogs::isNewestQuestion(const AlertQuestion* question) const {
    return !questions_.empty() && questions_.back().get() == question;
}

void Dialogs::answer(AlertQuestion& question, bool yes, bool withSound) {
    if (withSound) sounds_.buttonSoundPlay();
    // Either action may be unset; the sound still plays and the question still closes.
    const auto& act = yes ? wiring_.answerYes : wiring_.answerNo;
    if (act) act(question.question());
}

bool Dialogs::tutorialLeads() const {
    return wiring_.tutorialLeads && wiring_.tutorialLeads();
}

void Dialogs::forgetQuestion(const AlertQuestion* question) {
    std::erase_if(questions_,
                  [question](const Ref<AlertQuestion>& q) { return q.get() == question; });
}

void Dialogs::forgetQuestions() {
    // Cut off first, because a question still on screen could otherwise answer into the game after
    // it has left the list.
    for (const auto& question : questions_) question->forgetDialogs();
    questions_.clear();
}

}  // namespace game
