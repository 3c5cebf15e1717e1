/*
 * Wraps an inner list and reports which way the finger drags it. A touch listener exists only
 * between the start of a scroll and its completion or the finger's lifting, and onTouch() turns
 * its samples into direction events. terminate() lets the inner list go for good; the setters then
 * do nothing and the scroll position reads 0.
 */
#include "game/view/stock/StockList.hpp"

#include <cmath>

#include "game/app/AppSettings.hpp"
#include "game/view/stock/StockListItemRenderer.hpp"
#include "platform/ui/ScrollPolicy.hpp"

namespace game {

using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::ui::ScrollContainer;

StockList::StockList() {
    setName("stocklist");
    list_ = platform::core::makeRef<platform::ui::List>(AppSettings::width, 0);
    list_->setName("stockInnerList");
    list_->setHasElasticEdges(false);
    list_->setDecelerationRate(DECELERATION_RATE);
    list_->setIsSelectable(false);
    list_->setItemRendererFactory([] { return platform::core::makeRef<StockListItemRenderer>(); });
    addChild(list_);
    // The direction is followed only while the list moves.
    list_->addEventListener(ScrollContainer::SCROLL_START, [this](Event&) {
        // A second start before the completion must not add another listener, since only one id is
        // kept for removal.
        if (touchListener_) return;
        touchListener_ = addEventListener(TouchEvent::TOUCH, [this](Event& e) {
            if (auto* touch = dynamic_cast<TouchEvent*>(&e)) onTouch(*touch);
        });
    });
    list_->addEventListener(ScrollContainer::SCROLL_COMPLETE,
                            [this](Event&) { stopFollowingTouches(); });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { terminate(); });
}

void StockList::setItemData(const std::vector<StockListItem>& items) {
    // Empty input returns before the data provider is touched, so rows given earlier stay.
    if (!list_ || items.empty()) return;
    std::vector<std::any> rows(items.begin(), items.end());
    list_->setDataProvider(std::move(rows));
}

void StockList::setListHeight(int value) {
    if (list_) list_->setSize(AppSettings::width, value);
}

double StockList::verticalScrollPosition() const {
    return list_ ? list_->verticalScrollPosition() : 0;
}

void StockList::setVerticalScrollPosition(double value) {
    if (!list_) return;
    list_->setVerticalScrollPosition(0);
    // 170 itself still becomes 0, while 170.5 becomes 170 and 312.7 becomes 312.
    list_->setVerticalScrollPosition(value <= LEAST_KEPT_POSITION ? 0 : std::trunc(value));
}

void StockList::setScrollLock(const std::string& policy) {
    if (!list_) return;
    // An unknown text leaves the policy as it was.
    if (const auto p = platform::ui::scrollPolicyFromText(policy))
        list_->setVerticalScrollPolicy(*p);
}

void StockList::onTouch(const TouchEvent& touch) {
    int direction = 0;
    if (touch.phase() == TouchPhase::Moved) {
        // From y 400 to 390 gives 10, so direction 1; a difference of exactly 3 gives none.
        const double d = touch.previousGlobalPoint().y - touch.globalPoint().y;
        direction = d > DIRECTION_THRESHOLD ? 1 : d < -DIRECTION_THRESHOLD ? -1 : 0;
    } else if (touch.phase() == TouchPhase::Ended) {
        stopFollowingTouches();
    }
    // The direction outlives the touch: a second swipe the same way reports nothing, and only the
    // opposite way does.
    if (direction == 0 || direction == currentDirection_) return;
    currentDirection_ = direction;
    dispatchEventWith(ON_SCROLL, false, direction);
}

void StockList::stopFollowingTouches() {
    if (!touchListener_) return;
    removeEventListener(*touchListener_);
    touchListener_.reset();
}

// Also runs on leaving the stage, so a removed StockList cannot be shown again with its rows. A
// second call finds nothing left to do.
void StockList::terminate() {
    stopFollowingTouches();
    currentDirection_ = 0;
    if (!list_) return;
    list_->removeFromParent(true);
    list_ = nullptr;
}

}  // namespace game
