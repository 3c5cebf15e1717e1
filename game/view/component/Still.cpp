/*
 * Makes untouchable pictures through one private builder, with three entry points that differ in
 * how they treat missing art and whether they attach the result.
 */
#include "game/view/component/Still.hpp"

#include "game/Root.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Image;
using platform::display::Texture;

namespace {

Ref<Image> stillOf(Ref<Texture> texture, const std::string& name, double scale, double x,
                   double y) {
    auto image = makeRef<Image>(std::move(texture));
    image->setName(name);
    image->setScale(scale);
    image->setPosition(x, y);
    image->setTouchable(false);
    return image;
}

}  // namespace

// Passes the texture on untested, so the caller gets an image object even without art.
Ref<Image> still(const std::string& name, double scale, double x, double y) {
    return stillOf(Root::texture(name), name, scale, x, y);
}

Ref<Image> stillIfLoaded(const std::string& name, double scale, double x, double y) {
    auto texture = Root::texture(name);
    if (!texture) return nullptr;
    return stillOf(std::move(texture), name, scale, x, y);
}

// The result is null when nothing was added, so callers must test it before changing the picture
// further.
Ref<Image> stillOn(platform::display::Sprite& parent, const std::string& name, double scale,
                   double x, double y) {
    auto image = stillIfLoaded(name, scale, x, y);
    if (image) parent.addChild(image);
    return image;
}

}  // namespace game
