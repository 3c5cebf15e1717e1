/*
 * Shows a message in one shared modal box whose buttons depend on the callbacks given. show
 * empties the box, rebuilds it and opens it on ModalStack. The "no" and "yes" buttons just run
 * their callbacks and do not close the box themselves, while a message without callbacks gets a
 * close button that calls terminate. The instance is kept after closing and reused by the next
 * show.
 */
#include "game/view/component/ConfirmDialog.hpp"

#include <cstdio>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/SoundManager.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::Quad;
using platform::display::TextField;

namespace {

constexpr double kTextWidth = 480;
constexpr double kTextInsetX = 10;
constexpr double kTextInsetY = 4;
// The answer row and both button positions are measured from the panel, so show adds the panel's
// inset to them.
constexpr double kAnswerRowY = 218;
constexpr double kNoX = 30;
constexpr double kYesX = 270;

Ref<ConfirmDialog>& instance() {
    static Ref<ConfirmDialog> shared;
    return shared;
}

}  // namespace

ConfirmDialog& ConfirmDialog::getInstance() {
    if (!instance()) {
        instance() = makeRef<ConfirmDialog>();
        instance()->setName("confirmDialog");
    }
    return *instance();
}

void ConfirmDialog::show(const std::string& _content, Callback callbackCancel,
                         Callback callbackConfirm) {
    // An object other than the shared instance shows nothing and reports to stderr; its callbacks
    // are dropped.
    if (this != instance().get()) {
        std::fprintf(stderr, "use getInstance() first.\n");
        return;
    }
    // A second message while one is up replaces it rather than piling onto it.
    clear();

    addChild(makeRef<Quad>(OUTLINE_WIDTH, OUTLINE_HEIGHT, OUTLINE_COLOR));
    const double panelWidth = OUTLINE_WIDTH - 2 * PANEL_INSET;
    const double panelHeight = OUTLINE_HEIGHT - 2 * PANEL_INSET;
    auto panel = makeRef<Quad>(panelWidth, panelHeight, PANEL_COLOR);
    panel->setPosition(PANEL_INSET, PANEL_INSET);
    addChild(panel);
    auto text = makeRef<TextField>(kTextWidth, panelHeight, _content, AppSettings::fontName,
                                   TEXT_SIZE, 0x000000);
    text->setName("confirmText");
    // Callers join one to three short lines; anything longer shrinks rather than being cut.
    text->setAutoScale(true);
    text->setPosition(PANEL_INSET + kTextInsetX, PANEL_INSET + kTextInsetY);
    addChild(text);

    // Worked out before the callbacks are moved into the buttons, because a moved-from
    // std::function can no longer be relied on to tell whether it was set.
    const bool asksAnAnswer = callbackCancel || callbackConfirm;
    if (callbackCancel)
        addButton("noBtn", PANEL_INSET + kNoX, PANEL_INSET + kAnswerRowY,
                  std::move(callbackCancel));
    // Each answer has its own fixed place, so a lone "yes" stays on the right. One callback is
    // enough to leave out the close button.
    if (callbackConfirm)
        addButton("yesBtn", PANEL_INSET + kYesX, PANEL_INSET + kAnswerRowY,
                  std::move(callbackConfirm));
    if (!asksAnAnswer) {
        // Added at 0, 0 first, since the button's size, needed to place it, is known only once it
        // exists.
        addButton("closeBtn", 0, 0, [this] {
            SoundManager::buttonSoundPlay();
            terminate();
        });
        // Centred on the outline's top-right corner, pulled in by the panel's inset.
        DisplayObject* close = getChildAt(numChildren() - 1);
        // The lookup above relies on addButton appending its button as the last child.
        close->setPosition(OUTLINE_WIDTH - PANEL_INSET - close->width() / 2, -close->height() / 2);
    }

    ModalStack::open(Ref<ConfirmDialog>(this));
}

// Takes the box off the modal stack and disposes of its content, but keeps the instance for the
// next message.
void ConfirmDialog::terminate() {
    ModalStack::close(this);
    clear();
}

// Does nothing when no instance was made; otherwise closes it before dropping the shared
// reference, and the next getInstance makes a new one.
void ConfirmDialog::reset() {
    if (!instance()) return;
    instance()->terminate();
    instance() = nullptr;
}

void ConfirmDialog::clear() {
    removeChildren(0, -1, true);
}

// The texture's name also becomes the button's name. The listener owns its callback by value, so
// nothing outside has to keep it alive.
void ConfirmDialog::addButton(const char* picture, double x, double y, Callback onTouch) {
    auto button = makeRef<Button>(Root::texture(picture));
    button->setName(picture);
    button->setPosition(x, y);
    button->addEventListener(Event::TRIGGERED,
                             [onTouch = std::move(onTouch)](Event&) { onTouch(); });
    addChild(button);
}

}  // namespace game
