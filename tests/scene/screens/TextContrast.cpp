/*
 * Checks texts by reading the screenshot's pixels instead of trusting the display tree for what
 * lies behind them. The stage gives each text's box, colour and cover, and the picture gives the
 * colours drawn there, so both must show the same moment. Each box is clipped, dropped if
 * something covers it, then its pixels are split into letters and surroundings. The most frequent
 * surrounding colour goes with the text's own into the contrast ratio, and texts below the limit
 * come back as readable lines.
 */
#include "tests/scene/screens/TextContrast.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "platform/display/Button.hpp"

namespace scene {

namespace {

using platform::display::Button;
using platform::display::DisplayObject;
using platform::display::Image;
using platform::display::Quad;
using platform::display::Rectangle;
using platform::display::Sprite;
using platform::display::Stage;

// Turns a channel of 0 to 255 into linear light from 0 to 1, by the sRGB curve. Values up to 10
// take the straight part, since 10 / 255 is about 0.0392; 119 takes the power and gives about
// 0.184.
double channel(uint32_t value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double luminance(uint32_t rgb) {
    return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) +
           0.0722 * channel(rgb & 0xFF);
}

// A letter's own pixels and its edges close to full cover: near the text's colour.
bool nearColour(uint32_t a, uint32_t b) {
    // The casts to int keep the difference signed; unsigned values would wrap where b is the
    // larger. One channel 13 apart is enough to refuse the pair.
    for (int shift : {16, 8, 0})
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 12) return false;
    return true;
}

std::string hex(uint32_t rgb) {
    char out[8];
    std::snprintf(out, sizeof out, "%06X", rgb & 0xFFFFFF);
    return out;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Brings the picture to one 32-bit layout, which pixelAt relies on. The result is null when either
// loading or converting fails.
Surface readPicture(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0),
                   SDL_FreeSurface);
}

// The pitch counts bytes, and rows may be padded, so the row is found in bytes before it is read
// as pixels. There is no bounds check: the caller keeps x and y inside the picture.
uint32_t pixelAt(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(s.pixels) + y * s.pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

// Whether a layer of the stage above the one that holds `field` draws over `box`.
bool underAnotherLayer(const Stage& stage, const DisplayObject& field, const Rectangle& box) {
    // Climbs to the stage's direct child that holds the field, as only those children are compared
    // below.
    const DisplayObject* layer = &field;
    while (layer->parent() && layer->parent() != &stage) layer = layer->parent();
    bool above = false;
    for (const auto& child : stage.children()) {
        if (child.get() == layer) {
            above = true;
            continue;
        }
        if (above && child->visible() && child->alpha() > 0 &&
            !child->bounds(&stage).intersected(box).isEmpty())
            return true;
    }
    return false;
}

}  // namespace

double contrastRatio(uint32_t rgb, uint32_t otherRgb) {
    const double a = luminance(rgb), b = luminance(otherRgb);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// An unreadable screenshot gives one entry instead of an empty list, so it can't pass for a screen
// without faint texts.
std::vector<std::string> faintTexts(Stage& stage,
                                    const std::vector<ScreenInspection::ShownText>& texts,
                                    const std::string& screenshot) {
    std::vector<std::string> faint;
    const Surface picture = readPicture(screenshot);
    if (!picture) return {"no screenshot to read at " + screenshot};
    const Rectangle frame{0, 0, double(picture->w), double(picture->h)};
    for (const auto& [field, view, laid] : texts) {
        const Rectangle box = laid.intersected(view).intersected(frame);
        if (box.width < 1 || box.height < 1 || underAnotherLayer(stage, *field, box)) continue;
        // A control of its own layer over its middle (a bar's button) hides it.
        const DisplayObject* top = stage.hitTest({box.x + box.width / 2, box.y + box.height / 2});
        // A button that contains the field is its ancestor, so a button's own label is still
        // measured.
        if (top && top != field && !top->isAncestorOf(*field) && dynamic_cast<const Button*>(top))
            continue;
        // The colour that most of the box shows apart from the letters is what lies behind.
        std::unordered_map<uint32_t, int> counts;
        int all = 0, around = 0;
        const int x0 = int(std::floor(box.x)), y0 = int(std::floor(box.y));
        // Rounding outwards takes in pixels that the box covers only in part: from 10.3 to 12.2 it
        // reads columns 10, 11 and 12.
        const int x1 = int(std::ceil(box.right())), y1 = int(std::ceil(box.bottom()));
        for (int y = y0; y < y1 && y < picture->h; ++y)
            for (int x = x0; x < x1 && x < picture->w; ++x) {
                const uint32_t shown = pixelAt(*picture, x, y);
                ++all;
                if (nearColour(shown, field->color())) continue;
                ++counts[shown];
                ++around;
            }
        // Nothing of its colour shows: something of its own layer covers it.
        if (all - around == 0) continue;
        // Hardly anything but the text's own colour: a text the colour of its ground.
        uint32_t ground = field->color();
        // At least a tenth of the pixels must differ from the text's colour to name a ground. With
        // 50 of 600 the ground stays the text's own colour, the ratio is 1 and the text is
        // reported. Passing this test also means that counts has an entry to pick.
        if (around * 10 >= all) {
            ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                         return a.second < b.second;
                     })->first;
        }
        const double ratio = contrastRatio(field->color(), ground);
        // The unrounded ratio decides, so 4.496 is reported although it prints as 4.50.
        if (ratio < kLeastTextContrast) {
            char shown[16];
            std::snprintf(shown, sizeof shown, "%.2f", ratio);
            faint.push_back((field->name().empty() ? std::string("TextField") : field->name()) +
                            " \"" + field->text() + "\" " + hex(field->color()) + " on " +
                            hex(ground) + ": " + shown);
        }
    }
    return faint;
}

}  // namespace scene
