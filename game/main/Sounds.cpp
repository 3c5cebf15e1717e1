// The main object's effect sounds and its three loops: music, the office's keyboard clatter
// and the campus's street noise.
#include <limits>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/utils/SoundManager.hpp"

namespace game {

using platform::core::Ref;
using platform::runtime::Sound;
using platform::runtime::SoundChannel;

namespace {

constexpr double kLoopVolume = 0.5;
// A loop repeats this often, so it never ends by itself.
constexpr int kLoopRepeats = std::numeric_limits<int32_t>::max();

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

int32_t positionOf(const Ref<SoundChannel>& channel) {
    return channel ? static_cast<int32_t>(channel->position()) : 0;
}

}  // namespace

void Main::playEffect(const char* soundName) {
    if (isEffectOn) SoundManager::playEffect(soundName);
}

void Main::buttonSoundPlay() {
    playEffect("ButtonSoundLink");
}
void Main::repairSoundPlay() {
    playEffect("RepairSoundLink");
}
void Main::coffeeSoundPlay() {
    playEffect("CoffeeSoundLink");
}
void Main::upSoundPlay() {
    playEffect("UpSoundLink");
}
void Main::buildSoundPlay() {
    playEffect("BuildSoundLink");
}
void Main::gageSoundPlay() {
    playEffect("GageSoundLink");
}
void Main::clapSoundPlay() {
    playEffect("ClapSoundLink");
}
void Main::coinSoundPlay() {
    playEffect("CoinSoundLink");
}
void Main::billSoundPlay() {
    playEffect("BillSoundLink");
}
void Main::chipSoundPlay() {
    playEffect("ChipLink");
}
void Main::buildFinishSoundPlay() {
    playEffect("BuildFinishSoundLink");
}
void Main::buyStockSoundPlay() {
    playEffect("BuyStockSoundLink");
}
void Main::spySlapSoundPlay() {
    playEffect("SpySlapSoundLink");
}
void Main::cameraSoundPlay() {
    playEffect("CameraSoundLink");
}
void Main::giftOpenSoundPlay() {
    playEffect("GiftOpenSoundLink");
}

void Main::bgmSoundPlay() {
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
    pauseBGMPosition = positionOf(bgmSoundChannel);
    pauseKeyboardPosition = positionOf(keyboardSoundChannel);
    stopLoop(bgmSoundChannel);
    stopLoop(keyboardSoundChannel);
}

void Main::stopAllSounds() {
    stopLoops();
    stopLoop(citySoundChannel);
}

void Main::restartLoops() {
    bgmSoundPlay();
    keyboardSoundPlay();
    if (isEffectOn && currentOpenWindow == CAMPUS_WINDOW) citySoundPlay();
}

}  // namespace game
