#pragma once
// Where a list puts its rows: cells of one size in rows of a number of columns, inside a padding
// and with gaps between them. Knowing the cell size, the list lays out only what is in view.
#include <utility>

#include "platform/display/Point.hpp"

namespace platform::ui {

class ListLayout {
public:
    virtual ~ListLayout() = default;

    // Cells side by side in a view this wide (0: not fixed).
    virtual int columns(double viewWidth, double cellWidth) const = 0;

    double paddingTop() const { return paddingTop_; }
    double paddingRight() const { return paddingRight_; }
    double paddingBottom() const { return paddingBottom_; }
    double paddingLeft() const { return paddingLeft_; }
    void setPadding(double all) { setPadding(all, all, all, all); }
    void setPadding(double top, double right, double bottom, double left);
    double horizontalGap() const { return horizontalGap_; }
    double verticalGap() const { return verticalGap_; }
    void setGap(double both) { horizontalGap_ = verticalGap_ = both; }
    void setHorizontalGap(double gap) { horizontalGap_ = gap; }
    void setVerticalGap(double gap) { verticalGap_ = gap; }

    // The top left corner of cell `index`.
    display::Point position(int index, int columns, double cellWidth, double cellHeight) const;
    // The size of `count` cells with the padding round them.
    display::Point contentSize(int count, int columns, double cellWidth, double cellHeight) const;
    // The cells from `first` up to but not including `second` that a view from `top` down
    // `height` units shows, at least in part.
    std::pair<int, int> visibleRange(int count, int columns, double cellHeight, double top,
                                     double height) const;

private:
    double paddingTop_ = 0, paddingRight_ = 0, paddingBottom_ = 0, paddingLeft_ = 0;
    double horizontalGap_ = 0, verticalGap_ = 0;
};

}  // namespace platform::ui
