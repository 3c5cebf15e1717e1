/*
 * Asks the rating question in a shared dialog and turns the answer into a new stored limit. show()
 * resets the state, rebuilds the children and puts the dialog on the modal stack. Both buttons
 * lead to answer(), which stores the limit, runs the caller's callback, takes the dialog off the
 * stack and empties it. The instance itself lives on between prompts until reset() drops it.
 */
#include "game/view/component/RateBoxDialog.hpp"

#include <cstdio>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/rating/RatingLadder.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/SoundManager.hpp"
#include "game/utils/theme/BaseTheme.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/App.hpp"
#include "platform/ui/SkinnedButton.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Event;
using platform::display::Quad;
using platform::display::TextField;

namespace {

constexpr double kTextInset = 20;
constexpr double kQuestionHeight = 210;
constexpr double kYesY = 250;
constexpr double kNoY = 345;
constexpr double kButtonPadding = 24;
constexpr double kButtonHeight = 70;

Ref<RateBoxDialog>& instance() {
    static Ref<RateBoxDialog> shared;
    return shared;
}

}  // namespace

RateBoxDialog& RateBoxDialog::getInstance() {
    if (!instance()) {
        instance() = makeRef<RateBoxDialog>();
        instance()->setName("rateBoxDialog");
    }
    return *instance();
}

// Works only on the current shared instance; a dialog made elsewhere, or one kept from before a
// reset(), prints a message and changes nothing. A callback still waiting from an earlier show()
// is replaced without being run.
void RateBoxDialog::show(double gamerMoney, Callback onCloseCallback) {
    if (this != instance().get()) {
        std::fprintf(stderr, "use getInstance() first.\n");
        return;
    }
    gamerMoney_ = gamerMoney;
    onClose_ = std::move(onCloseCallback);
    answered_ = false;
    // Clears what an earlier show() may have left, so a second call doesn't stack a new panel on
    // the old one.
    removeChildren(0, -1, true);

    addChild(makeRef<Quad>(PANEL_WIDTH, PANEL_HEIGHT, FRAME_COLOR));
    auto face =
        makeRef<Quad>(PANEL_WIDTH - 2 * FRAME_INSET, PANEL_HEIGHT - 2 * FRAME_INSET, FACE_COLOR);
    face->setPosition(FRAME_INSET, FRAME_INSET);
    addChild(face);
    auto question = makeRef<TextField>(PANEL_WIDTH - 2 * kTextInset, kQuestionHeight,
                                       Root::SYS_TXT["ALERT_Q_RATEBOX"], AppSettings::fontName,
                                       TEXT_SIZE, 0x000000);
    question->setName("rateBoxQuestion");
    // The question keeps its own line breaks and shrinks to the box rather than breaking more.
    question->setWordWrap(false);
    question->setAutoScale(true);
    question->setTouchable(false);
    question->setPosition(kTextInset, kTextInset);
    addChild(question);
    addButton("rateBoxYesBtn", "ALERT_Q_RATEBOX_YES", true, kYesY);
    addButton("rateBoxNoBtn", "ALERT_Q_RATEBOX_NO", false, kNoY);

    // Opened last, when the panel is complete.
    ModalStack::open(Ref<RateBoxDialog>(this));
}

bool RateBoxDialog::isShown() const {
    return ModalStack::isOpen(this);
}

// `confirms` picks both the skin and the answer that a tap gives.
void RateBoxDialog::addButton(const char* name, const char* textKey, bool confirms, double y) {
    auto button = makeRef<platform::ui::SkinnedButton>(Root::SYS_TXT[textKey]);
    button->setName(name);
    const BaseTheme::ButtonSkin& skin =
        confirms ? BaseTheme::confirmButtonTexture() : BaseTheme::disableButtonTexture();
    button->setUpSkin(skin.make());
    button->setLabelFactory(&BaseTheme::createDefaultDarkLabelFactory);
    button->setHorizontalPadding(kButtonPadding);
    button->setSize(0, kButtonHeight);
    // As wide as its label, up to the panel's face; a longer label shrinks to that.
    const double widest = PANEL_WIDTH - 2 * (FRAME_INSET + kTextInset);
    // The limit is 512 - 2 * (6 + 20) = 460. The width is read only after skin, label factory and
    // padding are set, since they help to decide it.
    if (button->width() > widest) {
        button->setSize(widest, kButtonHeight);
        if (auto* label = button->labelField()) label->setAutoScale(true);
    }
    button->setPosition((PANEL_WIDTH - button->width()) / 2, y);
    button->addEventListener(Event::TRIGGERED, [this, confirms](Event&) { answer(confirms); });
    addChild(button);
}

void RateBoxDialog::answer(bool yes) {
    // A second tap before the prompt has gone answers nothing.
    if (answered_) return;
    answered_ = true;
    // Holds the dialog for the rest of the method: the callback may call reset(), which drops the
    // shared reference while the lines below still use this object.
    Ref<RateBoxDialog> keep(this);
    if (yes) {
        // Stored before the store page is opened, so the answer counts even when there is no app
        // object to open it.
        LocalSaveData::requestRatingLimit(RatingLadder::NEVER_AGAIN);
        SoundManager::buttonSoundPlay();
        if (Root::app)
            Root::app->openUrl(AppSettings::isIOS ? AppSettings::STORE_URL_IOS()
                                                  : AppSettings::STORE_URL_ANDROID());
    } else {
        SoundManager::buttonSoundPlay();
        // The inner call without an argument reads the present limit, from which the ladder works
        // out the next one together with the money given to show().
        LocalSaveData::requestRatingLimit(
            RatingLadder::afterNo(LocalSaveData::requestRatingLimit(), gamerMoney_));
    }
    // The member is emptied before the call, so the callback can't run twice. It runs while the
    // dialog is still on the modal stack and its children are in place.
    if (auto close = std::exchange(onClose_, nullptr)) close();
    ModalStack::close(this);
    removeChildren(0, -1, true);
}

// Closes first, while the pointer is still held. It gives no answer: the limit stays as it is and
// onClose_ isn't called from here.
void RateBoxDialog::reset() {
    if (!instance()) return;
    ModalStack::close(instance().get());
    instance() = nullptr;
}

}  // namespace game
