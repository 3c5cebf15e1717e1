#pragma once
// A one-line text box that takes real keyboard input while it has the focus: typed text from
// the stage's "textInput", Backspace from its key events, and the text an input method is still
// composing (Korean, Japanese) from TextEditingWatch. A length limit and a character filter
// apply to what is typed; password mode shows a star per character. "change" follows every
// change of the text.
#include <functional>
#include <string>

#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TouchEvent.hpp"

namespace platform::display {
class Stage;
}

namespace platform::ui {

class TextInput : public display::Sprite {
public:
    // Whether a character may be typed; a CharacterSet is one.
    using Restrict = std::function<bool(char32_t)>;
    static constexpr char MASK = '*';

    TextInput(double width, double height);
    ~TextInput() override;

    const std::string& text() const { return text_; }
    // Set from code, the text is taken as it is.
    void setText(std::string text);
    // Characters at most; 0 for no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count) { maxChars_ = count; }
    // Characters it refuses are dropped as they are typed; null lets everything through.
    void setRestrict(Restrict accepts) { restrict_ = std::move(accepts); }
    bool displayAsPassword() const { return password_; }
    void setDisplayAsPassword(bool on);
    // Shown, in the prompt's own style, while the text is empty.
    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt);
    bool isEditable() const { return editable_; }
    void setIsEditable(bool on);

    // A tap gives the focus; a touch anywhere else on the stage takes it away.
    bool hasFocus() const;
    void setFocus();
    void clearFocus();

    // What an input method is composing: shown after the text, not yet part of it.
    const std::string& composition() const { return composition_; }
    void setComposition(std::string text);
    // The text as the box shows it: stars in password mode, the composition after it.
    std::string displayedText() const;

    // Style hooks: the typed text, the prompt, and what lies behind them (a framed white box
    // until a theme or screen gives another; null for none).
    display::TextField& textField() { return *field_; }
    display::TextField& promptField() { return *promptField_; }
    void setBackgroundSkin(core::Ref<display::DisplayObject> skin);

    display::Rectangle bounds(const display::DisplayObject* space) const override;
    display::DisplayObject* hitTest(display::Point local) override;
    void dispose() override;
    std::string describe() const override;
    const char* kind() const override { return "TextInput"; }

private:
    void type(std::string_view typed);
    void eraseLast();
    void refresh();
    void stopListeningToStage();

    double width_, height_;
    std::string text_, prompt_, composition_;
    int maxChars_ = 0;
    Restrict restrict_;
    bool password_ = false;
    bool editable_ = true;
    bool pressed_ = false;
    core::Ref<display::DisplayObject> background_;
    core::Ref<display::TextField> field_, promptField_;
    core::Ref<display::DisplayObject> caret_;
    core::Weak<display::Stage> focusStage_;
    display::ListenerId stageTouchListener_ = 0;
};

}  // namespace platform::ui
