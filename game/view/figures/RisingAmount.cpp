/*
 * Puts a text field into the parent and hands its rise, fade and removal to a tween on the stage's
 * juggler, so the caller has nothing to keep or clean up.
 */
#include "game/view/figures/RisingAmount.hpp"

#include <string>

#include "game/app/AppSettings.hpp"
#include "game/utils/FontWeight.hpp"
#include "game/utils/NumberFormat.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

namespace game {

using platform::core::makeRef;

void RisingAmount::show(platform::display::Sprite& parent, double centreX, double y,
                        int64_t amount) {
    constexpr double kWidth = 200;
    auto text = makeRef<platform::display::TextField>(
        kWidth, 30, "+ " + NumberFormat::style1(amount), AppSettings::fontName, 26, 0x2FBF3A);
    FontWeight::embolden(*text);
    text->setName("risingAmount");
    text->setHAlign(platform::display::HAlign::Center);
    text->setTouchable(false);
    // The text is centred inside its field, so the field starts half its width to the left: a
    // centre of 320 gives x 220.
    text->setPosition(centreX - kWidth / 2, y);
    parent.addChild(text);
    auto* stage = platform::display::Stage::current();
    if (!stage) return;
    auto tween = makeRef<platform::anim::Tween>(text.get(), SECONDS);
    tween->animate("y", y - RISE).fadeTo(0);
    platform::core::Weak<platform::display::TextField> weak(text.get());
    tween->onComplete([weak] {
        // The weak reference keeps the callback from holding the text alive, and makes it do
        // nothing if the text has gone before the tween ends.
        if (auto* t = weak.get()) t->removeFromParent(true);
    });
    stage->juggler().add(tween);
}

}  // namespace game
