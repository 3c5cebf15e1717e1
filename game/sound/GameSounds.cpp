/*
 * Plays one-shot effects through the sound manager and keeps three loops, each on a channel of its
 * own. An effect asks the effects switch first and gives null when it is off. A loop starts at a
 * volume that may be 0, and the apply methods later change only the volume of the channel that
 * start left behind, so a switch is heard without restarting the loop. A stopped channel stays in
 * its field until the next start of that loop replaces it.
 */
#include "game/sound/GameSounds.hpp"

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

// Null while no assets are set; startLoop then plays nothing.
Ref<Sound> fetch(const char* name) {
    return Root::assets ? Root::assets->getSound(name) : nullptr;
}

// Plays `sound` from its start as a loop at `volume`, in place of what `channel` played.
void startLoop(Ref<Sound>& sound, const char* name, Ref<SoundChannel>& channel, double volume) {
    // The old loop has to be stopped before its channel is dropped: it never ends by itself, and
    // nothing here could reach it afterwards.
    if (channel) channel->stop();
    // Emptied before the lookup, so a sound that is not found leaves a null channel, which the
    // volume and stop calls skip.
    channel = nullptr;
    sound = fetch(name);
    if (sound) channel = sound->play(0, kLoopRepeats, volume);
}

void stopLoop(Ref<SoundChannel>& channel) {
    if (channel) channel->stop();
}

}  // namespace

GameSounds::GameSounds(Switches switches) : switches_(std::move(switches)) {}

GameSounds::EffectChannel GameSounds::playEffect(const char* soundName) {
    return switches_.effectOn() ? SoundManager::playEffect(soundName) : nullptr;
}

GameSounds::EffectChannel GameSounds::buttonSoundPlay() {
    return playEffect("ButtonSoundLink");
}
GameSounds::EffectChannel GameSounds::repairSoundPlay() {
    return playEffect("RepairSoundLink");
}
GameSounds::EffectChannel GameSounds::coffeeSoundPlay() {
    return playEffect("CoffeeSoundLink");
}
GameSounds::EffectChannel GameSounds::upSoundPlay() {
    return playEffect("UpSoundLink");
}
GameSounds::EffectChannel GameSounds::buildSoundPlay() {
    return playEffect("BuildSoundLink");
}
GameSounds::EffectChannel GameSounds::clapSoundPlay() {
    return playEffect("ClapSoundLink");
}
GameSounds::EffectChannel GameSounds::coinSoundPlay() {
    return playEffect("CoinSoundLink");
}
GameSounds::EffectChannel GameSounds::billSoundPlay() {
    return playEffect("BillSoundLink");
}
GameSounds::EffectChannel GameSounds::chipSoundPlay() {
    return playEffect("ChipLink");
}
GameSounds::EffectChannel GameSounds::buildFinishSoundPlay() {
    return playEffect("BuildFinishSoundLink");
}
GameSounds::EffectChannel GameSounds::buyStockSoundPlay() {
    return playEffect("BuyStockSoundLink");
}
GameSounds::EffectChannel GameSounds::spySlapSoundPlay() {
    return playEffect("SpySlapSoundLink");
}
GameSounds::EffectChannel GameSounds::cameraSoundPlay() {
    return playEffect("CameraSoundLink");
}
GameSounds::EffectChannel GameSounds::giftOpenSoundPlay() {
    return playEffect("GiftOpenSoundLink");
}

// Intro and game music share one channel, so starting either one ends the other.
void GameSounds::bgmSoundPlay() {
    // The intro has music of its own, heard whatever the switch says.
    if (switches_.introShowing()) {
        bgmSoundTransform = kLoopVolume;
        startLoop(bgmSound, "IntroSoundLink", bgmSoundChannel, bgmSoundTransform);
        return;
    }
    // With the switch off the loop still starts, at volume 0, so that applyBgmSwitch has a channel
    // to raise later.
    bgmSoundTransform = switches_.bgmOn() ? kLoopVolume : 0;
    startLoop(bgmSound, "BgmSoundLink", bgmSoundChannel, bgmSoundTransform);
}

void GameSounds::keyboardSoundPlay() {
    keyboardSoundTransform = 0;
    startLoop(keyboardSound, "KeyboardSoundLink", keyboardSoundChannel, keyboardSoundTransform);
}

void GameSounds::citySoundPlay() {
    citySoundTransform = kLoopVolume;
    startLoop(citySound, "CitySoundLink", citySoundChannel, citySoundTransform);
}

void GameSounds::stopCitySound() {
    stopLoop(citySoundChannel);
}

void GameSounds::applyBgmSwitch() {
    bgmSoundTransform = switches_.bgmOn() ? kLoopVolume : 0;
    if (bgmSoundChannel) bgmSoundChannel->setVolume(bgmSoundTransform);
}

void GameSounds::applyKeyboardVolume(int32_t countSittingStaff) {
    // With effects on and 3 seated the volume is 0.5; with nobody seated, or effects off, it is 0
    // and the loop runs on unheard.
    keyboardSoundTransform = switches_.effectOn() && countSittingStaff > 0 ? kLoopVolume : 0;
    if (keyboardSoundChannel) keyboardSoundChannel->setVolume(keyboardSoundTransform);
}

// The street noise is left playing; stopAllSounds ends it as well.
void GameSounds::stopLoops() {
    stopLoop(bgmSoundChannel);
    stopLoop(keyboardSoundChannel);
}

void GameSounds::stopAllSounds() {
    stopLoops();
    stopLoop(citySoundChannel);
}

}  // namespace game
