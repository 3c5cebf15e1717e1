#pragma once
// The list view of the share market's tabs: one row per StockListItem on a list as wide as the
// stage, thrown with a quick deceleration and no elastic edges. While it scrolls it tells its
// owner each change of the finger's direction by "onScroll" (+1 the finger moves up, -1 down),
// so the window can hide or show its header; the rows' own events bubble through it.
#include <vector>

#include "game/market/StockListItem.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/ui/List.hpp"

namespace game {

class StockList : public platform::display::Sprite {
public:
    static constexpr const char* COMPANY_DETAIL = "showCompanyDetail";
    static constexpr const char* SELL_ALL = "all";
    static constexpr const char* SELL_EACH = "each";
    static constexpr const char* ON_SCROLL = "onScroll";
    static constexpr double DECELERATION_RATE = 0.99;
    // A move of more than this between two samples of the finger has a direction.
    static constexpr double DIRECTION_THRESHOLD = 3;
    // A position written at or above the header's height is kept; anything less is the top.
    static constexpr double LEAST_KEPT_POSITION = 170;

    StockList();

    // The rows in order; an empty vector leaves the list without data.
    void setItemData(const std::vector<StockListItem>& items);
    void setListHeight(int value);
    double verticalScrollPosition() const;
    void setVerticalScrollPosition(double value);
    // "auto", "on" or "off": the inner list's vertical scroll policy.
    void setScrollLock(const std::string& policy);
    int currentDirection() const { return currentDirection_; }
    platform::ui::List& list() const { return *list_; }
    // Lets the inner list go and forgets the direction; also when the list leaves the stage.
    void terminate();

    const char* kind() const override { return "StockList"; }

private:
    void onTouch(const platform::display::TouchEvent& touch);
    void stopFollowingTouches();

    platform::core::Ref<platform::ui::List> list_;
    int currentDirection_ = 0;
    std::optional<platform::display::ListenerId> touchListener_;
};

}  // namespace game
