#pragma once
// The item store: under its title, a scrolling list of one row, the right to a new company
// name with its picture, explanation, price in cubes and buy button. A buy tap counts only
// while the list stands still; the close button works at any time. Each tap is reported to
// the owner, which takes the store down.
#include <cstdint>
#include <functional>

#include "game/view/store/StorePopupFrame.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

class ItemStorePopup : public StorePopupFrame {
public:
    static constexpr double PANEL_WIDTH = 540;
    static constexpr double PANEL_HEIGHT = 600;
    static constexpr int32_t RENAME_ROW = 0;

    enum class Press { Close, Buy };
    // The press, and for a buy the row's number.
    using OnPress = std::function<void(Press, int32_t row)>;

    // As high as it is, or as a play area `playArea` high leaves room for, with the close
    // button on its corner clear of both bars.
    static double panelHeight(double playArea);

    ItemStorePopup(const Layout& layout, OnPress onPress);

    platform::ui::ScrollContainer& list() const { return *list_; }

    const char* kind() const override { return "ItemStorePopup"; }

private:
    void addRenameRow(double top);

    OnPress onPress_;
    platform::core::Ref<platform::ui::ScrollContainer> list_;
};

}  // namespace game
