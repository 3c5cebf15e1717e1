#pragma once
// A list cell that shows its item as one line of text: the item itself when it is a string,
// else what the label function makes of it (it is not asked about a cell without an item). A
// selected skin shows behind the text while the
// cell is selected.
#include <functional>
#include <string>

#include "platform/display/TextField.hpp"
#include "platform/ui/ListItemRenderer.hpp"

namespace platform::ui {

class LabelItemRenderer : public ListItemRenderer {
public:
    using LabelFunction = std::function<std::string(const std::any&)>;

    LabelItemRenderer(double width, double height);

    void setLabelFunction(LabelFunction function);
    // The text; style its font, size and colour through it.
    display::TextField& label() { return *label_; }
    // Null for none; stretched to the cell less its padding.
    void setSelectedSkin(core::Ref<display::DisplayObject> skin);
    const char* kind() const override { return "LabelItemRenderer"; }

protected:
    void commitData() override;

private:
    double width_, height_;
    LabelFunction labelFunction_;
    core::Ref<display::DisplayObject> selectedSkin_;
    core::Ref<display::TextField> label_;
};

}  // namespace platform::ui
