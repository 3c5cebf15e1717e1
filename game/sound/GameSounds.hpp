#pragma once
// The game's effect sounds and its three loops: the music, the office's keyboard clatter and
// the campus's street noise. The player's switches are read at each call, so a change on the
// settings page counts from the next sound on.
#include <functional>

#include "platform/core/Ref.hpp"
#include "platform/runtime/Sound.hpp"
#include "platform/runtime/SoundChannel.hpp"

namespace game {

class GameSounds {
public:
    using EffectChannel = platform::core::Ref<platform::runtime::SoundChannel>;

    // What the sounds obey: the music and effects switches, and whether the intro slides are
    // up (they have music of their own).
    struct Switches {
        std::function<bool()> bgmOn;
        std::function<bool()> effectOn;
        std::function<bool()> introShowing;
    };

    explicit GameSounds(Switches switches);

    // Each effect gives the channel that sounds, or none with effects off.
    EffectChannel playEffect(const char* soundName);
    EffectChannel buttonSoundPlay();
    EffectChannel repairSoundPlay();
    EffectChannel coffeeSoundPlay();
    EffectChannel upSoundPlay();
    EffectChannel buildSoundPlay();
    EffectChannel clapSoundPlay();
    EffectChannel coinSoundPlay();
    EffectChannel billSoundPlay();
    EffectChannel chipSoundPlay();
    EffectChannel buildFinishSoundPlay();
    EffectChannel buyStockSoundPlay();
    EffectChannel spySlapSoundPlay();
    EffectChannel cameraSoundPlay();
    EffectChannel giftOpenSoundPlay();

    // The music from its start, at the switch's volume.
    void bgmSoundPlay();
    // The keyboard clatter from its start, silent until the home animation raises it.
    void keyboardSoundPlay();
    // The street noise from its start; only while effects are on.
    void citySoundPlay();
    void stopCitySound();
    // The music switch, heard at once: the music keeps playing at volume 0 when off.
    void applyBgmSwitch();
    // The home screen's rule: clatter while effects are on and someone sits at a desk.
    void applyKeyboardVolume(int32_t countSittingStaff);
    // Music and clatter stop (a rewarded video, the background).
    void stopLoops();
    // Every loop stops (logout).
    void stopAllSounds();

    // Loops: the sound, its playback and its volume.
    platform::core::Ref<platform::runtime::Sound> bgmSound, keyboardSound, citySound;
    platform::core::Ref<platform::runtime::SoundChannel> bgmSoundChannel, keyboardSoundChannel,
        citySoundChannel;
    double bgmSoundTransform = 0.5;
    double keyboardSoundTransform = 0;
    double citySoundTransform = 0.5;

private:
    Switches switches_;
};

}  // namespace game
