/*
 * Keeps the ordered child list behind drawing, hit testing and event traversal. Adding and
 * removing keep three things in step: the list, the child's parent pointer and the count of frame
 * listeners, which lets enter-frame traversal skip subtrees that have none. Both also send events
 * whose listeners may change the tree midway, so positions are worked out again afterwards.
 */
#include "platform/display/Sprite.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/render/Painter.hpp"

namespace platform::display {

DisplayObject* Sprite::addChild(Child child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObject* Sprite::addChildAt(Child child, int index) {
    if (!child) return nullptr;
    if (child.get() == this || child->isAncestorOf(*this)) {
        std::fprintf(stderr, "display: refused to add \"%s\" inside itself\n",
                     child->name().c_str());
        return nullptr;
    }
    index = std::clamp(index, 0, numChildren());
    // Already a child here: just the order changes, with no events sent.
    if (child->parent_ == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child.get();
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    // Leaving the old parent sends events whose listeners may have changed this list, so the index
    // is clamped again.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    if (child->frameListeners_) countFrameListeners(child->frameListeners_);
    // Sent once the parent is set, so that the event can bubble up through this container.
    child->dispatchEventWith(Event::ADDED, true);
    if (stage()) {
        Event e(Event::ADDED_TO_STAGE);
        child->broadcast(e);
    }
    return child.get();
}

Sprite::Child Sprite::removeChild(DisplayObject* child, bool dispose) {
    int index = getChildIndex(child);
    return index < 0 ? nullptr : removeChildAt(index, dispose);
}

Sprite::Child Sprite::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This reference keeps the child alive after the list lets go of it.
    Child child = children_[index];
    // The removal events go out while the child is still attached, so its listeners can still
    // reach the parent and the stage.
    child->dispatchEventWith(Event::REMOVED, true);
    if (stage()) {
        Event e(Event::REMOVED_FROM_STAGE);
        child->broadcast(e);
    }
    // A listener may have moved it already.
    int now = getChildIndex(child.get());
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->parent_ = nullptr;
        if (child->frameListeners_) countFrameListeners(-child->frameListeners_);
    }
    if (dispose) child->dispose();
    return child;
}

void Sprite::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end > numChildren()) end = numChildren();
    // Each removal shifts the next child down to begin, so i just counts: 1 to 3 removes index 1
    // twice.
    for (int i = begin; i < end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

DisplayObject* Sprite::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

DisplayObject* Sprite::getChildByName(std::string_view name) const {
    for (auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

// The index counts places after the child is taken out: moving A to 1 in A, B, C gives B, A, C.
void Sprite::setChildIndex(DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0) return;
    Child keep = children_[old];
    children_.erase(children_.begin() + old);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
}

bool Sprite::contains(const DisplayObject* object) const {
    return object && (object == this || isAncestorOf(*object));
}

Rectangle Sprite::bounds(const DisplayObject* space) const {
    std::optional<Rectangle> all;
    for (auto& c : children_) {
        Rectangle b = c->bounds(space);
        all = all ? all->united(b) : b;
    }
    if (!all) {
        // Without children the result is a zero-size box at this sprite's own origin, expressed in
        // the given space.
        Point p = transformationMatrixTo(space).apply(Point{});
        return {p.x, p.y, 0, 0};
    }
    return *all;
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!isHittable()) return nullptr;
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    // Backwards, since the last child is drawn on top and must be tried first.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[i].get();
        auto toChild = c->transformationMatrix().inverted();
        // A child whose matrix has no inverse, such as one scaled to zero, cannot be hit.
        if (!toChild) continue;
        if (DisplayObject* hit = c->hitTest(toChild->apply(local))) return hit;
    }
    return nullptr;
}

void Sprite::dispose() {
    // Disposed children are released here; the container itself stays where it is.
    auto children = std::move(children_);
    // The list is emptied before the children are disposed, so code run by their disposal does not
    // find them here.
    children_.clear();
    for (auto& c : children) {
        c->parent_ = nullptr;
        if (c->frameListeners_) countFrameListeners(-c->frameListeners_);
        c->dispose();
    }
    DisplayObject::dispose();
}

void Sprite::render(render::Painter& painter) const {
    if (clipRect_) painter.pushClip(*clipRect_);
    for (auto& c : children_) painter.drawChild(*c);
    if (clipRect_) painter.popClip();
}

void Sprite::collectSubtree(std::vector<core::Ref<DisplayObject>>& out, std::string_view type) {
    if (type == Event::ENTER_FRAME && frameListeners() == 0) return;
    DisplayObject::collectSubtree(out, type);
    for (auto& c : children_) c->collectSubtree(out, type);
}

}  // namespace platform::display
