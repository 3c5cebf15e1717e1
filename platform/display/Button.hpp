#pragma once
// A tappable picture (or a transparent area of a given size) with optional text. It sends a
// bubbling "triggered" when a touch begins and ends on it; while pressed it shows its down
// picture, or shrinks about its centre when it has none. A disabled button is half
// transparent and ignores touches.
#include <string>

#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace platform::display {

class Button : public Sprite {
public:
    explicit Button(core::Ref<Texture> upState, std::string text = "",
                    core::Ref<Texture> downState = nullptr);
    // A button that draws nothing: a hit area of this size.
    Button(double width, double height);

    void setUpState(core::Ref<Texture> texture);
    void setDownState(core::Ref<Texture> texture);
    // The text in the middle of the button, made on first use; style it through this.
    TextField& textField();
    void setText(std::string text) { textField().setText(std::move(text)); }
    std::string text() const { return label_ ? label_->text() : ""; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // How far it shrinks while pressed when it has no down picture (1: not at all).
    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double s) { scaleWhenDown_ = s; }
    bool isDown() const { return down_; }

    // The whole box belongs to the button, so touches land on it rather than on its parts.
    DisplayObject* hitTest(Point local) override;
    // What it draws (shrunk while pressed); a bare touch area, its box.
    Rectangle bounds(const DisplayObject* space) const override;
    std::string describe() const override;
    const char* kind() const override { return "Button"; }

protected:
    Rectangle localBounds() const override { return {0, 0, w_, h_}; }

private:
    void listen();
    void showDown(bool down);

    double w_, h_;
    core::Ref<Sprite> contents_ = core::makeRef<Sprite>();
    core::Ref<Image> background_;
    core::Ref<Texture> up_, downTexture_;
    core::Ref<TextField> label_;
    bool enabled_ = true;
    bool down_ = false;
    double scaleWhenDown_ = 0.9;
};

}  // namespace platform::display
