/*
 * Shows a long list with a few cells that are reused as it scrolls. Cells move between active_,
 * keyed by item index and placed in the content, and pool_, which holds spares off the display.
 * One cell given the first item sets the cell size, from which the layout works out positions,
 * content size and the range in view. Changes of data, factory, layout or scroll position end in
 * refreshCells(), which brings the active cells in line with that range. Taps reach
 * setSelectedIndex() through the cells' CHANGE events.
 */
#include "platform/ui/List.hpp"

#include <cmath>

#include "platform/ui/Theme.hpp"
#include "platform/ui/VerticalLayout.hpp"

namespace platform::ui {

using display::Event;

List::List(double width, double height)
    : ScrollContainer(width, height), layout_(std::make_unique<VerticalLayout>()) {
    Theme::styleControl(*this);
}

void List::setDataProvider(std::vector<std::any> items) {
    items_ = std::move(items);
    // refreshCells() leaves a cell alone while its index stays in view, so cells not released here
    // would go on showing old items.
    releaseAll();
    measured_ = false;
    measureCell();
    bool hadSelection = selectedIndex_ >= 0;
    // Cleared directly rather than through setSelectedIndex(), so that listeners hear of it only
    // once the new cells are in place.
    selectedIndex_ = -1;
    // Fewer rows may end above the old position.
    setHorizontalScrollPosition(horizontalScrollPosition());
    setVerticalScrollPosition(verticalScrollPosition());
    refreshCells();
    if (hadSelection) dispatchEventWith(Event::CHANGE, false, -1);
}

void List::setItemRendererFactory(ItemRendererFactory factory) {
    factory_ = std::move(factory);
    // Cells on show join the spares first, so that the loop below disposes of them as well.
    releaseAll();
    for (auto& cell : pool_) cell->dispose();
    pool_.clear();
    created_ = 0;
    measured_ = false;
    measureCell();
    refreshCells();
}

void List::setLayout(std::unique_ptr<ListLayout> layout) {
    // Null falls back to the vertical layout, so layout_ is never null.
    layout_ = layout ? std::move(layout) : std::make_unique<VerticalLayout>();
    setVerticalScrollPosition(verticalScrollPosition());
    refreshCells();
}

void List::setSelectedIndex(int index) {
    if (index < -1 || index >= numItems()) index = -1;
    if (index == selectedIndex_) return;
    int old = selectedIndex_;
    // Stored before the cells are told: the newly selected cell sends CHANGE, its listener calls
    // back here with the same index, and the equality check ends that call. The list thus sends a
    // single CHANGE.
    selectedIndex_ = index;
    if (ListItemRenderer* cell = itemRendererAt(old)) cell->setIsSelected(false);
    if (ListItemRenderer* cell = itemRendererAt(index)) cell->setIsSelected(true);
    dispatchEventWith(Event::CHANGE, false, index);
}

const std::any* List::selectedItem() const {
    // The pointer goes into items_ and holds only until the next setDataProvider().
    return selectedIndex_ >= 0 ? &items_[selectedIndex_] : nullptr;
}

void List::setIsSelectable(bool on) {
    selectable_ = on;
    if (!on) setSelectedIndex(-1);
}

void List::scrollToDisplayIndex(int index, double seconds) {
    if (index < 0 || index >= numItems() || !measured_) return;
    double top = layout_->position(index, columns(), cellWidth_, cellHeight_).y;
    double bottom = top + cellHeight_;
    double view = viewHeight(), at = verticalScrollPosition();
    // A cell already in full view leaves the position as it is. With a view of 100 at position 0,
    // a cell from 90 to 130 gives 30; when snapping to pages, a cell at 250 gives 200.
    double target = at;
    if (snapToPages() && view > 0)
        target = std::floor(top / view) * view;
    else if (top < at)
        target = top;
    else if (bottom > at + view)
        target = bottom - view;
    scrollToPosition(horizontalScrollPosition(), target, seconds);
}

ListItemRenderer* List::itemRendererAt(int index) const {
    auto it = active_.find(index);
    return it == active_.end() ? nullptr : it->second.get();
}

void List::dispose() {
    // Spares have no parent in the display tree, so they are disposed of here by hand.
    for (auto& cell : pool_) cell->dispose();
    pool_.clear();
    active_.clear();
    ScrollContainer::dispose();
}

double List::contentWidth() const {
    if (items_.empty() || !measured_) return 0;
    return layout_->contentSize(numItems(), columns(), cellWidth_, cellHeight_).x;
}

double List::contentHeight() const {
    if (items_.empty() || !measured_) return 0;
    return layout_->contentSize(numItems(), columns(), cellWidth_, cellHeight_).y;
}

void List::scrollPositionChanged() {
    refreshCells();
}

core::Ref<ListItemRenderer> List::makeRenderer() {
    core::Ref<ListItemRenderer> cell = factory_ ? factory_() : nullptr;
    if (!cell) return nullptr;
    ++created_;
    // The list holds its cells, so the closure may hold the list.
    cell->addEventListener(Event::CHANGE, [this](Event& e) {
        auto* changed = static_cast<ListItemRenderer*>(e.currentTarget());
        // A deselected cell sends CHANGE too; acting on it would select the old item again.
        if (changed->isSelected() && changed->owner() == this) setSelectedIndex(changed->index());
    });
    return cell;
}

void List::measureCell() {
    if (measured_ || items_.empty()) return;
    core::Ref<ListItemRenderer> cell = pool_.empty() ? makeRenderer() : pool_.back();
    // Without a cell measured_ stays false, and the list counts as having no rows.
    if (!cell) return;
    // The measuring cell stays in the pool, so refreshCells() can use it for a row.
    if (pool_.empty()) pool_.push_back(cell);
    cell->assign(this, 0, items_[0], false);
    cellWidth_ = cell->width();
    cellHeight_ = cell->height();
    measured_ = true;
}

int List::columns() const {
    return layout_->columns(explicitWidth(), cellWidth_);
}

void List::releaseAll() {
    for (auto& [index, cell] : active_) {
        content().removeChild(cell.get());
        pool_.push_back(cell);
    }
    active_.clear();
}

void List::refreshCells() {
    int count = measured_ ? numItems() : 0;
    int across = columns();
    auto [first, end] = count > 0 ? layout_->visibleRange(count, across, cellHeight_,
                                                          verticalScrollPosition(), viewHeight())
                                  : std::pair<int, int>{0, 0};
    // Cells that leave go to the pool before new ones are needed: when the view moves from items
    // 0-4 to 1-5, the cell of item 0 is handed item 5.
    for (auto it = active_.begin(); it != active_.end();) {
        if (it->first >= first && it->first < end) {
            ++it;
            continue;
        }
        content().removeChild(it->second.get());
        pool_.push_back(std::move(it->second));
        it = active_.erase(it);
    }
    for (int i = first; i < end; ++i) {
        core::Ref<ListItemRenderer> cell = itemRendererAt(i);
        if (!cell) {
            if (pool_.empty()) {
                cell = makeRenderer();
                if (!cell) return;
            } else {
                cell = std::move(pool_.back());
                pool_.pop_back();
            }
            cell->assign(this, i, items_[i], i == selectedIndex_);
            active_[i] = cell;
            content().addChild(cell);
        }
        // Cells that stayed are placed again too, since a new layout may have moved them.
        display::Point at = layout_->position(i, across, cellWidth_, cellHeight_);
        cell->setPosition(at.x, at.y);
    }
}

}  // namespace platform::ui
