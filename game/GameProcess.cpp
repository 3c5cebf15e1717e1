#include "game/GameProcess.hpp"

#include "game/CacheSaveData.hpp"
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/utils/EditionFonts.hpp"
#include "game/utils/ModalStack.hpp"
#include "platform/display/FontRegistry.hpp"

namespace game {

GameProcess::GameProcess(platform::display::Stage& stage, const platform::runtime::Clock& clock,
                         const Device& device)
    : app_(device.config, clock), mixer_(clock, device.sound), assets_(mixer_), http_(clock) {
    // The number face, which is also what the title shows until the edition's font is loaded.
    platform::display::FontRegistry::registerFont(
        EditionFonts::NUMBER_FAMILY,
        (device.assetFolders / "fonts" / EditionFonts::NUMBER_FAMILY).string() + ".ttf");
    game_ = std::make_unique<Tallowbrook>(Tallowbrook::Launch{
        stage, app_, http_, assets_, device.assetFolders, device.builtinPictures});
}

void GameProcess::forgetProcessState() {
    AppSettings::forgetDevice();
    LocalSaveData::reset();
    GameSetting::reset();
    Session::reset();
    CacheSaveData::init();
    // Modals of a game that was torn down are no longer on any stage.
    ModalStack::reset();
    screens::MarketDesk::rankingWindowOpen = false;
}

}  // namespace game
