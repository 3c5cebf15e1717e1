#pragma once
// The short effect sounds of the screens outside the main game object (campus, parking floor,
// ranking list, shared dialogs). Each effect plays once from its start at full volume, over
// the music, and only while the player has effects switched on; nothing keeps or stops it.
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/runtime/SoundChannel.hpp"

namespace game {

class SoundManager {
public:
    using Channel = platform::core::Ref<platform::runtime::SoundChannel>;

    static constexpr const char* BUTTON_SOUND = "ButtonSoundLink";
    static constexpr const char* PAY_BILL_SOUND = "PayBillSoundLink";
    static constexpr const char* COIN_SOUND = "CoinSoundLink";
    static constexpr const char* BUILD_SOUND = "BuildSoundLink";
    static constexpr const char* STRUCTURE_SOUND = "StructureSoundLink";

    // Each gives the channel that sounds, or none when effects are off.
    static Channel buttonSoundPlay() { return playEffect(BUTTON_SOUND); }
    static Channel payBillSoundPlay() { return playEffect(PAY_BILL_SOUND); }
    static Channel coinSoundPlay() { return playEffect(COIN_SOUND); }
    static Channel buildSoundPlay() { return playEffect(BUILD_SOUND); }
    static Channel stuctureSoundPlay() { return playEffect(STRUCTURE_SOUND); }

    // The one way an effect is played, shared with the main game object's own players. The
    // switch is read at each call, so the settings page counts from the next effect on.
    static Channel playEffect(const std::string& assetName);
};

}  // namespace game
