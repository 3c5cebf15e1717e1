/*
 * Keeps the skins of a button stacked under its label and shows one of them at a time. The setters
 * store their value and call layout(), which works out the size, picks the visible skin and places
 * the label; bounds() and hitTest() then read the size it left behind. Touches go through
 * onTouch(), which updates the pressed state, lays out again and sends the trigger.
 */
#include "platform/ui/SkinnedButton.hpp"

#include <algorithm>

#include "platform/ui/SlicedImage.hpp"
#include "platform/ui/Theme.hpp"

namespace platform::ui {

using display::DisplayObject;
using display::Event;
using display::TouchEvent;
using display::TouchPhase;

namespace {
// Wide enough that no label wraps while it is measured.
constexpr double measuringWidth = 4096;
}  // namespace

SkinnedButton::SkinnedButton(std::string label) : text_(std::move(label)) {
    addEventListener(TouchEvent::TOUCH,
                     [this](Event& e) { onTouch(static_cast<const TouchEvent&>(e)); });
    // The field has to exist before the theme runs, as layout() returns early without one.
    setLabelFactory(nullptr);
    Theme::styleControl(*this);
}

void SkinnedButton::setLabel(std::string text) {
    text_ = std::move(text);
    layout();
}

// Index 0 puts a skin below the label whichever of them was set first. A null skin just empties
// the slot.
void SkinnedButton::replaceSkin(core::Ref<DisplayObject>& slot, core::Ref<DisplayObject> skin) {
    if (slot) removeChild(slot.get(), true);
    slot = std::move(skin);
    if (!slot) return;
    slot->setTouchable(false);
    addChildAt(slot, 0);
}

void SkinnedButton::setUpSkin(core::Ref<DisplayObject> skin) {
    replaceSkin(up_, std::move(skin));
    layout();
}

void SkinnedButton::setDownSkin(core::Ref<DisplayObject> skin) {
    replaceSkin(downSkin_, std::move(skin));
    layout();
}

void SkinnedButton::setDisabledSkin(core::Ref<DisplayObject> skin) {
    replaceSkin(disabled_, std::move(skin));
    layout();
}

// A null factory, or one that returns null, falls back to a plain text field, so field_ is set
// once this has run.
void SkinnedButton::setLabelFactory(LabelFactory factory) {
    labelFactory_ = std::move(factory);
    if (field_) removeChild(field_.get(), true);
    field_ = labelFactory_ ? labelFactory_() : nullptr;
    if (!field_) field_ = core::makeRef<display::TextField>(0, 0);
    field_->setTouchable(false);
    field_->setWordWrap(false);
    addChild(field_);
    layout();
}

void SkinnedButton::setHorizontalPadding(double padding) {
    padding_ = padding;
    layout();
}

void SkinnedButton::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    layout();
}

void SkinnedButton::setIsEnabled(bool on) {
    enabled_ = on;
    // A button disabled in mid-press must not look pressed when it is enabled again.
    if (!on) down_ = false;
    layout();
}

void SkinnedButton::layout() {
    if (!field_) return;
    // The height comes first because measuring the label needs it: the set height, else the up
    // skin's, else twice the font size.
    double h = height_ > 0 ? height_ : up_ ? up_->height() : field_->fontSize() * 2;
    field_->setText(text_);
    double w = width_;
    // A label 60 wide with a padding of 10 gives a width of 80; an empty label gives 20.
    if (w <= 0) {
        field_->setSize(measuringWidth, h);
        w = (text_.empty() ? 0 : field_->textBounds().width) + 2 * padding_;
    }
    shownWidth_ = w;
    shownHeight_ = h;
    DisplayObject* shown = !enabled_ && disabled_ ? disabled_.get()
                           : down_ && downSkin_   ? downSkin_.get()
                                                  : up_.get();
    for (DisplayObject* skin : {up_.get(), downSkin_.get(), disabled_.get()}) {
        if (!skin) continue;
        skin->setVisible(skin == shown);
        SlicedImage::stretch(*skin, w, h);
    }
    // Padding wider than the button would make this negative, hence the floor of 0.
    field_->setSize(std::max(0.0, w - 2 * padding_), h);
    field_->setPosition(padding_, 0);
}

void SkinnedButton::onTouch(const TouchEvent& touch) {
    if (touch.pressed() != this) return;
    bool wasDown = down_;
    switch (touch.phase()) {
        case TouchPhase::Began:
            down_ = enabled_;
            break;
        case TouchPhase::Moved:
            // Sliding off the button lets it up, and sliding back presses it again.
            down_ = enabled_ && touch.isOver(*this);
            break;
        case TouchPhase::Ended: {
            bool tapped = enabled_ && touch.isOver(*this);
            // The state and the look are settled before the event goes out, so a listener finds
            // the button up.
            down_ = false;
            layout();
            if (tapped) dispatchEventWith(Event::TRIGGERED, true);
            return;
        }
        case TouchPhase::Cancelled:
            down_ = false;
            break;
    }
    if (down_ != wasDown) layout();
}

display::Rectangle SkinnedButton::bounds(const DisplayObject* space) const {
    return transformationMatrixTo(space).apply(display::Rectangle{0, 0, shownWidth_, shownHeight_});
}

// The hit is the button itself, not a skin or the label, which is what onTouch() compares the
// pressed object with.
DisplayObject* SkinnedButton::hitTest(display::Point local) {
    if (!isHittable()) return nullptr;
    return display::Rectangle{0, 0, shownWidth_, shownHeight_}.contains(local) ? this : nullptr;
}

std::string SkinnedButton::describe() const {
    std::string s = DisplayObject::describe() + " text=\"" + text_ + "\"";
    if (!enabled_) s += " disabled";
    return s;
}

}  // namespace platform::ui
