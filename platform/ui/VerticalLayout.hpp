#pragma once
#include "platform/ui/ListLayout.hpp"

namespace platform::ui {

// One cell a row, top to bottom; the gap lies between rows.
class VerticalLayout : public ListLayout {
public:
    int columns(double, double) const override { return 1; }
};

}  // namespace platform::ui
