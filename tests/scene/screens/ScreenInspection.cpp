#include "tests/scene/screens/ScreenInspection.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace scene {

namespace {

using platform::display::Button;
using platform::display::DisplayObject;
using platform::display::Image;
using platform::display::Rectangle;
using platform::display::Sprite;
using platform::display::Stage;
using platform::display::TextField;
using platform::ui::ScrollContainer;

// Half a unit of slack: a laid-out line may end a rounding step past its box.
constexpr double kSlack = 0.5;

std::string describe(const DisplayObject& o, const std::string& what) {
    return (o.name().empty() ? std::string(o.kind()) : o.name()) + " \"" + what + "\"";
}

// The object right under the stage that holds `o`: the game, a pop-up, a veil.
const DisplayObject* layerOf(const DisplayObject* o, const Stage& stage) {
    while (o && o->parent() && o->parent() != &stage) o = o->parent();
    return o;
}

// Whether the finger, landing on `hit` in place of `button`, is taken by something of the
// button's own layer that is no background: a control, a figure, a picture on top of it.
// A pop-up or its veil over the button is another layer and covers it by design.
bool takesTheTap(const DisplayObject* hit, const DisplayObject& button, const Stage& stage) {
    if (layerOf(hit, stage) != layerOf(&button, stage)) return false;
    // Scrolled content slides under the screen's fixed bars; that is no cover.
    for (const DisplayObject* o = button.parent(); o; o = o->parent())
        if (dynamic_cast<const ScrollContainer*>(o)) {
            if (!o->isAncestorOf(*hit)) return false;
            break;
        }
    const Rectangle b = hit->bounds(&stage);
    return b.width * b.height < stage.stageWidth() * stage.stageHeight() / 2;
}

}  // namespace

ScreenInspection ScreenInspection::of(Stage& stage) {
    ScreenInspection found;
    const Rectangle stageBox{0, 0, stage.stageWidth(), stage.stageHeight()};
    std::vector<const Button*> buttons;
    std::vector<Rectangle> buttonViews;
    // `view`: the part of the stage that the clipping ancestors leave open.
    std::function<void(DisplayObject&, Rectangle)> walk = [&](DisplayObject& o, Rectangle view) {
        if (!o.visible() || o.alpha() <= 0) return;
        const Rectangle box = o.bounds(&stage).intersected(view);
        if (auto* text = dynamic_cast<TextField*>(&o);
            text && !text->text().empty() && !box.isEmpty()) {
            const Rectangle laid = text->textBounds();
            const auto from = text->localToGlobal({laid.x, laid.y});
            const auto to = text->localToGlobal({laid.right(), laid.bottom()});
            found.texts.push_back({text,
                                   view,
                                   {std::min(from.x, to.x), std::min(from.y, to.y),
                                    std::abs(to.x - from.x), std::abs(to.y - from.y)}});
            if (laid.x < -kSlack || laid.y < -kSlack || laid.right() > text->width() + kSlack ||
                laid.bottom() > text->height() + kSlack)
                found.cutTexts.push_back(describe(o, text->text()));
            if (text->lines().size() > 1 && text->height() < 1.6 * text->fontSize())
                found.wrappedOneLiners.push_back(describe(o, text->text()));
        }
        if (auto* image = dynamic_cast<Image*>(&o);
            image && (!image->texture() || image->texture()->isPlaceholder()) && !box.isEmpty())
            found.missingPictures.push_back(
                describe(o, image->texture() ? image->texture()->name() : "no picture"));
        if (auto* button = dynamic_cast<Button*>(&o);
            button && button->touchable() && !o.name().empty() && !box.isEmpty()) {
            buttons.push_back(button);
            buttonViews.push_back(box);
        }
        auto* sprite = dynamic_cast<Sprite*>(&o);
        if (!sprite) return;
        Rectangle inner = view;
        const auto clipTo = [&](const Rectangle& clip) {
            const auto a = sprite->localToGlobal({clip.x, clip.y});
            const auto b = sprite->localToGlobal({clip.right(), clip.bottom()});
            inner = inner.intersected({a.x, a.y, b.x - a.x, b.y - a.y});
        };
        if (const auto& clip = sprite->clipRect()) clipTo(*clip);
        // A scroller shows its content through its view alone.
        if (auto* scroller = dynamic_cast<const ScrollContainer*>(sprite))
            clipTo({0, 0, scroller->viewWidth(), scroller->viewHeight()});
        for (const auto& child : sprite->children()) walk(*child, inner);
    };
    walk(stage, stageBox);

    for (size_t i = 0; i < buttons.size(); ++i) {
        const Button& button = *buttons[i];
        // A button under an untouchable ancestor takes no taps and covers nothing.
        bool reachable = true;
        for (const DisplayObject* o = &button; o; o = o->parent())
            if (!o->touchable()) reachable = false;
        if (!reachable) continue;
        const Rectangle& v = buttonViews[i];
        const DisplayObject* hit = stage.hitTest({v.x + v.width / 2, v.y + v.height / 2});
        if (!hit || hit == &button || button.isAncestorOf(*hit)) continue;
        if (takesTheTap(hit, button, stage))
            found.coveredButtons.push_back(
                button.name() + " under " +
                (hit->name().empty() ? std::string(hit->kind()) : hit->name()));
    }
    return found;
}

}  // namespace scene
