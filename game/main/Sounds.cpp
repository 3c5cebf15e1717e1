// The main object's sounds by the names the rest of the game calls, played by its sounds.
#include "game/Main.hpp"

namespace game {

// Passes each sound call on the main object to the member sounds, which does the playing. The
// effect calls hand back the channel they get from it, while the calls for loops, switches and
// volume return nothing. No sound state is kept here, so a change in how something sounds belongs
// in sounds.
Main::EffectChannel Main::buttonSoundPlay() {
    return sounds.buttonSoundPlay();
}
Main::EffectChannel Main::repairSoundPlay() {
    return sounds.repairSoundPlay();
}
Main::EffectChannel Main::coffeeSoundPlay() {
    return sounds.coffeeSoundPlay();
}
Main::EffectChannel Main::upSoundPlay() {
    return sounds.upSoundPlay();
}
Main::EffectChannel Main::buildSoundPlay() {
    return sounds.buildSoundPlay();
}
Main::EffectChannel Main::clapSoundPlay() {
    return sounds.clapSoundPlay();
}
Main::EffectChannel Main::coinSoundPlay() {
    return sounds.coinSoundPlay();
}
Main::EffectChannel Main::billSoundPlay() {
    return sounds.billSoundPlay();
}
Main::EffectChannel Main::chipSoundPlay() {
    return sounds.chipSoundPlay();
}
Main::EffectChannel Main::buildFinishSoundPlay() {
    return sounds.buildFinishSoundPlay();
}
Main::EffectChannel Main::buyStockSoundPlay() {
    return sounds.buyStockSoundPlay();
}
Main::EffectChannel Main::spySlapSoundPlay() {
    return sounds.spySlapSoundPlay();
}
Main::EffectChannel Main::cameraSoundPlay() {
    return sounds.cameraSoundPlay();
}
Main::EffectChannel Main::giftOpenSoundPlay() {
    return sounds.giftOpenSoundPlay();
}

void Main::bgmSoundPlay() {
    sounds.bgmSoundPlay();
}

void Main::keyboardSoundPlay() {
    sounds.keyboardSoundPlay();
}

void Main::citySoundPlay() {
    sounds.citySoundPlay();
}

void Main::stopCitySound() {
    sounds.stopCitySound();
}

void Main::applyBgmSwitch() {
    sounds.applyBgmSwitch();
}

// The count of seated staff is passed on as given, with no limit applied here.
void Main::applyKeyboardVolume(int32_t countSittingStaff) {
    sounds.applyKeyboardVolume(countSittingStaff);
}

void Main::stopLoops() {
    sounds.stopLoops();
}

// The loops are ended first through this object's own stopLoops, so anything added there also
// takes effect when all sounds stop.
void Main::stopAllSounds() {
    stopLoops();
    sounds.stopAllSounds();
}

}  // namespace game
