#pragma once
// The looks a manifest entry can ask for. Each painter draws one picture at its source size.
#include <string>
#include <vector>

#include "tools/artgen/Canvas.hpp"
#include "tools/artgen/Lettering.hpp"
#include "tools/artgen/Manifest.hpp"

namespace tb::artgen {

struct Palette {
    Rgba base, light, dark, outline, ink;
};

Palette palette(const std::string& scheme);

// Draws the picture at w/pixel x h/pixel and blows it up to w x h with hard edges.
// Throws ManifestError for an unknown shape or a malformed entry.
Canvas paint(const Picture& picture, Lettering& lettering);

std::vector<std::string> shapeNames();

}  // namespace tb::artgen
