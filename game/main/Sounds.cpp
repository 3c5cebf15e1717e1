// The main object's effect sounds and its three loops: music, the office's keyboard clatter
// and the campus's street noise.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/utils/SoundManager.hpp"

namespace game {

using platform::core::Ref;
using platform::runtime::Sound;
using platform::runtime::SoundChannel;

namespace {

constexpr double kLoopVolume = 0.5;
// A loop repeats until it is stopped; it never ends by itself.
constexpr int kLoopRepeats = -1;

Ref<Sound> fetch(const char* name) {
    return Root::assets ? Root::assets->getSound(name) : nullptr;
}

// Plays `sound` from its start as a loop at `volume`, in place of what `channel` played.
void startLoop(Ref<Sound>& sound, const char* name, Ref<SoundChannel>& channel, double volume) {
    if (channel) channel->stop();
    channel = nullptr;
    sound = fetch(name);
    if (sound) channel = sound->play(0, kLoopRepeats, volume);
}

void stopLoop(Ref<SoundChannel>& channel) {
    if (channel) channel->stop();
}

}  // namespace

Main::EffectChannel Main::playEffect(const char* soundName) {
    return isEffectOn ? SoundManager::playEffect(soundName) : nullptr;
}

Main::EffectChannel Main::buttonSoundPlay() {
    return playEffect("ButtonSoundLink");
}
Main::EffectChannel Main::repairSoundPlay() {
    return playEffect("RepairSoundLink");
}
Main::EffectChannel Main::coffeeSoundPlay() {
    return playEffect("CoffeeSoundLink");
}
Main::EffectChannel Main::upSoundPlay() {
    return playEffect("UpSoundLink");
}
Main::EffectChannel Main::buildSoundPlay() {
    return playEffect("BuildSoundLink");
}
Main::EffectChannel Main::clapSoundPlay() {
    return playEffect("ClapSoundLink");
}
Main::EffectChannel Main::coinSoundPlay() {
    return playEffect("CoinSoundLink");
}
Main::EffectChannel Main::billSoundPlay() {
    return playEffect("BillSoundLink");
}
Main::EffectChannel Main::chipSoundPlay() {
    return playEffect("ChipLink");
}
Main::EffectChannel Main::buildFinishSoundPlay() {
    return playEffect("BuildFinishSoundLink");
}
Main::EffectChannel Main::buyStockSoundPlay() {
    return playEffect("BuyStockSoundLink");
}
Main::EffectChannel Main::spySlapSoundPlay() {
    return playEffect("SpySlapSoundLink");
}
Main::EffectChannel Main::cameraSoundPlay() {
    return playEffect("CameraSoundLink");
}
Main::EffectChannel Main::giftOpenSoundPlay() {
    return playEffect("GiftOpenSoundLink");
}

void Main::bgmSoundPlay() {
    // The intro has music of its own, heard whatever the switch says.
    if (introSlideShow) {
        bgmSoundTransform = kLoopVolume;
        startLoop(bgmSound, "IntroSoundLink", bgmSoundChannel, bgmSoundTransform);
        return;
    }
    bgmSoundTransform = isBgmOn ? kLoopVolume : 0;
    startLoop(bgmSound, "BgmSoundLink", bgmSoundChannel, bgmSoundTransform);
}

void Main::keyboardSoundPlay() {
    keyboardSoundTransform = 0;
    startLoop(keyboardSound, "KeyboardSoundLink", keyboardSoundChannel, keyboardSoundTransform);
}

void Main::citySoundPlay() {
    citySoundTransform = kLoopVolume;
    startLoop(citySound, "CitySoundLink", citySoundChannel, citySoundTransform);
}

void Main::stopCitySound() {
    stopLoop(citySoundChannel);
}

void Main::applyBgmSwitch() {
    bgmSoundTransform = isBgmOn ? kLoopVolume : 0;
    if (bgmSoundChannel) bgmSoundChannel->setVolume(bgmSoundTransform);
}

void Main::applyKeyboardVolume(int32_t countSittingStaff) {
    keyboardSoundTransform = isEffectOn && countSittingStaff > 0 ? kLoopVolume : 0;
    if (keyboardSoundChannel) keyboardSoundChannel->setVolume(keyboardSoundTransform);
}

void Main::stopLoops() {
    stopLoop(bgmSoundChannel);
    stopLoop(keyboardSoundChannel);
}

void Main::stopAllSounds() {
    stopLoops();
    stopLoop(citySoundChannel);
}

}  // namespace game
