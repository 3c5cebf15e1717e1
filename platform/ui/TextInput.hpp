#pragma once
// A one-line text input: a tap gives it the focus, typed text (real keys or the stage's text
// events) goes into it, Backspace takes the last character away. It can hold at most a number
// of characters, accept only the characters a filter lets through, and show its text masked.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace platform::ui {

class TextInput : public display::Sprite {
public:
    using Restrict = std::function<bool(char32_t)>;
    static constexpr char MASK = '*';

    TextInput(double width, double height);

    const std::string& text() const { return text_; }
    // Set from code: neither the length nor the filter applies.
    void setText(std::string text);
    // 0: no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count) { maxChars_ = count; }
    // Characters it refuses are dropped as they are typed; null lets everything through.
    void setRestrict(Restrict accepts) { restrict_ = std::move(accepts); }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool on);

    // The text as shown; style its font, size and colour through it.
    display::TextField& textField() { return *field_; }
    display::Quad& background() { return *background_; }
    bool hasFocus() const;

    std::string describe() const override;
    const char* kind() const override { return "TextInput"; }

private:
    void type(const std::string& typed);
    void erase();
    void refresh();

    core::Ref<display::Quad> frame_;
    core::Ref<display::Quad> background_;
    core::Ref<display::TextField> field_;
    std::string text_;
    int maxChars_ = 0;
    bool password_ = false;
    Restrict restrict_;
};

}  // namespace platform::ui
