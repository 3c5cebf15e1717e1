#pragma once
// Packs the pictures of one atlas into one texture, shelf by shelf, tallest first.
#include <string>
#include <vector>

#include "tools/artgen/Canvas.hpp"

namespace tb::artgen {

struct Region {
    std::string name;
    int x, y, w, h;
};

struct Packed {
    Canvas image;
    std::vector<Region> regions;
};

struct Sprite {
    std::string name;
    const Canvas* canvas;
};

// Throws std::runtime_error when the pictures do not fit in maxSide x maxSide.
Packed pack(const std::vector<Sprite>& sprites, int maxSide = 4096, int gap = 2);

// {"image":"NAME.png","regions":[{"name":..,"x":..,"y":..,"w":..,"h":..}, ...]}
std::string atlasJson(const std::string& imageFile, const std::vector<Region>& regions);

}  // namespace tb::artgen
