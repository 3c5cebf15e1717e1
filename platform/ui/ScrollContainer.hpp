#pragma once
// A clipped view onto content that may be larger than it. Children added to the container go
// into its content, which a finger drags and throws. A drag that passes the minimum distance
// takes the touch from the child under the finger, so a button there does not fire; a touch that
// lands while the content still moves only stops it. Events: "scrollStart" when it begins to
// move, "scroll" on every change of position, "scrollComplete" when it comes to rest.
#include <deque>

#include "platform/anim/Transitions.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/ui/ScrollPolicy.hpp"

namespace platform::ui {

class ScrollContainer : public display::Sprite {
public:
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* SCROLL_START = "scrollStart";
    static constexpr const char* SCROLL_COMPLETE = "scrollComplete";

    // A size of 0 follows the content along that axis.
    explicit ScrollContainer(double width = 0, double height = 0);

    // The content. These hide the container's own child list: the content layer is its only
    // real child.
    display::DisplayObject* addChild(Child child);
    display::DisplayObject* addChildAt(Child child, int index);
    Child removeChild(display::DisplayObject* child, bool dispose = false);
    Child removeChildAt(int index, bool dispose = false);
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);
    int numChildren() const;
    display::DisplayObject* getChildAt(int index) const;
    display::DisplayObject* getChildByName(std::string_view name) const;
    int getChildIndex(const display::DisplayObject* child) const;
    void setChildIndex(display::DisplayObject* child, int index);
    display::Sprite& content() const { return *content_; }

    // The view's size; width() and height() report it too.
    double viewWidth() const;
    double viewHeight() const;
    void setSize(double width, double height);
    void setWidth(double width) { setSize(width, explicitHeight_); }
    void setHeight(double height) { setSize(explicitWidth_, height); }

    ScrollPolicy horizontalScrollPolicy() const { return horizontalPolicy_; }
    ScrollPolicy verticalScrollPolicy() const { return verticalPolicy_; }
    // Turning a policy off also stops any scrolling under way.
    void setHorizontalScrollPolicy(ScrollPolicy policy);
    void setVerticalScrollPolicy(ScrollPolicy policy);

    // How far a finger must move, in inches, before the content follows it.
    double minimumDragDistance() const { return minimumDragDistance_; }
    void setMinimumDragDistance(double inches) { minimumDragDistance_ = inches; }
    // Design units in one inch of the screen, for every container.
    static double unitsPerInch() { return unitsPerInch_; }
    static void setUnitsPerInch(double units) { unitsPerInch_ = units; }
    // The share of a throw's speed kept after each millisecond.
    double decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(double rate) { decelerationRate_ = rate; }
    // With elastic edges a drag may pull the content past its ends by this share of the finger's
    // way; it springs back when let go.
    bool hasElasticEdges() const { return elasticEdges_; }
    void setHasElasticEdges(bool on) { elasticEdges_ = on; }
    double elasticity() const { return elasticity_; }
    void setElasticity(double share) { elasticity_ = share; }
    // Let go, the content comes to rest on a whole page (one view's size).
    bool snapToPages() const { return snapToPages_; }
    void setSnapToPages(bool on) { snapToPages_ = on; }
    // The content is drawn at whole units, so that pixel art does not shimmer while it moves.
    bool snapScrollPositionsToPixels() const { return snapToPixels_; }
    void setSnapScrollPositionsToPixels(bool on);

    double horizontalScrollPosition() const { return scrollX_; }
    double verticalScrollPosition() const { return scrollY_; }
    // Kept within 0 and the maximum of the content there now; stops no scrolling.
    void setHorizontalScrollPosition(double x);
    void setVerticalScrollPosition(double y);
    double maxHorizontalScrollPosition() const;
    double maxVerticalScrollPosition() const;

    // From the moment a drag passes the minimum distance, or an animation starts, until the
    // content is at rest.
    bool isScrolling() const { return scrolling_; }
    // The content stays where it is now (inside its limits); a finger still down no longer
    // drags it.
    void stopScrolling();
    // Moves the content there over `seconds` (0: at once) along `transition`; limits apply.
    // A finger on the content, or a scroll policy turned off, stops it.
    void scrollToPosition(double x, double y, double seconds = 0.5,
                          anim::Transition transition = anim::Transition::EaseOut);

    display::Rectangle bounds(const display::DisplayObject* space) const override;
    display::DisplayObject* hitTest(display::Point local) override;
    void render(render::Painter& painter) const override;
    const char* kind() const override { return "ScrollContainer"; }

protected:
    // The size of what scrolls; by default the extent of the children from the origin.
    virtual double contentWidth() const;
    virtual double contentHeight() const;
    // After every move of the content and change of size.
    virtual void scrollPositionChanged() {}
    double explicitWidth() const { return explicitWidth_; }

private:
    enum class Motion { None, Throw, Tween };
    struct Sample {
        double time;
        display::Point point;
    };

    void onTouch(const display::TouchEvent& touch);
    void beginDrag(display::Point at);
    void drag(display::Point at);
    void letGo();
    void advance(double seconds);
    void advanceThrow(double seconds);
    void startTween(double x, double y, double seconds,
                    anim::Transition transition = anim::Transition::EaseOut);
    void settle();
    void startScrolling();
    void finishScrolling();
    void moveTo(double x, double y);
    bool canScrollHorizontally() const;
    bool canScrollVertically() const;
    double now() const;
    display::Point throwVelocity() const;

    core::Ref<display::Sprite> content_;
    double explicitWidth_, explicitHeight_;
    ScrollPolicy horizontalPolicy_ = ScrollPolicy::Auto;
    ScrollPolicy verticalPolicy_ = ScrollPolicy::Auto;
    double minimumDragDistance_ = 0.04;
    double decelerationRate_ = 0.998;
    bool elasticEdges_ = true;
    double elasticity_ = 0.33;
    bool snapToPages_ = false;
    bool snapToPixels_ = false;
    static inline double unitsPerInch_ = 256;

    double scrollX_ = 0, scrollY_ = 0;
    bool scrolling_ = false;

    // The finger.
    bool touchDown_ = false;
    bool dragging_ = false;
    display::Point dragStart_;
    double dragStartX_ = 0, dragStartY_ = 0;
    std::deque<Sample> samples_;

    // What moves the content while no finger does.
    Motion motion_ = Motion::None;
    double velocityX_ = 0, velocityY_ = 0;
    double tweenFromX_ = 0, tweenFromY_ = 0, tweenToX_ = 0, tweenToY_ = 0;
    double tweenTime_ = 0, tweenDuration_ = 0;
    anim::Transition tweenTransition_ = anim::Transition::EaseOut;
};

}  // namespace platform::ui
