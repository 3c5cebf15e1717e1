/*
 * Converts between cell indexes and places in a grid filled row by row. position() and
 * contentSize() turn indexes and counts into units, and visibleRange() turns a scroll offset back
 * into indexes of whole rows. Each raises the column count to at least 1, so the divisions hold.
 */
#include "platform/ui/ListLayout.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {

void ListLayout::setPadding(double top, double right, double bottom, double left) {
    paddingTop_ = top;
    paddingRight_ = right;
    paddingBottom_ = bottom;
    paddingLeft_ = left;
}

display::Point ListLayout::position(int index, int columns, double cellWidth,
                                    double cellHeight) const {
    columns = std::max(1, columns);
    // With 3 columns, index 7 is column 1 of row 2.
    int column = index % columns, row = index / columns;
    return {paddingLeft_ + column * (cellWidth + horizontalGap_),
            paddingTop_ + row * (cellHeight + verticalGap_)};
}

display::Point ListLayout::contentSize(int count, int columns, double cellWidth,
                                       double cellHeight) const {
    columns = std::max(1, columns);
    // Rounds up, so 7 cells in 3 columns make 3 rows.
    int rows = (count + columns - 1) / columns;
    int across = std::min(count, columns);
    // Gaps lie only between cells: 3 cells of 40 with gaps of 10 span 140.
    auto span = [](int n, double cell, double gap) { return n > 0 ? n * cell + (n - 1) * gap : 0; };
    return {paddingLeft_ + span(across, cellWidth, horizontalGap_) + paddingRight_,
            paddingTop_ + span(rows, cellHeight, verticalGap_) + paddingBottom_};
}

std::pair<int, int> ListLayout::visibleRange(int count, int columns, double cellHeight, double top,
                                             double height) const {
    columns = std::max(1, columns);
    double step = cellHeight + verticalGap_;
    // Without a positive step rows cannot be told apart, so the range covers all cells.
    if (count <= 0 || step <= 0) return {0, count};
    int rows = (count + columns - 1) / columns;
    int firstRow = std::clamp(static_cast<int>(std::floor((top - paddingTop_) / step)), 0, rows);
    // A row whose top is at or past the view's bottom edge is out of view.
    double bottom = top + height - paddingTop_;
    // With a step of 50 and no padding, a view of 100 from 120 shows rows 2 to 4. The lower clamp
    // keeps the range from turning backwards.
    int endRow = std::clamp(static_cast<int>(std::ceil(bottom / step)), firstRow, rows);
    // The last row may be part filled, hence the cap at count.
    return {firstRow * columns, std::min(count, endRow * columns)};
}

}  // namespace platform::ui
