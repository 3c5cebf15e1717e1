#pragma once
// The device-local save "savedData": the login, the edition language, the sound and ads switches
// and the small state of a few features. The password and the session key never enter it; they
// live in the protected credential store.
//
// Each accessor reads its key as its own type (an unset key gives the type's empty value) and
// writes through to the device at once. Features with keys of their own use `getData()` directly
// and flush it themselves.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/LocalStore.hpp"

namespace game {

class LocalSaveData {
public:
    // Opens "savedData" on the first call (the accessors open it too); later calls give the same.
    static platform::runtime::LocalStore& getData();
    // Every key goes, on the device as well, and so do the password and the session key.
    static void clear();
    // Only the login goes: the account id and number, the password and the session key.
    static void forgetAccount();

    // The account on this device; unset means nobody is signed in here.
    static std::optional<std::string> gamerId();
    static void gamerId(const std::string& value);
    // Protected store.
    static std::optional<std::string> gamerPasswd();
    static void gamerPasswd(const std::string& value);
    // The session key of the last sign-in, kept as the answer gave it, read as a whole number
    // (0 when unset); protected store.
    static int32_t randomKey();
    static void randomKey(const std::string& value);
    // "off" switches banner ads off for the process.
    static std::optional<std::string> isAdOn();
    static void isAdOn(const std::string& value);
    // "ko" or "ja"; any other saved text reads as unset.
    static std::optional<std::string> language();
    static void language(const std::string& value);
    // Money above which the rating prompt is offered; -1 never again.
    static int32_t requestRatingLimit();
    static void requestRatingLimit(int32_t value);
    static int32_t freeADcount();
    static void freeADcount(int32_t value);
    // Server time the free-video pause began; not-a-number when unset.
    static double startTimeFreeAd();
    static void startTimeFreeAd(double value);
    // The beginner's boost: -2 pending, 0 start now, above 0 its end in server seconds, -1 over.
    static int64_t endTimeBeginnersWings();
    static void endTimeBeginnersWings(int64_t value);
    static bool isVovorInVehicle();
    static void isVovorInVehicle(bool value);
    static bool isEffectOn();
    static void isEffectOn(bool value);
    static bool isCampusTutorialEnd();
    static void isCampusTutorialEnd(bool value);

    // Closes the save and the protected store, as at the end of a process.
    static void reset();
};

}  // namespace game
