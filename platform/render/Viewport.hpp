#pragma once
// Where the design stage lands in the output: fitted whole, aspect kept, centred.
#include <algorithm>

#include "platform/display/Point.hpp"

namespace platform::render {

struct Viewport {
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;

    static Viewport fit(double stageWidth, double stageHeight, int pixelWidth, int pixelHeight) {
        double s = std::min(pixelWidth / stageWidth, pixelHeight / stageHeight);
        return {s, (pixelWidth - stageWidth * s) / 2, (pixelHeight - stageHeight * s) / 2,
                pixelWidth, pixelHeight};
    }
    // An output pixel position in stage units.
    display::Point toStage(double px, double py) const {
        return {(px - offsetX) / scale, (py - offsetY) / scale};
    }
};

}  // namespace platform::render
