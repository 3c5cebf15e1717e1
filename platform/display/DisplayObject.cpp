/*
 * Keeps one tree node's placement and works out geometry from it on demand. Changing a position,
 * pivot, scale or rotation just marks the matrix stale; the next read rebuilds it, and
 * transformationMatrixTo chains such matrices along the parent links. Bounds, sizes and point
 * conversion all rest on that chain. Tweens reach the same setters by property name, frame
 * listener counts travel up the parents, and broadcasts gather their receivers before sending.
 */
#include "platform/display/DisplayObject.hpp"

#include <cmath>
#include <sstream>

#include "platform/anim/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

namespace platform::display {

DisplayObject::~DisplayObject() = default;

// Measured in the object's own space, so its scale and rotation do not matter. Since x and y stay
// as they are, the picture shifts unless the pivot was already at the centre.
void DisplayObject::alignPivotToCenter() {
    Rectangle b = bounds(this);
    setPivotX(b.x + b.width / 2);
    setPivotY(b.y + b.height / 2);
}

void DisplayObject::setAlpha(double v) {
    // No number (a tween that divided by zero) reads as transparent; the clamp would keep it.
    alpha_ = std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
}

double DisplayObject::width() const {
    return boundsInParent().width;
}
double DisplayObject::height() const {
    return boundsInParent().height;
}

void DisplayObject::setWidth(double v) {
    // Measured unscaled so that a width of 0 can be left again.
    double saved = scaleX_;
    setScaleX(1);
    double natural = boundsInParent().width;
    setScaleX(saved);
    // The sign keeps a mirrored object mirrored: a scale of -2 on a natural width of 50, set to
    // 200, becomes -4. An object with no natural width keeps its scale, which avoids dividing by
    // zero.
    if (natural > 0) setScaleX((saved < 0 ? -1 : 1) * v / natural);
}

void DisplayObject::setHeight(double v) {
    double saved = scaleY_;
    setScaleY(1);
    double natural = boundsInParent().height;
    setScaleY(saved);
    if (natural > 0) setScaleY((saved < 0 ? -1 : 1) * v / natural);
}

Stage* DisplayObject::stage() const {
    // Null when the topmost object is not a Stage, as in a detached branch.
    return dynamic_cast<Stage*>(root());
}

DisplayObject* DisplayObject::root() const {
    auto* o = const_cast<DisplayObject*>(this);
    while (o->parent_) o = o->parent_;
    return o;
}

bool DisplayObject::isAncestorOf(const DisplayObject& other) const {
    // Starts at the parent, so an object does not count as its own ancestor.
    for (auto* p = other.parent_; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// Rebuilds the cached matrix if it is stale. The returned reference points at that cache, so copy
// it if it must outlast a later change to this object.
const Matrix& DisplayObject::transformationMatrix() const {
    if (!matrixStale_) return matrix_;
    Matrix& m = matrix_;
    if (rotation_ == 0) {
        // Most objects never turn: no sine or cosine for them.
        m = {scaleX_, 0, 0, scaleY_, x_ - scaleX_ * pivotX_, y_ - scaleY_ * pivotY_};
    } else {
        double cs = std::cos(rotation_), sn = std::sin(rotation_);
        m = {scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, x_, y_};
        m.tx -= m.a * pivotX_ + m.c * pivotY_;
        m.ty -= m.b * pivotX_ + m.d * pivotY_;
    }
    matrixStale_ = false;
    return m;
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* space) const {
    if (space == this) return {};
    Matrix toRoot;
    bool spaceIsAncestor = false;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (o == space) {
            spaceIsAncestor = true;
            break;
        }
        // The object's own matrix acts first and each parent's after it; swapping the order would
        // apply the parents' scale and rotation wrongly. The walk stops before the matrix of
        // `space`, but a null `space` takes in the root's matrix too.
        toRoot = o->transformationMatrix().after(toRoot);
    }
    if (!space || spaceIsAncestor) return toRoot;
    // A space elsewhere in the tree: go up to the root, then down into it.
    Matrix spaceToRoot = space->transformationMatrixTo(nullptr);
    auto rootToSpace = spaceToRoot.inverted();
    // A space that cannot be inverted, such as one scaled to 0, yields a matrix that collapses
    // everything onto the origin.
    return rootToSpace ? rootToSpace->after(toRoot) : Matrix{0, 0, 0, 0, 0, 0};
}

Rectangle DisplayObject::bounds(const DisplayObject* space) const {
    return transformationMatrixTo(space).apply(localBounds());
}

// Without a parent the null space still applies the object's own matrix, so width and height of a
// detached object reflect its scale.
Rectangle DisplayObject::boundsInParent() const {
    return bounds(parent_ ? static_cast<const DisplayObject*>(parent_) : nullptr);
}

Point DisplayObject::localToGlobal(Point local) const {
    return transformationMatrixTo(nullptr).apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    auto inv = transformationMatrixTo(nullptr).inverted();
    // With no inverse there is no matching local point, and a default Point is returned.
    return inv ? inv->apply(global) : Point{};
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!isHittable()) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

// With no parent there is nothing to detach from, yet a requested disposal still takes place.
void DisplayObject::removeFromParent(bool dispose) {
    if (parent_)
        parent_->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

// Leaves the parent link alone; detaching is the job of removeFromParent.
void DisplayObject::dispose() {
    removeEventListeners();
    anim::Juggler::removeEverywhere(this);
}

// Keep the names in step with property(): a tween checks a name there and then writes through
// here, ignoring the result. Width and height work by changing the scale.
bool DisplayObject::setProperty(std::string_view name, double v) {
    if (name == "x")
        setX(v);
    else if (name == "y")
        setY(v);
    else if (name == "pivotX")
        setPivotX(v);
    else if (name == "pivotY")
        setPivotY(v);
    else if (name == "scaleX")
        setScaleX(v);
    else if (name == "scaleY")
        setScaleY(v);
    else if (name == "scale")
        setScale(v);
    else if (name == "rotation")
        setRotation(v);
    else if (name == "alpha")
        setAlpha(v);
    else if (name == "width")
        setWidth(v);
    else if (name == "height")
        setHeight(v);
    else
        return false;
    return true;
}

std::optional<double> DisplayObject::property(std::string_view name) const {
    if (name == "x") return x_;
    if (name == "y") return y_;
    if (name == "pivotX") return pivotX_;
    if (name == "pivotY") return pivotY_;
    // "scale" reads the x axis alone but is written to both, so tweening an object scaled 2 by 1
    // starts both axes from 2.
    if (name == "scaleX" || name == "scale") return scaleX_;
    if (name == "scaleY") return scaleY_;
    if (name == "rotation") return rotation_;
    if (name == "alpha") return alpha_;
    if (name == "width") return width();
    if (name == "height") return height();
    return std::nullopt;
}

std::string DisplayObject::describe() const {
    Rectangle b = boundsInParent();
    std::ostringstream s;
    s << kind() << " \"" << name_ << "\" (" << b.x << "," << b.y << " " << b.width << "x"
      << b.height << ")";
    if (!visible_) s << " hidden";
    if (!touchable_) s << " untouchable";
    if (alpha_ < 1) s << " alpha=" << alpha_;
    return s.str();
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

void DisplayObject::listenersChanged(std::string_view type, int delta) {
    if (type == Event::ENTER_FRAME) countFrameListeners(delta);
}

void DisplayObject::countFrameListeners(int delta) {
    // Begins with this object and goes up to the root, so each container holds the sum for its
    // whole subtree and one new listener raises every level by 1.
    for (DisplayObject* o = this; o; o = o->parent_) o->frameListeners_ += delta;
}

void DisplayObject::broadcast(Event& event) {
    // Receivers are gathered first and held by strong references, so a listener may add, remove or
    // drop objects while the event goes round. One detached by an earlier listener still gets it.
    std::vector<core::Ref<DisplayObject>> listeners;
    collectSubtree(listeners, event.type());
    for (auto& o : listeners) o->dispatchEvent(event);
}

void DisplayObject::collectSubtree(std::vector<core::Ref<DisplayObject>>& out,
                                   std::string_view type) {
    // Takes a strong reference to `this`, so the object must already be owned by a Ref; otherwise
    // dropping the list would delete it.
    if (hasEventListener(type)) out.emplace_back(this);
}

}  // namespace platform::display
