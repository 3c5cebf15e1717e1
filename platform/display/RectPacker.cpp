#include "platform/display/RectPacker.hpp"

#include <algorithm>

namespace platform::display {

std::optional<RectPacker::Spot> RectPacker::insert(int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    // The free area where the rectangle's bottom is highest, and of those the one whose shorter
    // leftover side is the smallest: the area fills from the top, so what lies below the lowest
    // rectangle stays untouched.
    auto best = free_.end();
    int bestBottom = 0, bestFit = 0;
    for (auto it = free_.begin(); it != free_.end(); ++it) {
        if (it->w < w || it->h < h) continue;
        const int bottom = it->y + h;
        const int fit = std::min(it->w - w, it->h - h);
        if (best == free_.end() || bottom < bestBottom || (bottom == bestBottom && fit < bestFit))
            best = it, bestBottom = bottom, bestFit = fit;
    }
    if (best == free_.end()) return std::nullopt;
    Area area = *best;
    free_.erase(best);
    // The cut runs along the shorter leftover, keeping the bigger piece whole.
    Area right, below;
    if (area.w - w < area.h - h) {
        right = {area.x + w, area.y, area.w - w, h};
        below = {area.x, area.y + h, area.w, area.h - h};
    } else {
        right = {area.x + w, area.y, area.w - w, area.h};
        below = {area.x, area.y + h, w, area.h - h};
    }
    for (const Area& a : {right, below})
        if (a.w > 0 && a.h > 0) free_.push_back(a);
    return Spot{area.x, area.y};
}

}  // namespace platform::display
