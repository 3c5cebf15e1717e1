// The device's save files as a crash, a full disk or a curious player may leave them: the
// save and the protected store must open, and every accessor must read a value of its type.
#include <SDL2/SDL_log.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/TempFolder.hpp"
#include "game/app/LocalSaveData.hpp"
#include "platform/runtime/CredentialStore.hpp"
#include "platform/runtime/DataFolder.hpp"

namespace {

std::filesystem::path folder;
std::filesystem::path saveFile;
std::filesystem::path secretsFile;

void writeFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void quiet(void*, int, SDL_LogPriority, const char*) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = fuzz::makeTempFolder("tb-fuzz-save");
    platform::runtime::DataFolder::set(folder);
    saveFile = folder / "savedData.json";
    secretsFile = platform::runtime::CredentialStore(folder).file();
    // An unreadable save is reported at every run.
    SDL_LogSetOutputFunction(quiet, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using game::LocalSaveData;
    writeFile(saveFile, data, size);
    writeFile(secretsFile, data, size);

    LocalSaveData::gamerId();
    LocalSaveData::gamerPasswd();
    LocalSaveData::randomKey();
    LocalSaveData::isAdOn();
    if (const auto language = LocalSaveData::language();
        language && *language != "ko" && *language != "ja")
        abort();
    LocalSaveData::requestRatingLimit();
    LocalSaveData::freeADcount();
    LocalSaveData::startTimeFreeAd();
    LocalSaveData::endTimeBeginnersWings();
    LocalSaveData::isVovorInVehicle();
    LocalSaveData::isEffectOn();
    LocalSaveData::isCampusTutorialEnd();
    LocalSaveData::reset();

    // Broken files are moved aside under a fresh name each time; start every run clean.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove(entry.path());
    return 0;
}
