#include "platform/ui/TextInput.hpp"

#include <SDL_keycode.h>

#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/ui/Theme.hpp"

namespace platform::ui {

namespace {

constexpr double kBorder = 2;
constexpr double kPadding = 8;
constexpr uint32_t kFrameColor = 0x8A8A8A;

// Byte length of the UTF-8 character that starts with `lead`.
size_t sequenceLength(unsigned char lead) {
    return lead < 0x80         ? 1
           : (lead >> 5) == 6  ? 2
           : (lead >> 4) == 14 ? 3
           : (lead >> 3) == 30 ? 4
                               : 1;
}

char32_t decodeAt(const std::string& s, size_t i, size_t n) {
    const auto lead = static_cast<unsigned char>(s[i]);
    char32_t c = n == 1 ? lead : n == 2 ? (lead & 0x1F) : n == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return c;
}

size_t countCharacters(const std::string& s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); i += sequenceLength(static_cast<unsigned char>(s[i]))) ++count;
    return count;
}

}  // namespace

TextInput::TextInput(double width, double height)
    : frame_(core::makeRef<display::Quad>(width, height, kFrameColor)),
      background_(core::makeRef<display::Quad>(width - 2 * kBorder, height - 2 * kBorder)),
      field_(
          core::makeRef<display::TextField>(width - 2 * kPadding, height, "", "", height * 0.6)) {
    background_->setPosition(kBorder, kBorder);
    field_->setX(kPadding);
    field_->setHAlign(display::HAlign::Left);
    field_->setWordWrap(false);
    field_->setTouchable(false);
    addChild(frame_);
    addChild(background_);
    addChild(field_);

    addEventListener(display::TouchEvent::TOUCH, [this](display::Event& e) {
        auto* touch = dynamic_cast<display::TouchEvent*>(&e);
        if (touch && touch->phase() == display::TouchPhase::Ended)
            if (auto* s = stage()) s->setFocus(this);
    });
    addEventListener(display::Event::TEXT_INPUT, [this](display::Event& e) {
        if (e.target() == this) type(e.dataOr<std::string>(""));
    });
    addEventListener(display::KeyboardEvent::KEY_DOWN, [this](display::Event& e) {
        auto* key = dynamic_cast<display::KeyboardEvent*>(&e);
        if (key && key->keyCode() == SDLK_BACKSPACE && hasFocus()) erase();
    });
    Theme::styleControl(*this);
}

void TextInput::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void TextInput::setDisplayAsPassword(bool on) {
    password_ = on;
    refresh();
}

bool TextInput::hasFocus() const {
    auto* s = stage();
    return s && s->focus() == this;
}

void TextInput::type(const std::string& typed) {
    size_t count = countCharacters(text_);
    for (size_t i = 0; i < typed.size();) {
        const size_t n =
            std::min(sequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        if (maxChars_ > 0 && count >= static_cast<size_t>(maxChars_)) break;
        if (!restrict_ || restrict_(decodeAt(typed, i, n))) {
            text_.append(typed, i, n);
            ++count;
        }
        i += n;
    }
    refresh();
}

void TextInput::erase() {
    if (text_.empty()) return;
    size_t last = text_.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(text_[last]) & 0xC0) == 0x80) --last;
    text_.erase(last);
    refresh();
}

void TextInput::refresh() {
    field_->setText(password_ ? std::string(countCharacters(text_), MASK) : text_);
}

std::string TextInput::describe() const {
    return std::string(kind()) + " \"" + name() + "\" \"" + field_->text() + "\"";
}

}  // namespace platform::ui
