#include "tests/scene/screens/TextRoom.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/SlicedImage.hpp"

namespace scene {

namespace {

using platform::display::DisplayObject;
using platform::display::Image;
using platform::display::Point;
using platform::display::Quad;
using platform::display::Rectangle;
using platform::display::Sprite;
using platform::display::Stage;
using platform::display::TextField;

// A laid-out line may end a rounding step past what holds it.
constexpr double kSlack = 0.5;
// Two things side by side in a row share at least this much of the lower one's height.
constexpr double kSameRow = 0.5;

bool shows(const DisplayObject& o) {
    return o.visible() && o.alpha() > 0;
}

// What a text may be written on: a picture, a plate or a sliced frame.
bool isGround(const DisplayObject& o) {
    return dynamic_cast<const Image*>(&o) || dynamic_cast<const Quad*>(&o) ||
           dynamic_cast<const platform::ui::SlicedImage*>(&o);
}

std::string nameOf(const DisplayObject& o) {
    return o.name().empty() ? std::string(o.kind()) : o.name();
}

bool inside(const Rectangle& inner, const Rectangle& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

// Whether two boxes of one row overlap: a text running into the next, or onto an icon.
bool meets(const Rectangle& a, const Rectangle& b) {
    const Rectangle common = a.intersected(b);
    return common.width > kSlack && common.height > kSameRow * std::min(a.height, b.height);
}

// Where the letters of a text lie on the stage: its laid-out lines without the room that the
// face leaves above and below each line.
Rectangle inkOf(const TextField& field) {
    Rectangle laid = field.textBounds();
    const double lines = std::max<double>(1, field.lines().size());
    const double leading = std::max(0.0, (laid.height / lines - field.usedFontSize()) / 2);
    laid.y += leading;
    laid.height -= 2 * leading;
    const auto a = field.localToGlobal({laid.x, laid.y});
    const auto b = field.localToGlobal({laid.right(), laid.bottom()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

std::vector<std::string> crowdedTexts(const Stage& stage,
                                      const std::vector<ScreenInspection::ShownText>& texts) {
    std::vector<std::string> crowded;
    std::map<const TextField*, Rectangle> inkBoxes;
    for (const auto& shown : texts) inkBoxes[shown.field] = inkOf(*shown.field);

    for (const auto& [field, view, laid] : texts) {
        const Rectangle ink = inkBoxes[field];
        const auto* parent = field->parent();
        if (!parent || ink.width <= 0 || ink.height <= 0) continue;
        const std::string who = nameOf(*field) + " \"" + field->text() + "\"";
        const Point middle{ink.x + ink.width / 2, ink.y + ink.height / 2};
        const auto& siblings = parent->children();

        // The ground it is written on: the smallest picture under it that holds its middle.
        const DisplayObject* ground = nullptr;
        Rectangle groundBox;
        for (const auto& sibling : siblings) {
            if (sibling.get() == field) break;
            if (!shows(*sibling) || !isGround(*sibling)) continue;
            const Rectangle box = sibling->bounds(&stage);
            if (!box.contains(middle) || box.width * box.height < ink.width * ink.height) continue;
            if (!ground || box.width * box.height < groundBox.width * groundBox.height)
                ground = sibling.get(), groundBox = box;
        }
        if (ground && !inside(ink.intersected(view), groundBox))
            crowded.push_back(who + " crosses the edge of " + nameOf(*ground));

        // Its neighbours in the row: icons it must not touch, texts it must not run into.
        bool after = false;
        for (const auto& sibling : siblings) {
            if (sibling.get() == field) after = true;
            if (sibling.get() == field || sibling.get() == ground || !shows(*sibling)) continue;
            if (auto* other = dynamic_cast<const TextField*>(sibling.get())) {
                const auto it = inkBoxes.find(other);
                // Each pair once, from the first of the two.
                if (after && it != inkBoxes.end() && meets(ink, it->second))
                    crowded.push_back(who + " runs into " + nameOf(*other) + " \"" + other->text() +
                                      "\"");
            } else if (dynamic_cast<const Image*>(sibling.get())) {
                const Rectangle box = sibling->bounds(&stage);
                // A picture that holds the text's middle lies behind it.
                if (box.contains(middle)) continue;
                if (meets(ink, box)) crowded.push_back(who + " touches " + nameOf(*sibling));
            }
        }
    }
    return crowded;
}

}  // namespace scene
