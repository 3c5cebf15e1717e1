#pragma once
// Something on the display tree. Position, pivot, scale (negative mirrors), rotation (radians)
// and alpha are relative to the parent. `parent` and `stage` are kept right by the containers;
// removing an object only detaches it, `dispose` strips its listeners, tweens and children.
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/BlendMode.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Rectangle.hpp"

namespace platform::render {
class Painter;
}

namespace platform::display {

class Sprite;
class Stage;

class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v, matrixStale_ = true; }
    void setY(double v) { y_ = v, matrixStale_ = true; }
    void setPosition(double x, double y) { x_ = x, y_ = y, matrixStale_ = true; }
    // The local point that sits at (x, y) and about which the object scales and turns.
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double v) { pivotX_ = v, matrixStale_ = true; }
    void setPivotY(double v) { pivotY_ = v, matrixStale_ = true; }
    void alignPivotToCenter();
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { scaleX_ = v, matrixStale_ = true; }
    void setScaleY(double v) { scaleY_ = v, matrixStale_ = true; }
    void setScale(double v) { scaleX_ = scaleY_ = v, matrixStale_ = true; }
    double rotation() const { return rotation_; }
    void setRotation(double radians) { rotation_ = radians, matrixStale_ = true; }
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // An untouchable object (and all inside it) lets touches through.
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    const std::string& name() const { return name_; }
    void setName(std::string_view v) { name_ = v; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode v) { blendMode_ = v; }

    // Size in the parent's space; setting one scales the object to it.
    double width() const;
    double height() const;
    void setWidth(double v);
    void setHeight(double v);

    Sprite* parent() const { return parent_; }
    // The stage this object is on, or null while it is off the stage.
    Stage* stage() const;
    // The topmost ancestor (the object itself when it has no parent).
    DisplayObject* root() const;
    bool isAncestorOf(const DisplayObject& other) const;
    // Frame listeners on this object and inside it: the frame's walk skips what has none.
    int frameListeners() const { return frameListeners_; }

    // From this object's space to the parent's; kept until the position, pivot, scale or
    // rotation changes.
    const Matrix& transformationMatrix() const;
    // From this object's space to `space` (null: the root's space, the stage for objects on it).
    Matrix transformationMatrixTo(const DisplayObject* space) const;
    // The box around the object in the space of `space` (null: the root's space).
    virtual Rectangle bounds(const DisplayObject* space) const;
    Rectangle boundsInParent() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The topmost touchable object at a local point, or null; honours visibility, alpha 0,
    // touchable and clipping.
    virtual DisplayObject* hitTest(Point local);

    void removeFromParent(bool dispose = false);
    // Strips listeners, tweens and children; the object may still be referenced but is spent.
    virtual void dispose();

    // Named numeric properties, as tweens drive them; false for a name the object lacks.
    virtual bool setProperty(std::string_view name, double value);
    virtual std::optional<double> property(std::string_view name) const;

    // Draws the object's own content in its own space (the painter holds its transform).
    virtual void render(render::Painter& painter) const {}
    // One line for a text dump of the tree: kind, name and what a player would see.
    virtual std::string describe() const;
    virtual const char* kind() const { return "DisplayObject"; }

protected:
    // The object's own content in its own space; empty for pure containers.
    virtual Rectangle localBounds() const { return {}; }
    EventDispatcher* bubbleParent() const override;
    void listenersChanged(std::string_view type, int delta) override;
    // Adds `delta` to the frame listeners counted here and in every container above.
    void countFrameListeners(int delta);
    // Sends a non-bubbling event to this object and everything inside it.
    void broadcast(Event& event);
    virtual void collectSubtree(std::vector<core::Ref<DisplayObject>>& out, std::string_view type);
    bool isHittable() const { return visible_ && touchable_ && alpha_ > 0; }

private:
    friend class Sprite;
    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    double alpha_ = 1;
    mutable Matrix matrix_;
    mutable bool matrixStale_ = true;
    bool visible_ = true, touchable_ = true;
    BlendMode blendMode_ = BlendMode::Auto;
    std::string name_;
    Sprite* parent_ = nullptr;
    int frameListeners_ = 0;
};

}  // namespace platform::display
