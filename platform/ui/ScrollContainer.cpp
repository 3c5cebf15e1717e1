/*
 * Turns a finger's touches into movement of one content sprite behind a clipped view. onTouch()
 * follows the finger; on release letGo() chooses a throw, a tween to a page or a settling tween,
 * and the frame event drives these through advance(). Drags, throws, tweens and setters alike
 * change the position through moveTo(), which places the content and reports the move. A scroll
 * position grows as the content shifts left or up, so the content sits at its negative. scrolling_
 * spans drag and motion together, which pairs the start and complete events.
 */
#include "platform/ui/ScrollContainer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/anim/Transitions.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Painter.hpp"
#include "platform/ui/Theme.hpp"

namespace platform::ui {

using display::DisplayObject;
using display::Event;
using display::Point;
using display::Rectangle;
using display::TouchEvent;
using display::TouchPhase;

namespace {
// Below this speed (units a second) a throw is over, and a release does not throw.
constexpr double restSpeed = 10;
// How much of the finger's path counts for the speed of a throw.
constexpr double velocityWindow = 0.1;
// Springing back from past an edge, and coming to rest on a page.
constexpr double settleSeconds = 0.5;

// A position that is no number goes to the start.
double clampTo(double v, double max) {
    // std::clamp would hand a NaN through, as its comparisons are false.
    if (std::isnan(v)) return 0;
    return std::clamp(v, 0.0, std::max(0.0, max));
}
}  // namespace

ScrollContainer::ScrollContainer(double width, double height)
    : content_(core::makeRef<display::Sprite>()), explicitWidth_(width), explicitHeight_(height) {
    // Named with its class because this container's own addChild() would put the sprite into
    // itself.
    Sprite::addChild(content_);
    // Touches of the children bubble here; both closures listen on the container itself.
    addEventListener(TouchEvent::TOUCH,
                     [this](Event& e) { onTouch(static_cast<const TouchEvent&>(e)); });
    addEventListener(Event::ENTER_FRAME, [this](Event& e) {
        // The event's data is the time passed in seconds; without it 0 is used, which advance()
        // ignores.
        if (motion_ != Motion::None) advance(e.dataOr(0.0));
    });
    Theme::styleControl(*this);
}

DisplayObject* ScrollContainer::addChild(Child child) {
    return content_->addChild(std::move(child));
}
DisplayObject* ScrollContainer::addChildAt(Child child, int index) {
    return content_->addChildAt(std::move(child), index);
}
ScrollContainer::Child ScrollContainer::removeChild(DisplayObject* child, bool dispose) {
    return content_->removeChild(child, dispose);
}
ScrollContainer::Child ScrollContainer::removeChildAt(int index, bool dispose) {
    return content_->removeChildAt(index, dispose);
}
void ScrollContainer::removeChildren(int begin, int end, bool dispose) {
    content_->removeChildren(begin, end, dispose);
}
int ScrollContainer::numChildren() const {
    return content_->numChildren();
}
DisplayObject* ScrollContainer::getChildAt(int index) const {
    return content_->getChildAt(index);
}
DisplayObject* ScrollContainer::getChildByName(std::string_view name) const {
    return content_->getChildByName(name);
}
int ScrollContainer::getChildIndex(const DisplayObject* child) const {
    return content_->getChildIndex(child);
}
void ScrollContainer::setChildIndex(DisplayObject* child, int index) {
    content_->setChildIndex(child, index);
}

double ScrollContainer::viewWidth() const {
    // With no set width the view is as wide as the content, so there is nothing to scroll along
    // that axis. An override of contentWidth() must not ask for viewWidth(), or the two would call
    // each other without end.
    return explicitWidth_ > 0 ? explicitWidth_ : contentWidth();
}
double ScrollContainer::viewHeight() const {
    return explicitHeight_ > 0 ? explicitHeight_ : contentHeight();
}

void ScrollContainer::setSize(double width, double height) {
    explicitWidth_ = width;
    explicitHeight_ = height;
    scrollPositionChanged();
}

double ScrollContainer::contentWidth() const {
    // Measured in the content's own space, so the scroll offset does not enter. Children from x 50
    // to 300 make a width of 300; what lies left of 0 adds nothing.
    return std::max(0.0, content_->bounds(content_.get()).right());
}
double ScrollContainer::contentHeight() const {
    return std::max(0.0, content_->bounds(content_.get()).bottom());
}

double ScrollContainer::maxHorizontalScrollPosition() const {
    // Worked out at each call, so added or removed children count at once: content of 1000 in a
    // view of 300 gives 700. The position itself is not pulled in until something clamps it.
    return std::max(0.0, contentWidth() - viewWidth());
}
double ScrollContainer::maxVerticalScrollPosition() const {
    return std::max(0.0, contentHeight() - viewHeight());
}

void ScrollContainer::setHorizontalScrollPolicy(ScrollPolicy policy) {
    horizontalPolicy_ = policy;
    // Stops both axes, not just this one, and brings the position inside its limits.
    if (policy == ScrollPolicy::Off) stopScrolling();
}
void ScrollContainer::setVerticalScrollPolicy(ScrollPolicy policy) {
    verticalPolicy_ = policy;
    if (policy == ScrollPolicy::Off) stopScrolling();
}

void ScrollContainer::setSnapScrollPositionsToPixels(bool on) {
    snapToPixels_ = on;
    // The position is unchanged, so this only places the content again, rounded or not, and sends
    // no event.
    moveTo(scrollX_, scrollY_);
}

void ScrollContainer::setHorizontalScrollPosition(double x) {
    // A drag or tween on this axis overwrites this at its next step, as both reckon from a stored
    // start; a throw carries on from the new position.
    moveTo(clampTo(x, maxHorizontalScrollPosition()), scrollY_);
}
void ScrollContainer::setVerticalScrollPosition(double y) {
    moveTo(scrollX_, clampTo(y, maxVerticalScrollPosition()));
}

bool ScrollContainer::canScrollHorizontally() const {
    // With On, content that fits can still be pulled against its elastic edges; Auto needs
    // something to scroll to.
    return horizontalPolicy_ == ScrollPolicy::On ||
           (horizontalPolicy_ == ScrollPolicy::Auto && maxHorizontalScrollPosition() > 0);
}
bool ScrollContainer::canScrollVertically() const {
    return verticalPolicy_ == ScrollPolicy::On ||
           (verticalPolicy_ == ScrollPolicy::Auto && maxVerticalScrollPosition() > 0);
}

double ScrollContainer::now() const {
    display::Stage* s = stage();
    return s ? s->juggler().elapsedTime() : 0;
}

void ScrollContainer::onTouch(const TouchEvent& touch) {
    display::Stage* s = stage();
    if (!s) return;
    DisplayObject* owner = s->touchOwner();
    // A container inside this one drags with this finger already.
    if (auto* inner = dynamic_cast<ScrollContainer*>(owner); inner && inner != this) {
        // Forgetting the press makes this container ignore the finger's later moves, so the two do
        // not scroll together.
        if (inner->dragging_) {
            touchDown_ = false;
            return;
        }
    }
    // Taken in the container's space, not the content's, so moving the content does not alter the
    // reading.
    Point at = touch.location(*this);
    switch (touch.phase()) {
        case TouchPhase::Began: {
            touchDown_ = true;
            dragging_ = false;
            samples_.clear();
            samples_.push_back({now(), at});
            dragStart_ = at;
            if (motion_ != Motion::None) {
                // The finger stops the content; what it landed on is not tapped.
                motion_ = Motion::None;
                // Skips the minimum distance and claims the touch at once. Lifted without moving,
                // the finger goes through letGo(), which ends the scroll or settles it.
                beginDrag(at);
            }
            break;
        }
        case TouchPhase::Moved: {
            // Also false after stopScrolling() or scrollToPosition(), so a finger still down has
            // no effect until it presses again.
            if (!touchDown_) return;
            samples_.push_back({now(), at});
            // Old samples go, but two stay, so the queue stays short during a long drag.
            while (samples_.size() > 2 && samples_.front().time < now() - velocityWindow)
                samples_.pop_front();
            if (dragging_) {
                drag(at);
                break;
            }
            // By default 0.04 inch * 256 units = 10.24 units.
            double threshold = minimumDragDistance_ * unitsPerInch_;
            // Only an axis that can scroll counts, so a sideways swipe over purely vertical
            // content does not take the touch.
            if ((canScrollVertically() && std::abs(at.y - dragStart_.y) > threshold) ||
                (canScrollHorizontally() && std::abs(at.x - dragStart_.x) > threshold))
                beginDrag(at);
            break;
        }
        case TouchPhase::Ended:
            if (!touchDown_) return;
            touchDown_ = false;
            // Marks the time of lifting, so a pause before it cancels the throw: last moved at
            // 1.00 s and lifted at 1.30 s, only this sample is within the window and the speed is
            // 0.
            samples_.push_back({now(), at});
            if (dragging_) {
                dragging_ = false;
                letGo();
            }
            break;
        case TouchPhase::Cancelled:
            // The cancel that this container's own claim sends to the pressed child.
            if (dragging_ && owner == this && touch.pressed() != this) return;
            touchDown_ = false;
            // A cancelled drag never throws; it only springs back if past an edge.
            if (dragging_) {
                dragging_ = false;
                settle();
            }
            break;
    }
}

void ScrollContainer::beginDrag(Point at) {
    dragging_ = true;
    // Measured anew from here, so the content does not jump by the distance already moved.
    dragStart_ = at;
    dragStartX_ = scrollX_;
    dragStartY_ = scrollY_;
    startScrolling();
    // Last, because the cancel this sends to the pressed child bubbles back into onTouch(), which
    // recognises it by dragging_ being set.
    if (display::Stage* s = stage()) s->claimTouch(this);
}

void ScrollContainer::drag(Point at) {
    // Reckons from the drag's start, so a finger that goes back retraces the same positions. With
    // an elasticity of 0.33, a start of 20 and a finger moved by 50 give -30, shown as -9.9; 760
    // against a maximum of 700 becomes 719.8.
    auto follow = [this](double start, double moved, double max) {
        double v = start - moved;
        if (v < 0) return elasticEdges_ ? v * elasticity_ : 0.0;
        if (v > max) return elasticEdges_ ? max + (v - max) * elasticity_ : max;
        return v;
    };
    double x = canScrollHorizontally()
                   ? follow(dragStartX_, at.x - dragStart_.x, maxHorizontalScrollPosition())
                   : scrollX_;
    double y = canScrollVertically()
                   ? follow(dragStartY_, at.y - dragStart_.y, maxVerticalScrollPosition())
                   : scrollY_;
    moveTo(x, y);
}

Point ScrollContainer::throwVelocity() const {
    if (samples_.size() < 2) return {};
    const Sample& last = samples_.back();
    const Sample* first = &samples_.front();
    for (const Sample& s : samples_)
        if (s.time >= last.time - velocityWindow) {
            first = &s;
            break;
        }
    // Spans the oldest sample within the window to the last. A finger going from y 300 to 240 in
    // 0.05 s gives 60 / 0.05 = 1200 units a second, towards larger positions.
    double dt = last.time - first->time;
    if (dt <= 0) return {};
    // The content moves against the finger.
    return {-(last.point.x - first->point.x) / dt, -(last.point.y - first->point.y) / dt};
}

void ScrollContainer::letGo() {
    Point v = throwVelocity();
    // Movement across a fixed axis must not count towards the speed of a throw.
    if (!canScrollHorizontally()) v.x = 0;
    if (!canScrollVertically()) v.y = 0;
    if (snapToPages_) {
        auto page = [](double pos, double speed, double size, double max) {
            // On pages of 300 at position 420, or 1.4 pages, a fast throw forward goes to 600, one
            // back to 300, and a slow release to the nearest, 300. The clamp lets a last, shorter
            // page end at the maximum.
            if (size <= 0) return pos;
            double at = pos / size;
            double index = speed > restSpeed    ? std::ceil(at)
                           : speed < -restSpeed ? std::floor(at)
                                                : std::round(at);
            return clampTo(index * size, max);
        };
        startTween(page(scrollX_, v.x, viewWidth(), maxHorizontalScrollPosition()),
                   page(scrollY_, v.y, viewHeight(), maxVerticalScrollPosition()), settleSeconds);
        return;
    }
    // Content already past an edge is not thrown further; it goes to settle() instead.
    bool inside = scrollX_ == clampTo(scrollX_, maxHorizontalScrollPosition()) &&
                  scrollY_ == clampTo(scrollY_, maxVerticalScrollPosition());
    if (inside && std::hypot(v.x, v.y) > restSpeed) {
        velocityX_ = v.x;
        velocityY_ = v.y;
        motion_ = Motion::Throw;
        return;
    }
    settle();
}

void ScrollContainer::settle() {
    double x = clampTo(scrollX_, maxHorizontalScrollPosition());
    double y = clampTo(scrollY_, maxVerticalScrollPosition());
    if (x != scrollX_ || y != scrollY_)
        startTween(x, y, settleSeconds);
    else
        finishScrolling();
}

void ScrollContainer::advance(double seconds) {
    if (seconds <= 0) return;
    if (motion_ == Motion::Throw) {
        advanceThrow(seconds);
        return;
    }
    tweenTime_ += seconds;
    double ratio = tweenDuration_ > 0 ? tweenTime_ / tweenDuration_ : 1;
    // The tolerance stops rounding in the summed frame times from costing one more frame.
    if (ratio >= 1 - 1e-9) {
        motion_ = Motion::None;
        moveTo(tweenToX_, tweenToY_);
        finishScrolling();
        return;
    }
    double eased = anim::Transitions::apply(tweenTransition_, ratio);
    moveTo(tweenFromX_ + (tweenToX_ - tweenFromX_) * eased,
           tweenFromY_ + (tweenToY_ - tweenFromY_) * eased);
}

void ScrollContainer::advanceThrow(double seconds) {
    // Raised to the milliseconds passed, so slowing does not depend on the frame rate: at 0.998 a
    // frame of 1/60 s keeps about 0.967, and 1200 units a second fall to restSpeed in about 2.4 s.
    // The cap below 1 makes each throw end.
    double keep = std::pow(std::clamp(decelerationRate_, 0.0, 0.99999), seconds * 1000);
    double x = scrollX_ + velocityX_ * seconds;
    double y = scrollY_ + velocityY_ * seconds;
    velocityX_ *= keep;
    velocityY_ *= keep;
    // A throw stops at an edge.
    double maxX = maxHorizontalScrollPosition(), maxY = maxVerticalScrollPosition();
    // Only the axis that hit its edge stops; the other goes on.
    if (x != clampTo(x, maxX)) velocityX_ = 0;
    if (y != clampTo(y, maxY)) velocityY_ = 0;
    moveTo(clampTo(x, maxX), clampTo(y, maxY));
    if (std::hypot(velocityX_, velocityY_) <= restSpeed) {
        // Cleared before the complete event, so a listener can start a new scroll that is not
        // wiped out afterwards.
        motion_ = Motion::None;
        finishScrolling();
    }
}

void ScrollContainer::startTween(double x, double y, double seconds, anim::Transition transition) {
    // Starts from wherever the content is, so a new tween can take over from a running one without
    // a jump.
    tweenFromX_ = scrollX_;
    tweenFromY_ = scrollY_;
    tweenToX_ = x;
    tweenToY_ = y;
    tweenTime_ = 0;
    tweenDuration_ = seconds;
    tweenTransition_ = transition;
    motion_ = Motion::Tween;
    startScrolling();
}

void ScrollContainer::stopScrolling() {
    motion_ = Motion::None;
    touchDown_ = dragging_ = false;
    // Content past an edge is put back at once, without a spring.
    moveTo(clampTo(scrollX_, maxHorizontalScrollPosition()),
           clampTo(scrollY_, maxVerticalScrollPosition()));
    finishScrolling();
}

void ScrollContainer::scrollToPosition(double x, double y, double seconds,
                                       anim::Transition transition) {
    touchDown_ = dragging_ = false;
    // Limited by the content as it is now; the tween does not check its target again.
    x = clampTo(x, maxHorizontalScrollPosition());
    y = clampTo(y, maxVerticalScrollPosition());
    if (seconds <= 0) {
        motion_ = Motion::None;
        moveTo(x, y);
        // If nothing was scrolling, a jump sends just the scroll event, with no start or complete.
        finishScrolling();
        return;
    }
    startTween(x, y, seconds, transition);
}

void ScrollContainer::startScrolling() {
    if (scrolling_) return;
    scrolling_ = true;
    dispatchEventWith(SCROLL_START);
}

void ScrollContainer::finishScrolling() {
    if (!scrolling_) return;
    // Reset before the event, so a scroll begun by a listener gets its own start and complete.
    scrolling_ = false;
    dispatchEventWith(SCROLL_COMPLETE);
}

void ScrollContainer::moveTo(double x, double y) {
    bool moved = x != scrollX_ || y != scrollY_;
    scrollX_ = x;
    scrollY_ = y;
    // Rounds the placing only; the stored position keeps its fraction, so slow movement adds up:
    // 10.4 is drawn at -10 and still counts as 10.4.
    content_->setPosition(snapToPixels_ ? -std::round(x) : -x, snapToPixels_ ? -std::round(y) : -y);
    if (!moved) return;
    // Subclasses update before listeners hear of the move.
    scrollPositionChanged();
    dispatchEventWith(SCROLL);
}

Rectangle ScrollContainer::bounds(const DisplayObject* space) const {
    return transformationMatrixTo(space).apply(Rectangle{0, 0, viewWidth(), viewHeight()});
}

DisplayObject* ScrollContainer::hitTest(Point local) {
    // Content outside the view is clipped away, so it must not take touches there.
    if (!isHittable() || !Rectangle{0, 0, viewWidth(), viewHeight()}.contains(local))
        return nullptr;
    // Its empty area takes touches too, so that a drag can start anywhere in the view.
    DisplayObject* hit = Sprite::hitTest(local);
    return hit ? hit : this;
}

void ScrollContainer::render(render::Painter& painter) const {
    painter.pushClip({0, 0, viewWidth(), viewHeight()});
    painter.drawChild(*content_);
    painter.popClip();
}

}  // namespace platform::ui
