/*
 * Moves the switches and day stamps between the record and the device's store. One table of keys
 * and member pointers serves both directions, so a key added there is both read and written.
 */
#include "game/state/Settings.hpp"

#include "platform/runtime/LocalStore.hpp"

namespace game {

namespace {

// The keys are those already stored on players' devices.
template <typename Flag, typename Stamp>
void eachKey(Flag flag, Stamp stamp) {
    flag("isBgmOn", &Settings::isBgmOn);
    flag("isEffectOn", &Settings::isEffectOn);
    flag("isPushOn", &Settings::isPushOn);
    stamp("doNotShowToday", &Settings::doNotShowToday);
    stamp("doNotShowToday3", &Settings::doNotShowToday3);
    stamp("doNotShowToday4", &Settings::doNotShowToday4);
    stamp("doNotShowToday5", &Settings::doNotShowToday5);
    stamp("doNotShowToday6", &Settings::doNotShowToday6);
}

}  // namespace

void Settings::restore(const platform::runtime::LocalStore& save) {
    // Every listed field is overwritten: a key never saved turns its switch off, although the
    // fields start as on.
    eachKey([&](const char* key, bool Settings::*field) { this->*field = save.flag(key); },
            [&](const char* key, int64_t Settings::*field) { this->*field = save.whole(key); });
}

void Settings::write(platform::runtime::LocalStore& save) const {
    eachKey([&](const char* key, bool Settings::*field) { save.setFlag(key, this->*field); },
            [&](const char* key, int64_t Settings::*field) { save.setWhole(key, this->*field); });
}

}  // namespace game
