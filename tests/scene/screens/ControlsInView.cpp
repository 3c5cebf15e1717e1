#include "tests/scene/screens/ControlsInView.hpp"

#include <algorithm>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/display/Button.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "platform/ui/SkinnedButton.hpp"
#include "platform/ui/TextInput.hpp"

namespace scene {

namespace {

using platform::display::Button;
using platform::display::DisplayObject;
using platform::display::Rectangle;
using platform::display::Sprite;
using platform::display::Stage;
using platform::ui::ScrollContainer;
using platform::ui::ScrollPolicy;

// What a finger works: buttons of both kinds and input fields.
bool isControl(const DisplayObject& o) {
    return dynamic_cast<const Button*>(&o) ||
           dynamic_cast<const platform::ui::SkinnedButton*>(&o) ||
           dynamic_cast<const platform::ui::TextInput*>(&o);
}

// A drawn edge may fall a rounding step outside its view.
constexpr double kSlack = 1;

// An open part of the stage and how far what lies in it can still scroll back toward its start
// and ahead toward its end along each axis: the views of all scrolling containers it lies in,
// from the one it lies in up to here.
struct View {
    Rectangle open;
    double backX = 0, aheadX = 0, backY = 0, aheadY = 0;
};
// The views a control lies in, the stage first: it must come into each at once.
using Views = std::vector<View>;

// Whether some shift within [-back, ahead] brings [from, to] inside [low, high].
bool reachable(double from, double to, double low, double high, double back, double ahead) {
    const double least = to - high - kSlack, most = from - low + kSlack;
    return least <= most && least <= ahead && most >= -back;
}

bool reachable(const Rectangle& box, const View& view) {
    return reachable(box.y, box.bottom(), view.open.y, view.open.bottom(), view.backY,
                     view.aheadY) &&
           reachable(box.x, box.right(), view.open.x, view.open.right(), view.backX, view.aheadX);
}

std::string where(const Rectangle& r) {
    std::ostringstream text;
    text << "at " << r.x << "," << r.y << " size " << r.width << "x" << r.height;
    return text.str();
}

}  // namespace

std::vector<std::string> controlsOutOfView(Stage& stage) {
    std::vector<std::string> found;
    std::function<void(DisplayObject&, Views, bool)> walk = [&](DisplayObject& o, Views views,
                                                                bool touchable) {
        if (!o.visible() || o.alpha() <= 0) return;
        touchable = touchable && o.touchable();
        if (isControl(o) && touchable && !o.name().empty()) {
            const Rectangle box = o.bounds(&stage);
            for (const View& view : views)
                if (!reachable(box, view)) {
                    found.push_back(o.name() + " " + where(box) + " out of " + where(view.open));
                    break;
                }
        }
        auto* sprite = dynamic_cast<Sprite*>(&o);
        if (!sprite) return;
        if (auto* scroller = dynamic_cast<ScrollContainer*>(&o)) {
            const bool across = scroller->horizontalScrollPolicy() != ScrollPolicy::Off;
            const bool along = scroller->verticalScrollPolicy() != ScrollPolicy::Off;
            const double x = scroller->horizontalScrollPosition();
            const double y = scroller->verticalScrollPosition();
            View own{o.bounds(&stage)};
            own.backX = across ? x : 0;
            own.aheadX = across ? scroller->maxHorizontalScrollPosition() - x : 0;
            own.backY = along ? y : 0;
            own.aheadY = along ? scroller->maxVerticalScrollPosition() - y : 0;
            // Its scroll moves what it holds through the views around it too.
            for (View& outer : views) {
                outer.backX += own.backX;
                outer.aheadX += own.aheadX;
                outer.backY += own.backY;
                outer.aheadY += own.aheadY;
            }
            views.push_back(own);
        } else if (const auto& clip = sprite->clipRect()) {
            const auto a = sprite->localToGlobal({clip->x, clip->y});
            const auto b = sprite->localToGlobal({clip->right(), clip->bottom()});
            views.back().open = views.back().open.intersected({a.x, a.y, b.x - a.x, b.y - a.y});
        }
        for (const auto& child : sprite->children()) walk(*child, views, touchable);
    };
    walk(stage, Views{View{{0, 0, stage.stageWidth(), stage.stageHeight()}}}, true);
    return found;
}

std::vector<std::string> controlsUnder(Stage& stage, const DisplayObject& cover) {
    std::vector<std::string> found;
    std::function<void(DisplayObject&, bool)> walk = [&](DisplayObject& o, bool touchable) {
        if (!o.visible() || o.alpha() <= 0 || &o == &cover) return;
        touchable = touchable && o.touchable();
        if (isControl(o) && touchable && !o.name().empty()) {
            const Rectangle both = o.bounds(&stage).intersected(cover.bounds(&stage));
            const DisplayObject* hit =
                both.isEmpty() ? nullptr
                               : stage.hitTest({both.x + both.width / 2, both.y + both.height / 2});
            if (hit && (hit == &cover || cover.isAncestorOf(*hit))) found.push_back(o.name());
        }
        if (auto* sprite = dynamic_cast<Sprite*>(&o))
            for (const auto& child : sprite->children()) walk(*child, touchable);
    };
    walk(stage, true);
    return found;
}

namespace {

// The named controls shown in and under `o`.
void shownControls(DisplayObject& o, bool touchable, std::vector<const DisplayObject*>& found) {
    if (!o.visible() || o.alpha() <= 0) return;
    touchable = touchable && o.touchable();
    if (isControl(o) && touchable && !o.name().empty()) found.push_back(&o);
    if (auto* sprite = dynamic_cast<Sprite*>(&o))
        for (const auto& child : sprite->children()) shownControls(*child, touchable, found);
}

}  // namespace

std::vector<std::string> controlsMeeting(Stage& stage, DisplayObject& over, DisplayObject& under) {
    std::vector<const DisplayObject*> upper, lower;
    shownControls(over, true, upper);
    shownControls(under, true, lower);
    std::vector<std::string> found;
    for (const DisplayObject* a : upper)
        for (const DisplayObject* b : lower)
            if (!a->bounds(&stage).intersected(b->bounds(&stage)).isEmpty())
                found.push_back(a->name() + " on " + b->name());
    return found;
}

}  // namespace scene
