#pragma once
#include <algorithm>
#include <cmath>

#include "platform/ui/ListLayout.hpp"

namespace platform::ui {

// Cells left to right in rows, as many a row as the view's width holds (or a fixed number).
class TiledRowsLayout : public ListLayout {
public:
    // 0: as many as fit.
    int requestedColumnCount() const { return requestedColumns_; }
    void setRequestedColumnCount(int columns) { requestedColumns_ = columns; }

    int columns(double viewWidth, double cellWidth) const override {
        if (requestedColumns_ > 0) return requestedColumns_;
        double room = viewWidth - paddingLeft() - paddingRight() + horizontalGap();
        double step = cellWidth + horizontalGap();
        if (viewWidth <= 0 || step <= 0) return 1;
        return std::max(1, static_cast<int>(std::floor(room / step)));
    }

private:
    int requestedColumns_ = 0;
};

}  // namespace platform::ui
