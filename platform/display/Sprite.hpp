#pragma once
// A container. Children are held strongly and drawn in order, the last on top. Adding a child
// that has a parent moves it; adding to an object on the stage sends "addedToStage" through the
// child's subtree (and "removedFromStage" on the way out).
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace platform::display {

class Sprite : public DisplayObject {
public:
    using Child = core::Ref<DisplayObject>;

    // Both return the child; adding an ancestor of this container (or itself) is refused.
    DisplayObject* addChild(Child child);
    DisplayObject* addChildAt(Child child, int index);
    // Detaches (and with `dispose` disposes) the child; returns it, or null if it is not ours.
    Child removeChild(DisplayObject* child, bool dispose = false);
    Child removeChildAt(int index, bool dispose = false);
    // Children from `begin` up to but not including `end` (-1: to the last).
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    // The first direct child of that name.
    DisplayObject* getChildByName(std::string_view name) const;
    int getChildIndex(const DisplayObject* child) const;  // -1 if not a child
    void setChildIndex(DisplayObject* child, int index);
    bool contains(const DisplayObject* object) const;
    const std::vector<Child>& children() const { return children_; }

    // Content outside this rectangle (in the sprite's space) is neither drawn nor touched.
    const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rectangle> r) { clipRect_ = r; }

    Rectangle bounds(const DisplayObject* space) const override;
    DisplayObject* hitTest(Point local) override;
    void dispose() override;
    void render(render::Painter& painter) const override;
    const char* kind() const override { return "Sprite"; }

protected:
    void collectSubtree(std::vector<core::Ref<DisplayObject>>& out, std::string_view type) override;

private:
    std::vector<Child> children_;
    std::optional<Rectangle> clipRect_;
};

}  // namespace platform::display
