#pragma once
// A scrolling list of items drawn by cells (item renderers). Only the cells in view exist: a
// cell that scrolls out is taken off and given the next item that scrolls in, so a thousand
// rows cost no more than a screenful. "change" (data: the selected index) follows every change
// of the selection, whether a tap or code made it.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/ListItemRenderer.hpp"
#include "platform/ui/ListLayout.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace platform::ui {

class List : public ScrollContainer {
public:
    using ItemRendererFactory = std::function<core::Ref<ListItemRenderer>()>;

    // A size of 0 follows the content: a list without a height shows all its rows and does
    // not scroll itself.
    explicit List(double width = 0, double height = 0);

    // New items, in order; the selection is cleared.
    void setDataProvider(std::vector<std::any> items);
    const std::vector<std::any>& dataProvider() const { return items_; }
    int numItems() const { return static_cast<int>(items_.size()); }

    void setItemRendererFactory(ItemRendererFactory factory);
    // Vertical by default. A layout is read when it is set: set it again after changing it.
    void setLayout(std::unique_ptr<ListLayout> layout);
    const ListLayout& layout() const { return *layout_; }

    // -1: nothing selected. An index out of range clears the selection.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    // The selected item, or null.
    const std::any* selectedItem() const;
    bool isSelectable() const { return selectable_; }
    void setIsSelectable(bool on);

    // Scrolls the least way that brings the item fully into view (to its page when the list
    // snaps to pages).
    void scrollToDisplayIndex(int index, double seconds = 0);

    // The cell that shows item `index` now, or null when it is out of view.
    ListItemRenderer* itemRendererAt(int index) const;
    // Cells on the list now, and cells made since the factory was set.
    int numActiveRenderers() const { return static_cast<int>(active_.size()); }
    int numCreatedRenderers() const { return created_; }

    void dispose() override;
    const char* kind() const override { return "List"; }

protected:
    double contentWidth() const override;
    double contentHeight() const override;
    void scrollPositionChanged() override;

private:
    core::Ref<ListItemRenderer> makeRenderer();
    void measureCell();
    int columns() const;
    void releaseAll();
    void refreshCells();

    std::vector<std::any> items_;
    ItemRendererFactory factory_;
    std::unique_ptr<ListLayout> layout_;
    int selectedIndex_ = -1;
    bool selectable_ = true;

    // The size of one cell, measured on a cell given the first item.
    double cellWidth_ = 0, cellHeight_ = 0;
    bool measured_ = false;
    std::map<int, core::Ref<ListItemRenderer>> active_;
    std::vector<core::Ref<ListItemRenderer>> pool_;
    int created_ = 0;
};

}  // namespace platform::ui
