#pragma once
// A button drawn with stretchable skins, one per state (up, down, disabled), and a label made
// by a factory, as a theme gives them. Without a set width it is as wide as its label plus the
// padding at each side; without a set height, as high as its up skin. A tap that begins and ends
// on it sends a bubbling "triggered".
#include <string>

#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/ui/Skins.hpp"

namespace platform::ui {

class SkinnedButton : public display::Sprite {
public:
    explicit SkinnedButton(std::string label = "");

    const std::string& label() const { return text_; }
    void setLabel(std::string text);
    // A missing down or disabled skin shows the up skin instead.
    void setUpSkin(core::Ref<display::DisplayObject> skin);
    void setDownSkin(core::Ref<display::DisplayObject> skin);
    void setDisabledSkin(core::Ref<display::DisplayObject> skin);
    void setLabelFactory(LabelFactory factory);
    // Space between each side and the label.
    double horizontalPadding() const { return padding_; }
    void setHorizontalPadding(double padding);
    // 0 for either: follow the label's width, the up skin's height.
    void setSize(double width, double height);

    bool isEnabled() const { return enabled_; }
    void setIsEnabled(bool on);
    bool isDown() const { return down_; }
    display::TextField* labelField() const { return field_.get(); }

    display::Rectangle bounds(const display::DisplayObject* space) const override;
    display::DisplayObject* hitTest(display::Point local) override;
    std::string describe() const override;
    const char* kind() const override { return "SkinnedButton"; }

private:
    void replaceSkin(core::Ref<display::DisplayObject>& slot,
                     core::Ref<display::DisplayObject> skin);
    void layout();
    void onTouch(const display::TouchEvent& touch);

    std::string text_;
    LabelFactory labelFactory_;
    core::Ref<display::TextField> field_;
    core::Ref<display::DisplayObject> up_, downSkin_, disabled_;
    double padding_ = 0;
    double width_ = 0, height_ = 0;
    // The size it has now, worked out by layout().
    double shownWidth_ = 0, shownHeight_ = 0;
    bool enabled_ = true;
    bool down_ = false;
};

}  // namespace platform::ui
