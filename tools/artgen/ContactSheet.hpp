#pragma once
// One overview picture of every generated picture with its name, folder by folder.
#include <string>
#include <vector>

#include "tools/artgen/Canvas.hpp"
#include "tools/artgen/Lettering.hpp"
#include "tools/artgen/Manifest.hpp"

namespace tb::artgen {

struct Drawn {
    const Picture* picture;
    const Canvas* canvas;
};

Canvas contactSheet(const std::vector<Drawn>& pictures, Lettering& lettering);

}  // namespace tb::artgen
