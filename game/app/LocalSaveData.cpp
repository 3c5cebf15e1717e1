/*
 * Reads and writes the game's small persistent values through two stores, each opened on first use
 * and then shared by later calls. Ordinary settings go to the local store, where a setter writes
 * and flushes in one step; the password and session key go to the credential store. Some getters
 * also check or narrow what was stored before handing it out. reset() closes both stores, and the
 * next access opens them again.
 */
#include "game/app/LocalSaveData.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <type_traits>

#include "platform/runtime/CredentialStore.hpp"

namespace game {

namespace {

using platform::runtime::CredentialStore;
using platform::runtime::LocalStore;

constexpr const char* kPassword = "gamerPasswd";
constexpr const char* kSessionKey = "randomKey";

// Both pointers are null until first use and again after reset(), so a reference taken from
// getData() must not be kept across reset().
std::unique_ptr<LocalStore> savedData;
std::unique_ptr<CredentialStore> credentials;

CredentialStore& protectedStore() {
    if (!credentials) credentials = std::make_unique<CredentialStore>();
    return *credentials;
}

LocalStore& store() {
    if (!savedData) savedData = std::make_unique<LocalStore>("savedData");
    return *savedData;
}

// Accessor writes reach the device at once; a refusal is reported by the store.
template <typename Value>
void writeThrough(void (LocalStore::*set)(const std::string&, Value), const char* key,
                  std::type_identity_t<Value> value) {
    (store().*set)(key, std::move(value));
    store().flush();
}

// Holds a stored 64-bit number at the ends of the 32-bit range instead of letting it wrap:
// 5000000000 reads as 2147483647.
int32_t narrowed(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

LocalStore& LocalSaveData::getData() {
    return store();
}

void LocalSaveData::clear() {
    getData().clear();
    protectedStore().clear();
}

void LocalSaveData::forgetAccount() {
    store().remove("gamerId");
    store().remove("gamer_idx");
    // The removals do not pass through writeThrough(), so they need a flush of their own; one
    // serves both.
    store().flush();
    protectedStore().clear();
}

std::optional<std::string> LocalSaveData::gamerId() {
    return getData().text("gamerId");
}
void LocalSaveData::gamerId(const std::string& value) {
    writeThrough(&LocalStore::setText, "gamerId", value);
}

std::optional<std::string> LocalSaveData::gamerPasswd() {
    return protectedStore().get(kPassword);
}
void LocalSaveData::gamerPasswd(const std::string& value) {
    protectedStore().set(kPassword, value);
}

int32_t LocalSaveData::randomKey() {
    std::optional<std::string> key = protectedStore().get(kSessionKey);
    if (!key) return 0;
    int32_t number = 0;
    auto [end, error] = std::from_chars(key->data(), key->data() + key->size(), number);
    // The whole text must be a number that fits 32 bits: "1234" gives 1234, while "12ab", where
    // reading stops at the "a", and "3000000000", which is out of range, give 0. A stored "0"
    // therefore looks the same as no key.
    return error == std::errc() && end == key->data() + key->size() ? number : 0;
}
void LocalSaveData::randomKey(const std::string& value) {
    protectedStore().set(kSessionKey, value);
}

std::optional<std::string> LocalSaveData::isAdOn() {
    return getData().text("isAdOn");
}
void LocalSaveData::isAdOn(const std::string& value) {
    writeThrough(&LocalStore::setText, "isAdOn", value);
}

std::optional<std::string> LocalSaveData::language() {
    std::optional<std::string> saved = getData().text("language");
    // An unset value equals neither text, so it leaves the same way as an unknown one. The setter
    // checks nothing: "en" would be written but read back as unset.
    if (saved == "ko" || saved == "ja") return saved;
    return std::nullopt;
}
void LocalSaveData::language(const std::string& value) {
    writeThrough(&LocalStore::setText, "language", value);
}

int32_t LocalSaveData::requestRatingLimit() {
    return narrowed(getData().whole("requestRatingLimit"));
}
void LocalSaveData::requestRatingLimit(int32_t value) {
    // The value type is deduced from the store's setter alone, so the 32-bit argument simply
    // converts to what setWhole() takes.
    writeThrough(&LocalStore::setWhole, "requestRatingLimit", value);
}

int32_t LocalSaveData::freeADcount() {
    return narrowed(getData().whole("freeADcount"));
}
void LocalSaveData::freeADcount(int32_t value) {
    writeThrough(&LocalStore::setWhole, "freeADcount", value);
}

double LocalSaveData::startTimeFreeAd() {
    return getData().real("startTimeFreeAd");
}
void LocalSaveData::startTimeFreeAd(double value) {
    writeThrough(&LocalStore::setReal, "startTimeFreeAd", value);
}

int64_t LocalSaveData::endTimeBeginnersWings() {
    // Not narrowed like the counters above, since this can be a time in server seconds.
    return getData().whole("endTimeBeginnersWings");
}
void LocalSaveData::endTimeBeginnersWings(int64_t value) {
    writeThrough(&LocalStore::setWhole, "endTimeBeginnersWings", value);
}

bool LocalSaveData::isVovorInVehicle() {
    return getData().flag("isVovorInVehicle");
}
void LocalSaveData::isVovorInVehicle(bool value) {
    writeThrough(&LocalStore::setFlag, "isVovorInVehicle", value);
}

bool LocalSaveData::isEffectOn() {
    return getData().flag("isEffectOn");
}
void LocalSaveData::isEffectOn(bool value) {
    writeThrough(&LocalStore::setFlag, "isEffectOn", value);
}

bool LocalSaveData::isCampusTutorialEnd() {
    return getData().flag("isCampusTutorialEnd");
}
void LocalSaveData::isCampusTutorialEnd(bool value) {
    writeThrough(&LocalStore::setFlag, "isCampusTutorialEnd", value);
}

void LocalSaveData::reset() {
    savedData.reset();
    credentials.reset();
}

}  // namespace game
