#pragma once
// A drop-down: a button that shows the chosen item and opens or closes its list below it. The
// list lies beside the button, not in a pop-up, so several pickers can be open at once; it takes
// touches only while it is open, and stays open when an item is chosen. "change" (data: the
// index) follows every change of the choice, by a tap or by code.
#include <string>
#include <vector>

#include "platform/display/Button.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/ui/List.hpp"

namespace platform::ui {

class PickerList : public display::Sprite {
public:
    // The button's size; the list starts as wide, five rows of the button's height high, right
    // under it.
    PickerList(double width, double height);

    // New items; nothing is chosen.
    void setItems(std::vector<std::string> items);
    int numItems() const { return list_->numItems(); }
    int selectedIndex() const { return list_->selectedIndex(); }
    void setSelectedIndex(int index);
    // What the button reads while nothing is chosen.
    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt);

    bool isOpen() const { return list_->visible(); }
    void open();
    void close();
    void toggle();

    // Style and place through these: the button's pictures and label, the list's size, position,
    // layout, cells and scrolling.
    display::Button& button() { return *button_; }
    List& list() { return *list_; }

    // The button, and the list while it is open.
    display::Rectangle bounds(const display::DisplayObject* space) const override;
    std::string describe() const override;
    const char* kind() const override { return "PickerList"; }

private:
    void showChoice();

    core::Ref<display::Button> button_;
    core::Ref<List> list_;
    std::vector<std::string> items_;
    std::string prompt_;
};

}  // namespace platform::ui
