/*
 * Holds what one cell shows and turns a tap into a selection. The setters redraw through
 * commitData() after each change, while the list swaps item, index, owner and selection together
 * with assign(). A tap calls setIsSelected(), whose CHANGE event tells the list.
 */
#include "platform/ui/ListItemRenderer.hpp"

#include "platform/ui/List.hpp"

namespace platform::ui {

using display::Event;
using display::TouchEvent;
using display::TouchPhase;

ListItemRenderer::ListItemRenderer() {
    addEventListener(TouchEvent::TOUCH,
                     [this](Event& e) { onTouch(static_cast<const TouchEvent&>(e)); });
    // A cell taken off during a touch may come back with another item; forgetting the touch keeps
    // the lifted finger from selecting that one.
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { touchFollowed_ = false; });
}

void ListItemRenderer::setIndex(int index) {
    if (index == index_) return;
    index_ = index;
    commitData();
}

List* ListItemRenderer::owner() const {
    // Both places that set owner_ take a List, so the downcast holds.
    return static_cast<List*>(owner_.get());
}

void ListItemRenderer::setOwner(List* owner) {
    if (owner == this->owner()) return;
    owner_ = owner;
    commitData();
}

void ListItemRenderer::setData(std::any data) {
    data_ = std::move(data);
    commitData();
}

void ListItemRenderer::setIsSelected(bool selected) {
    // This check also ends the round trip when the list sets the selection on a cell that has just
    // selected itself.
    if (selected == selected_) return;
    selected_ = selected;
    commitData();
    dispatchEventWith(Event::CHANGE);
}

void ListItemRenderer::setPadding(double padding) {
    padding_ = padding;
    commitData();
}

void ListItemRenderer::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    commitData();
}

display::Rectangle ListItemRenderer::bounds(const display::DisplayObject* space) const {
    // A fixed size overrides the children's extent, so cells measure alike whatever they draw.
    if (width_ > 0 && height_ > 0)
        return transformationMatrixTo(space).apply(display::Rectangle{0, 0, width_, height_});
    return Sprite::bounds(space);
}

display::DisplayObject* ListItemRenderer::hitTest(display::Point local) {
    if (!isHittable()) return nullptr;
    // Children come first, so a button inside the cell gets its own touches; the cell takes the
    // rest of its area.
    if (display::DisplayObject* hit = Sprite::hitTest(local)) return hit;
    return bounds(this).contains(local) ? this : nullptr;
}

void ListItemRenderer::assign(List* owner, int index, const std::any& data, bool selected) {
    owner_ = owner;
    index_ = index;
    data_ = data;
    selected_ = selected;
    commitData();
}

void ListItemRenderer::onTouch(const TouchEvent& touch) {
    switch (touch.phase()) {
        case TouchPhase::Began:
            touchFollowed_ = true;
            break;
        case TouchPhase::Ended: {
            bool tapped = touchFollowed_ && touch.isOver(*this);
            touchFollowed_ = false;
            List* list = owner();
            // A tap never deselects, and a cell without a list can still be selected.
            if (tapped && !selected_ && (!list || list->isSelectable())) setIsSelected(true);
            break;
        }
        case TouchPhase::Moved:
            break;
        case TouchPhase::Cancelled:
            touchFollowed_ = false;
            break;
    }
}

}  // namespace platform::ui
