#pragma once
// Places rectangles on a fixed area, each as high up as it fits and there in the free space it
// fits most snugly; what is left of that space is cut in two and stays free. Space is never given
// back: a page that fills up is followed by a new one.
#include <optional>
#include <vector>

namespace platform::display {

class RectPacker {
public:
    struct Spot {
        int x, y;
    };

    RectPacker(int width, int height) : free_{{0, 0, width, height}} {}

    // Where a w x h rectangle goes, or none when it no longer fits.
    std::optional<Spot> insert(int w, int h);

private:
    struct Area {
        int x, y, w, h;
    };
    std::vector<Area> free_;
};

}  // namespace platform::display
