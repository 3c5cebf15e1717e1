/*
 * Joins a button and a list into one control and keeps the button's text in step with the list's
 * choice. The chosen index lives in the list, while items_ is a second copy of the texts that
 * showChoice() uses to turn that index into words. A trigger of the button runs toggle(); a change
 * in the list rewrites the text first and then goes out as the picker's own event with the same
 * data.
 */
#include "platform/ui/PickerList.hpp"

#include "platform/ui/LabelItemRenderer.hpp"
#include "platform/ui/Theme.hpp"

namespace platform::ui {

using display::Event;

PickerList::PickerList(double width, double height)
    : button_(core::makeRef<display::Button>(width, height)),
      list_(core::makeRef<List>(width, height * 5)) {
    button_->setScaleWhenDown(1);
    list_->setY(height);
    list_->setItemRendererFactory(
        [width, height] { return core::makeRef<LabelItemRenderer>(width, height); });
    addChild(button_);
    addChild(list_);
    close();
    // The picker holds both, so the closures may hold the picker.
    button_->addEventListener(Event::TRIGGERED, [this](Event&) { toggle(); });
    list_->addEventListener(Event::CHANGE, [this](Event& e) {
        showChoice();
        dispatchEventWith(Event::CHANGE, false, e.data());
    });
    showChoice();
    Theme::styleControl(*this);
}

void PickerList::setItems(std::vector<std::string> items) {
    // Stored before the list gets its copy, so a change reported from there already finds the new
    // texts.
    items_ = std::move(items);
    std::vector<std::any> data(items_.begin(), items_.end());
    list_->setDataProvider(std::move(data));
    showChoice();
}

void PickerList::setSelectedIndex(int index) {
    list_->setSelectedIndex(index);
    // Reads the index back, so the scroll follows what the list accepted rather than what was
    // asked for.
    list_->scrollToDisplayIndex(list_->selectedIndex());
}

void PickerList::setPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    showChoice();
}

void PickerList::open() {
    list_->setVisible(true);
    list_->setTouchable(true);
}

void PickerList::close() {
    list_->stopScrolling();
    list_->setVisible(false);
    list_->setTouchable(false);
}

void PickerList::toggle() {
    if (isOpen())
        close();
    else
        open();
}

void PickerList::showChoice() {
    int i = list_->selectedIndex();
    // With three items, index 2 shows the third; -1 or 3 falls back to the prompt.
    button_->setText(i >= 0 && i < static_cast<int>(items_.size()) ? items_[i] : prompt_);
}

display::Rectangle PickerList::bounds(const display::DisplayObject* space) const {
    display::Rectangle b = button_->bounds(space);
    return isOpen() ? b.united(list_->bounds(space)) : b;
}

std::string PickerList::describe() const {
    return DisplayObject::describe() + " text=\"" + button_->text() + "\"" +
           (isOpen() ? " open" : "");
}

}  // namespace platform::ui
