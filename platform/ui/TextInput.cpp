/*
 * Shows one line of editable text with a prompt, a caret and a background, and takes typing while
 * it holds the stage's focus. Committed text lives in text_, and what an input method is still
 * composing in composition_; refresh() brings the fields and the caret in line with both. A tap
 * leads to setFocus(), which starts SDL text input and listens on the stage for a press elsewhere,
 * and clearFocus() ends both. Typing passes through type() and erasing through eraseLast(), which
 * both store their result with setText().
 */
#include "platform/ui/TextInput.hpp"

#include <SDL.h>

#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/SlicedImage.hpp"
#include "platform/ui/TextEditingWatch.hpp"
#include "platform/ui/Theme.hpp"
#include "platform/ui/Utf8.hpp"

namespace platform::ui {

using display::DisplayObject;
using display::Event;
using display::TouchEvent;
using display::TouchPhase;

namespace {
constexpr double border = 2;
constexpr double textInset = 8;

core::Ref<display::TextField> lineField(double width, double height, uint32_t color) {
    // The inset is taken off both sides: an input 200 wide gets a field 184 wide at x 8.
    auto field = core::makeRef<display::TextField>(width - 2 * textInset, height, "", "",
                                                   height * 0.6, color);
    field->setX(textInset);
    field->setHAlign(display::HAlign::Left);
    field->setVAlign(display::VAlign::Center);
    field->setWordWrap(false);
    field->setTouchable(false);
    return field;
}

std::string stars(std::string_view text) {
    // One mask character for each decoded character, not each byte, so a two-byte letter shows as
    // a single one.
    return std::string(utf8::decode(text).size(), TextInput::MASK);
}

core::Ref<DisplayObject> framedBox(double width, double height) {
    auto box = core::makeRef<display::Sprite>();
    box->addChild(core::makeRef<display::Quad>(width, height, 0x8A8A8A));
    auto face = core::makeRef<display::Quad>(width - 2 * border, height - 2 * border, 0xFFFFFF);
    face->setPosition(border, border);
    box->addChild(face);
    return box;
}

bool hasVideo() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

TextInput::TextInput(double width, double height)
    : width_(width),
      height_(height),
      field_(lineField(width, height, 0x000000)),
      promptField_(lineField(width, height, 0x999999)),
      caret_(core::makeRef<display::Quad>(2, height * 0.7, 0x000000)) {
    caret_->setTouchable(false);
    caret_->setVisible(false);
    // The background is inserted at index 0, so a skin set later still lies below the prompt, text
    // and caret added here.
    setBackgroundSkin(framedBox(width, height));
    addChild(promptField_);
    addChild(field_);
    addChild(caret_);
    // Every listener sits on the input itself.
    addEventListener(TouchEvent::TOUCH, [this](Event& e) {
        auto& touch = static_cast<TouchEvent&>(e);
        switch (touch.phase()) {
            case TouchPhase::Began:
                pressed_ = true;
                break;
            case TouchPhase::Ended:
                if (pressed_ && touch.isOver(*this)) setFocus();
                pressed_ = false;
                break;
            case TouchPhase::Cancelled:
                pressed_ = false;
                break;
            case TouchPhase::Moved:
                break;
        }
    });
    addEventListener(Event::TEXT_INPUT, [this](Event& e) {
        if (e.target() == this && hasFocus()) type(e.dataOr(std::string()));
    });
    addEventListener(display::KeyboardEvent::KEY_DOWN, [this](Event& e) {
        auto& key = static_cast<display::KeyboardEvent&>(e);
        // While something is being composed, backspace belongs to the input method, so the
        // committed text is left alone.
        if (hasFocus() && key.keyCode() == SDLK_BACKSPACE && composition_.empty()) eraseLast();
    });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { clearFocus(); });
    Theme::styleControl(*this);
    refresh();
}

TextInput::~TextInput() {
    // The touch listener sits on the stage rather than on this object, so it has to be taken off
    // separately.
    stopListeningToStage();
}

// Takes the text as it is; the length limit and the character filter apply in type() only. Equal
// text returns early and sends no change, and the fields are refreshed before a listener hears of
// one.
void TextInput::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    refresh();
    dispatchEventWith(Event::CHANGE);
}

void TextInput::setDisplayAsPassword(bool on) {
    password_ = on;
    refresh();
}

void TextInput::setPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    refresh();
}

void TextInput::setIsEditable(bool on) {
    editable_ = on;
    if (!on) clearFocus();
}

bool TextInput::hasFocus() const {
    display::Stage* s = stage();
    return s && s->focus() == this;
}

void TextInput::setFocus() {
    display::Stage* s = stage();
    if (!editable_ || !s || hasFocus()) return;
    // If the stage gave the focus to something else, the listener from last time may still be
    // there; without this there would be two.
    stopListeningToStage();
    s->setFocus(this);
    focusStage_ = s;
    // The stage can outlive the input, so the listener holds it weakly and does nothing once it is
    // gone. A press on the input or on something inside it keeps the focus; a press anywhere else,
    // or on nothing, clears it.
    stageTouchListener_ =
        s->addEventListener(TouchEvent::TOUCH, [self = core::Weak<TextInput>(this)](Event& e) {
            TextInput* input = self.get();
            auto& touch = static_cast<TouchEvent&>(e);
            if (!input || touch.phase() != TouchPhase::Began) return;
            DisplayObject* pressed = touch.pressed();
            if (pressed != input && !(pressed && input->isAncestorOf(*pressed)))
                input->clearFocus();
        });
    TextEditingWatch::install();
    if (hasVideo()) SDL_StartTextInput();
    TextEditingWatch::placeCandidates(*this);
    // Comes after the stage has the new focus, since refresh() asks hasFocus() whether to show the
    // caret.
    refresh();
}

void TextInput::clearFocus() {
    stopListeningToStage();
    // Unfinished composition is dropped, not added to the text.
    composition_.clear();
    // Only the holder of the focus stops text input; otherwise clearing an unfocused input would
    // cut off typing into another one.
    if (display::Stage* s = stage(); s && s->focus() == this) {
        s->setFocus(nullptr);
        if (hasVideo()) SDL_StopTextInput();
    }
    refresh();
}

void TextInput::setComposition(std::string text) {
    composition_ = std::move(text);
    refresh();
}

std::string TextInput::displayedText() const {
    if (password_) return stars(text_) + stars(composition_);
    return text_ + composition_;
}

// The skin is stretched to the size of the input, which stays as constructed. Null leaves the
// input without a background.
void TextInput::setBackgroundSkin(core::Ref<DisplayObject> skin) {
    if (background_) removeChild(background_.get(), true);
    background_ = std::move(skin);
    if (!background_) return;
    background_->setTouchable(false);
    background_->setPosition(0, 0);
    SlicedImage::stretch(*background_, width_, height_);
    addChildAt(background_, 0);
}

// Counts characters, not bytes. With a limit of 5 and "abc" present, typing "d", a line break, "e"
// and "f" gives "abcde": the control character is skipped, and "f" ends the loop because the limit
// is reached. A limit of 0 or less means none.
void TextInput::type(std::string_view typed) {
    std::vector<char32_t> chars = utf8::decode(text_);
    size_t before = chars.size();
    for (char32_t c : utf8::decode(typed)) {
        if (c < 0x20 || c == 0x7F || (restrict_ && !restrict_(c))) continue;
        if (maxChars_ > 0 && chars.size() >= static_cast<size_t>(maxChars_)) break;
        chars.push_back(c);
    }
    // Storing once after the loop sends one change for the whole batch, and none if nothing was
    // accepted.
    if (chars.size() != before) setText(utf8::encode(chars));
}

void TextInput::eraseLast() {
    // Decoding first removes a whole character; cutting off the last byte could leave broken
    // UTF-8.
    std::vector<char32_t> chars = utf8::decode(text_);
    if (chars.empty()) return;
    chars.pop_back();
    setText(utf8::encode(chars));
}

void TextInput::refresh() {
    field_->setText(displayedText());
    promptField_->setText(prompt_);
    promptField_->setVisible(text_.empty() && composition_.empty());
    bool focused = hasFocus();
    caret_->setVisible(focused);
    if (focused) {
        // Empty text is not measured but counts as 0 wide, which puts the caret at 8 + 0 + 1 = 9.
        // In an input 40 high the caret is 28 high and sits at y 6.
        double right = text_.empty() && composition_.empty() ? 0 : field_->textBounds().right();
        caret_->setPosition(field_->x() + right + 1, (height_ - caret_->height()) / 2);
    }
}

// Uses the remembered stage, as stage() may by now give another one or none. Resetting both fields
// makes a second call harmless.
void TextInput::stopListeningToStage() {
    if (display::Stage* s = focusStage_.get(); s && stageTouchListener_)
        s->removeEventListener(stageTouchListener_);
    stageTouchListener_ = 0;
    focusStage_ = nullptr;
}

display::Rectangle TextInput::bounds(const DisplayObject* space) const {
    return transformationMatrixTo(space).apply(display::Rectangle{0, 0, width_, height_});
}

// The whole box answers as the input itself, so a tap beside the text gives it the focus too.
DisplayObject* TextInput::hitTest(display::Point local) {
    if (!isHittable()) return nullptr;
    return display::Rectangle{0, 0, width_, height_}.contains(local) ? this : nullptr;
}

void TextInput::dispose() {
    // Goes first because clearFocus() still needs the stage and updates the child fields.
    clearFocus();
    Sprite::dispose();
}

std::string TextInput::describe() const {
    // Goes through displayedText(), so a password appears masked here as well.
    std::string s = DisplayObject::describe() + " text=\"" + displayedText() + "\"";
    if (text_.empty() && !prompt_.empty()) s += " prompt=\"" + prompt_ + "\"";
    if (hasFocus()) s += " focused";
    return s;
}

}  // namespace platform::ui
