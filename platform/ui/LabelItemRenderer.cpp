/*
 * Draws a list cell as text over an optional skin that marks the selection. Setters and the list's
 * own changes lead to commitData(), which fits the skin, shows or hides it and chooses the text,
 * so a recycled cell keeps nothing of its last item.
 */
#include "platform/ui/LabelItemRenderer.hpp"

#include "platform/display/Quad.hpp"
#include "platform/ui/SlicedImage.hpp"

namespace platform::ui {

LabelItemRenderer::LabelItemRenderer(double width, double height)
    : width_(width),
      height_(height),
      label_(core::makeRef<display::TextField>(width, height, "", "", 24, 0x000000)) {
    label_->setTouchable(false);
    auto band = core::makeRef<display::Quad>(width, height, 0x000000);
    band->setAlpha(0.25);
    setSelectedSkin(band);
    addChild(label_);
    setSize(width, height);
}

void LabelItemRenderer::setLabelFunction(LabelFunction function) {
    labelFunction_ = std::move(function);
    commitData();
}

void LabelItemRenderer::setSelectedSkin(core::Ref<display::DisplayObject> skin) {
    if (selectedSkin_) removeChild(selectedSkin_.get(), true);
    selectedSkin_ = std::move(skin);
    if (selectedSkin_) {
        selectedSkin_->setTouchable(false);
        // Index 0 keeps the skin behind the text even when it is replaced later.
        addChildAt(selectedSkin_, 0);
    }
    commitData();
}

void LabelItemRenderer::commitData() {
    if (selectedSkin_) {
        selectedSkin_->setPosition(padding(), padding());
        // A cell 200 wide with padding 10 gets a skin 180 wide, placed at 10.
        SlicedImage::stretch(*selectedSkin_, width_ - 2 * padding(), height_ - 2 * padding());
        selectedSkin_->setVisible(isSelected());
    }
    if (!label_) return;
    // The label function comes before the string check, so it can reword string items too.
    if (!data().has_value())
        label_->setText("");
    else if (labelFunction_)
        label_->setText(labelFunction_(data()));
    else if (const auto* text = dataAs<std::string>())
        label_->setText(*text);
    else
        label_->setText("");
}

}  // namespace platform::ui
