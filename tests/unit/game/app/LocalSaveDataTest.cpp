/*
 * Tests the device save behind LocalSaveData, whose state is shared by the whole process. Its
 * accessors read when called without an argument and write when given one. The password and the
 * random key go to CredentialStore, while values such as gamerId go to the plain savedData file.
 * Each test runs in a folder of its own, and reset() stands for a restart, since the next read has
 * to come from the files again.
 */
#include "game/app/LocalSaveData.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/runtime/CredentialStore.hpp"
#include "platform/runtime/DataFolder.hpp"

namespace game {
namespace {

using platform::runtime::CredentialStore;
using platform::runtime::DataFolder;
using platform::runtime::LocalStore;

class LocalSaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tb-savedata-XXXXXX").string();
        // mkdtemp() replaces the six X in place, so it needs a writable string, which afterwards
        // holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The folder is set before the reset, so the save opened next lies in it and not in the
        // folder of an earlier test.
        DataFolder::set(folder);
        LocalSaveData::reset();
    }
    void TearDown() override {
        // The save and the folder setting are let go before the files are deleted, so the next
        // test does not start on a folder that is gone.
        LocalSaveData::reset();
        DataFolder::reset();
        std::filesystem::remove_all(folder);
    }

    std::string fileText(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::filesystem::path folder;
};

TEST_F(LocalSaveDataTest, ANewDeviceReadsEveryEmptyValue) {
    EXPECT_EQ(LocalSaveData::gamerId(), std::nullopt);
    EXPECT_EQ(LocalSaveData::gamerPasswd(), std::nullopt);
    EXPECT_EQ(LocalSaveData::randomKey(), 0);
    EXPECT_EQ(LocalSaveData::isAdOn(), std::nullopt);
    EXPECT_EQ(LocalSaveData::language(), std::nullopt);
    EXPECT_EQ(LocalSaveData::requestRatingLimit(), 0);
    EXPECT_EQ(LocalSaveData::freeADcount(), 0);
    // NaN stands for a start time not yet written. It does not even equal itself, so EXPECT_EQ
    // could not check it.
    EXPECT_TRUE(std::isnan(LocalSaveData::startTimeFreeAd()));
    EXPECT_EQ(LocalSaveData::endTimeBeginnersWings(), 0);
    EXPECT_FALSE(LocalSaveData::isVovorInVehicle());
    EXPECT_FALSE(LocalSaveData::isEffectOn());
    EXPECT_FALSE(LocalSaveData::isCampusTutorialEnd());
    EXPECT_EQ(&LocalSaveData::getData(), &LocalSaveData::getData());
}

TEST_F(LocalSaveDataTest, AccessorWritesAreOnTheDeviceAtOnce) {
    LocalSaveData::gamerId("founder01");
    LocalSaveData::gamerPasswd("s3cret-pass");
    LocalSaveData::randomKey("918273");
    LocalSaveData::isAdOn("off");
    LocalSaveData::language("ja");
    LocalSaveData::requestRatingLimit(-1);
    LocalSaveData::freeADcount(2);
    LocalSaveData::startTimeFreeAd(1767225600.5);
    // This value does not fit a signed 32-bit integer, so it comes back unchanged only if the
    // whole path keeps it wider.
    LocalSaveData::endTimeBeginnersWings(4'102'444'800);
    LocalSaveData::isVovorInVehicle(true);
    LocalSaveData::isEffectOn(true);
    LocalSaveData::isCampusTutorialEnd(true);

    // Read the files as the next start would, while this process still holds the save open.
    {
        LocalStore onDevice("savedData", folder);
        EXPECT_EQ(onDevice.text("gamerId"), "founder01");
        EXPECT_EQ(onDevice.text("isAdOn"), "off");
        EXPECT_EQ(onDevice.whole("endTimeBeginnersWings"), 4'102'444'800);
        EXPECT_TRUE(onDevice.flag("isCampusTutorialEnd"));
        // The secrets must be absent under their own keys, and the raw search of the file below
        // also rules out their text lying under another name.
        EXPECT_FALSE(onDevice.has("gamerPasswd"));
        EXPECT_FALSE(onDevice.has("randomKey"));
        CredentialStore secrets(folder);
        EXPECT_EQ(secrets.get("gamerPasswd"), "s3cret-pass");
        EXPECT_EQ(secrets.get("randomKey"), "918273");
    }
    const std::string plain = fileText("savedData.json");
    EXPECT_EQ(plain.find("s3cret-pass"), std::string::npos);
    EXPECT_EQ(plain.find("918273"), std::string::npos);

    // Drops the open save, so the values below are read from the files and not from memory.
    LocalSaveData::reset();
    EXPECT_EQ(LocalSaveData::gamerId(), "founder01");
    EXPECT_EQ(LocalSaveData::gamerPasswd(), "s3cret-pass");
    EXPECT_EQ(LocalSaveData::randomKey(), 918273);
    EXPECT_EQ(LocalSaveData::isAdOn(), "off");
    EXPECT_EQ(LocalSaveData::language(), "ja");
    EXPECT_EQ(LocalSaveData::requestRatingLimit(), -1);
    EXPECT_EQ(LocalSaveData::freeADcount(), 2);
    EXPECT_EQ(LocalSaveData::startTimeFreeAd(), 1767225600.5);
    EXPECT_EQ(LocalSaveData::endTimeBeginnersWings(), 4'102'444'800);
    EXPECT_TRUE(LocalSaveData::isVovorInVehicle());
    EXPECT_TRUE(LocalSaveData::isEffectOn());
    EXPECT_TRUE(LocalSaveData::isCampusTutorialEnd());
}

TEST_F(LocalSaveDataTest, ClearEmptiesTheSaveAndTheProtectedStore) {
    LocalSaveData::gamerId("founder01");
    LocalSaveData::gamerPasswd("s3cret-pass");
    LocalSaveData::randomKey("918273");
    LocalSaveData::language("ko");
    LocalSaveData::getData().setList("sleepingStaffArray", nlohmann::json::array({1, 2}));
    LocalSaveData::getData().flush();

    LocalSaveData::clear();

    EXPECT_EQ(LocalSaveData::gamerId(), std::nullopt);
    EXPECT_EQ(LocalSaveData::gamerPasswd(), std::nullopt);
    EXPECT_EQ(LocalSaveData::randomKey(), 0);
    EXPECT_EQ(LocalSaveData::language(), std::nullopt);
    EXPECT_FALSE(LocalSaveData::getData().has("sleepingStaffArray"));
    // The open save alone could answer the getters above; these fresh stores read what is left on
    // the device.
    CredentialStore secrets(folder);
    EXPECT_EQ(secrets.get("gamerPasswd"), std::nullopt);
    EXPECT_EQ(secrets.get("randomKey"), std::nullopt);
    EXPECT_EQ(LocalStore("savedData", folder).text("gamerId"), std::nullopt);

    // The save stays open and usable.
    LocalSaveData::isEffectOn(true);
    LocalSaveData::reset();
    EXPECT_TRUE(LocalSaveData::isEffectOn());
}

TEST_F(LocalSaveDataTest, OnlyAKnownEditionIsTakenAsTheLanguage) {
    const std::vector<std::pair<nlohmann::json, std::optional<std::string>>> cases = {
        {"ko", "ko"},          {"ja", "ja"},         {"en", std::nullopt},
        {"", std::nullopt},    {"KO", std::nullopt}, {"../ko", std::nullopt},
        {"ja ", std::nullopt}, {42, std::nullopt},
    };
    // The cases share one save and run in order. Since "en" follows "ja", reading nothing there
    // shows that an unknown code does not leave the earlier language in place.
    for (const auto& [saved, read] : cases) {
        if (saved.is_string()) {
            LocalSaveData::language(saved.get<std::string>());
        } else {
            // The accessor is given text only, so the number is put straight into the store under
            // the same key.
            LocalSaveData::getData().setWhole("language", saved.get<int64_t>());
        }
        EXPECT_EQ(LocalSaveData::language(), read) << saved;
    }
}

TEST_F(LocalSaveDataTest, OddValuesReadSafely) {
    // The sign-in writes the account number as the answer's text; it reads back as a number.
    LocalStore& data = LocalSaveData::getData();
    data.setText("gamer_idx", "1234");
    EXPECT_EQ(data.whole("gamer_idx"), 1234);
    data.setWhole("gamer_idx", -1);
    EXPECT_EQ(data.whole("gamer_idx"), -1);

    // 5,000,000,000 is held at the largest signed 32-bit value. Keeping just its low 32 bits would
    // give 705,032,704, a wrong limit that looks plausible.
    data.setWhole("requestRatingLimit", 5'000'000'000);
    EXPECT_EQ(LocalSaveData::requestRatingLimit(), 2'147'483'647);
    // The whole text has to be a number in range: "12x" does not read as 12, and "99999999999"
    // gives 0 instead of being held at the maximum like the limit above.
    for (const char* key : {"", "abc", "12x", "99999999999"}) {
        LocalSaveData::randomKey(key);
        EXPECT_EQ(LocalSaveData::randomKey(), 0) << key;
    }
    LocalSaveData::randomKey("-7");
    EXPECT_EQ(LocalSaveData::randomKey(), -7);
}

TEST_F(LocalSaveDataTest, ACorruptSaveStartsEmpty) {
    // The file breaks off inside a value. The temporary stream closes at the end of this
    // statement, so the bytes are in the file before reset() makes the save read it.
    std::ofstream(folder / "savedData.json") << "{\"gamerId\": \"fou";
    LocalSaveData::reset();
    EXPECT_EQ(LocalSaveData::gamerId(), std::nullopt);
    LocalSaveData::gamerId("again");
    LocalSaveData::reset();
    EXPECT_EQ(LocalSaveData::gamerId(), "again");
}

}  // namespace
}  // namespace game
