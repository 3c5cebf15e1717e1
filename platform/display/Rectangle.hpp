/*
 * Axis-aligned box arithmetic in doubles, where a width or height of zero or less counts as empty.
 */
#pragma once
#include <algorithm>

#include "platform/display/Point.hpp"

namespace platform::display {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Edges left and top belong to the rectangle, right and bottom do not.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    // Empty boxes still count by their position: 10x10 at 0,0 with 0x0 at 20,5 gives 20x10 at 0,0.
    Rectangle united(const Rectangle& o) const {
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    // Boxes that lie apart give a size of zero, not a negative one: x spans 0-10 and 20-30 give
    // width 0 at x 20.
    Rectangle intersected(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
    }
    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace platform::display
