/*
 * Packs sprites into one texture and writes the matching region list as JSON. pack() sorts
 * pointers to the sprites and tries ever wider textures through layout(), which only computes
 * positions; pixels are copied once a width is accepted. Regions follow the sorted order, so index
 * i means the same sprite in both lists.
 */
#include "tools/artgen/Atlas.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace tb::artgen {

namespace {

// Places every sprite on shelves of the given width; the height it needs, or none.
std::optional<int> layout(const std::vector<const Sprite*>& order, int width, int maxSide, int gap,
                          std::vector<Region>& out) {
    out.clear();
    int x = gap, y = gap, shelf = 0;
    for (const Sprite* s : order) {
        const int w = s->canvas->width(), h = s->canvas->height();
        // A sprite that cannot fit even an empty shelf, with a gap on both sides, rules out this
        // width.
        if (w + 2 * gap > width) return std::nullopt;
        if (x + w + gap > width) {
            x = gap;
            // With width 64 and gap 2, sprites of 30x20 and 30x10 land at (2, 2) and (2, 24), and
            // the height needed is 24 + 10 + 2 = 36.
            y += shelf + gap;
            shelf = 0;
        }
        out.push_back({s->name, x, y, w, h});
        x += w + gap;
        shelf = std::max(shelf, h);
    }
    const int height = y + shelf + gap;
    if (height > maxSide) return std::nullopt;
    return height;
}

int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

}  // namespace

Packed pack(const std::vector<Sprite>& sprites, int maxSide, int gap) {
    std::vector<const Sprite*> order;
    for (const auto& s : sprites) order.push_back(&s);
    // Tallest first keeps shelves full; the name breaks ties so a build is reproducible.
    std::stable_sort(order.begin(), order.end(), [](const Sprite* a, const Sprite* b) {
        if (a->canvas->height() != b->canvas->height())
            return a->canvas->height() > b->canvas->height();
        return a->name < b->name;
    });
    std::vector<Region> regions;
    // Try square-ish textures from small to large and keep the first that holds everything.
    for (int width = 64; width <= maxSide; width *= 2) {
        auto height = layout(order, width, maxSide, gap, regions);
        // A layout over twice as tall as wide waits for a wider texture: 200 high is refused at
        // width 64, while width 128 accepts up to 256.
        if (!height || (*height > width * 2 && width < maxSide)) continue;
        Packed packed{Canvas(width, powerOfTwoAtLeast(*height)), regions};
        for (size_t i = 0; i < order.size(); ++i)
            packed.image.draw(*order[i]->canvas, regions[i].x, regions[i].y);
        return packed;
    }
    throw std::runtime_error("pictures do not fit in one texture of " + std::to_string(maxSide));
}

std::string atlasJson(const std::string& imageFile, const std::vector<Region>& regions) {
    nlohmann::ordered_json doc;
    doc["image"] = imageFile;
    doc["regions"] = nlohmann::ordered_json::array();
    // Sorting a copy leaves the caller's regions in packing order.
    std::vector<Region> sorted = regions;
    std::sort(sorted.begin(), sorted.end(),
              [](const Region& a, const Region& b) { return a.name < b.name; });
    for (const auto& r : sorted)
        doc["regions"].push_back(
            {{"name", r.name}, {"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}});
    return doc.dump(1) + "\n";
}

}  // namespace tb::artgen
