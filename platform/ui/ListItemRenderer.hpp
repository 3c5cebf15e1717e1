#pragma once
// One cell of a List. The list makes cells with its factory and hands each the item it shows,
// and a cell that scrolls out of view is given the next item that comes in: a cell draws
// everything from its index, data and selection in commitData(). A touch that begins on the cell
// and ends on it selects it; the cell then sends "change" and the list takes the selection.
#include <any>

#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"

namespace platform::ui {

class List;

class ListItemRenderer : public display::Sprite {
public:
    ListItemRenderer();

    int index() const { return index_; }
    void setIndex(int index);
    List* owner() const;
    void setOwner(List* owner);
    // The item shown; empty for none.
    const std::any& data() const { return data_; }
    void setData(std::any data);
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&data_);
    }
    bool isSelected() const { return selected_; }
    // A new value redraws the cell and sends "change".
    void setIsSelected(bool selected);
    // Inset of the cell's picture inside it.
    double padding() const { return padding_; }
    void setPadding(double padding);

    // A fixed size; without one the cell measures as its pictures.
    void setSize(double width, double height);
    display::Rectangle bounds(const display::DisplayObject* space) const override;
    // The whole cell takes touches, not only its pictures.
    display::DisplayObject* hitTest(display::Point local) override;
    const char* kind() const override { return "ListItemRenderer"; }

protected:
    // Draws the cell anew from index, data, selection and padding.
    virtual void commitData() {}

private:
    friend class List;
    // The list recycles a cell: one redraw, no "change".
    void assign(List* owner, int index, const std::any& data, bool selected);
    void onTouch(const display::TouchEvent& touch);

    int index_ = -1;
    // The list, held as its base so that this header needs no more of it.
    core::Weak<display::Sprite> owner_;
    std::any data_;
    bool selected_ = false;
    double padding_ = 0;
    double width_ = 0, height_ = 0;
    bool touchFollowed_ = false;
};

}  // namespace platform::ui
