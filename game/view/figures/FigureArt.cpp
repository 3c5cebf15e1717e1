/*
 * Builds a clip from the textures found under a prefix and adds it to the current stage's juggler,
 * returning null when the asset store is absent or has no such frames, so callers must test the
 * result.
 */
#include "game/view/figures/FigureArt.hpp"

#include "game/Root.hpp"
#include "game/view/figures/FigureMotion.hpp"
#include "platform/display/Stage.hpp"

namespace game {

platform::core::Ref<platform::display::MovieClip> FigureArt::make(const std::string& prefix,
                                                                  double fps) {
    if (!Root::assets) return nullptr;
    auto frames = Root::assets->getTextures(prefix);
    if (frames.empty()) return nullptr;
    auto art = platform::core::makeRef<platform::display::MovieClip>(std::move(frames), fps);
    art->setName(prefix);
    art->setScale(FigureMotion::PIXEL_SCALE);
    art->setTouchable(false);
    // Without a current stage the clip is still returned, but nothing here advances its frames.
    if (auto* stage = platform::display::Stage::current()) stage->juggler().add(art);
    return art;
}

}  // namespace game
