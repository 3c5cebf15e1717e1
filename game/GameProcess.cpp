#include "game/GameProcess.hpp"

#include "platform/display/FontRegistry.hpp"

namespace game {

GameProcess::GameProcess(platform::display::Stage& stage, const platform::runtime::Clock& clock,
                         const Device& device)
    : app_(device.config, clock), mixer_(clock, device.sound), assets_(mixer_), http_(clock) {
    // The phone's own font, which texts use until the edition's font is loaded.
    platform::display::FontRegistry::registerFont(
        DEVICE_FONT, (device.assetFolders / "fonts" / "NanumBarunGothic.ttf").string());
    game_ = std::make_unique<Tallowbrook>(Tallowbrook::Launch{
        stage, app_, http_, assets_, device.assetFolders, device.builtinPictures});
}

}  // namespace game
