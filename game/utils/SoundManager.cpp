/*
 * Plays an effect by its asset name, giving null when effects are off, no asset store exists or
 * the sound is absent.
 */
#include "game/utils/SoundManager.hpp"

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"

namespace game {

SoundManager::Channel SoundManager::playEffect(const std::string& assetName) {
    if (!LocalSaveData::isEffectOn() || Root::assets == nullptr) return nullptr;
    auto sound = Root::assets->getSound(assetName);
    if (!sound) return nullptr;
    return sound->play();
}

}  // namespace game
