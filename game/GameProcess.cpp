#include "game/GameProcess.hpp"

namespace game {

GameProcess::GameProcess(platform::display::Stage& stage, const platform::runtime::Clock& clock,
                         const Device& device)
    : mixer_(clock, device.sound), assets_(mixer_), http_(clock) {
    app_ = std::make_unique<Tallowbrook>(Tallowbrook::Launch{
        stage, clock, http_, assets_, device.assetFolders, device.builtinPictures,
        device.screenWidth, device.screenHeight, device.language, device.maker});
}

}  // namespace game
