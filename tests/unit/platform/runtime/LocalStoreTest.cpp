/*
 * Exercises LocalStore, a typed key-value store kept as one JSON file per name in a folder. Most
 * tests write through one store object, then open a second one on the same folder, so that what
 * they read came from the file and not from memory. Others cover loose number reading, damaged
 * files, rejected names and a folder that cannot be written. The fixture gives each test its own
 * folder.
 */
#include "platform/runtime/LocalStore.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "platform/runtime/AtomicFile.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

using platform::runtime::AtomicFile;
using platform::runtime::LocalStore;

class LocalStoreTest : public ::testing::Test {
protected:
    // Puts raw bytes where the store named "savedData" looks for its file. The temporary stream
    // closes at the end of the statement, so the bytes are in the file before a store opens it.
    void writeFile(const std::string& bytes) {
        std::ofstream(folder.path() / "savedData.json", std::ios::binary) << bytes;
    }
    TempFolder folder;
};

// Text and lists read as no value, so a caller can tell unset from empty. Whole numbers and flags
// read as 0 and false, so there only has() can tell.
TEST_F(LocalStoreTest, UnsetKeysReadAsTheEmptyValueOfEachType) {
    LocalStore store("savedData", folder.path());
    EXPECT_FALSE(store.has("gamerId"));
    EXPECT_FALSE(store.text("gamerId").has_value());
    EXPECT_EQ(store.whole("requestRatingLimit"), 0);
    // NaN marks an unset real, and as NaN never equals itself, it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(store.real("startTimeFreeAd")));
    EXPECT_FALSE(store.flag("isEffectOn"));
    EXPECT_FALSE(store.list("sleepingStaffArray").has_value());
    EXPECT_TRUE(store.value("gamerId").is_null());
}

// A key set to an empty, zero or false value still counts as set, unlike a key that was never
// written.
TEST_F(LocalStoreTest, EmptyValuesAreSetAndSurviveAReopen) {
    {
        LocalStore store("savedData", folder.path());
        store.setText("gamerId", "");
        store.setWhole("freeADcount", 0);
        store.setReal("startTimeFreeAd", 0.0);
        store.setFlag("isEffectOn", false);
        store.setList("brokenPCArray", nlohmann::json::array());
        ASSERT_TRUE(store.flush());
    }
    LocalStore store("savedData", folder.path());
    for (const char* key :
         {"gamerId", "freeADcount", "startTimeFreeAd", "isEffectOn", "brokenPCArray"}) {
        EXPECT_TRUE(store.has(key)) << key;
    }
    EXPECT_EQ(store.text("gamerId"), "");
    EXPECT_EQ(store.real("startTimeFreeAd"), 0.0);
    // 0.0 must come back as a float and 0 as an integer, so the number's kind has to survive in
    // the JSON text.
    EXPECT_TRUE(store.value("startTimeFreeAd").is_number_float());
    EXPECT_TRUE(store.value("freeADcount").is_number_integer());
    EXPECT_EQ(store.list("brokenPCArray"), nlohmann::json::array());
}

TEST_F(LocalStoreTest, ValuesOfEveryTypeRoundTrip) {
    {
        LocalStore store("savedData", folder.path());
        store.setText("gamerId", "사장님_社長");
        // Five billion does not fit in 32 bits, which proves that whole numbers are kept wider
        // than that.
        store.setWhole("endTimeBeginnersWings", 5'000'000'000);
        store.setReal("startTimeFreeAd", 1767225600.5);
        store.setFlag("isVovorInVehicle", true);
        // List elements may mix types and nest, and they keep their order.
        store.setList("keepApplicantIdArray",
                      {1001, "2001", 3.5, true, nlohmann::json::array({1})});
        store.flush();
    }
    LocalStore store("savedData", folder.path());
    EXPECT_EQ(store.text("gamerId"), "사장님_社長");
    EXPECT_EQ(store.whole("endTimeBeginnersWings"), 5'000'000'000);
    EXPECT_EQ(store.real("startTimeFreeAd"), 1767225600.5);
    EXPECT_TRUE(store.flag("isVovorInVehicle"));
    EXPECT_EQ(store.list("keepApplicantIdArray"),
              nlohmann::json({1001, "2001", 3.5, true, nlohmann::json::array({1})}));
}

// Text converts to a number only when the whole of it is numeric: "-1" gives -1, but "12abc" gives
// 0 or NaN, not 12. Reals lose their fraction when read as whole, so 2.75 gives 2. Nothing
// converts the other way: the number 7 reads neither as text nor as a flag.
TEST_F(LocalStoreTest, NumbersReadLooselyFromTextAndOtherNumbers) {
    LocalStore store("savedData", folder.path());
    store.setText("gamer_idx", "-1");
    store.setText("randomKey", "12345");
    store.setText("word", "12abc");
    store.setReal("half", 2.75);
    store.setWhole("count", 7);
    EXPECT_EQ(store.whole("gamer_idx"), -1);
    EXPECT_EQ(store.whole("randomKey"), 12345);
    EXPECT_EQ(store.whole("word"), 0);
    EXPECT_TRUE(std::isnan(store.real("word")));
    EXPECT_EQ(store.whole("half"), 2);
    EXPECT_EQ(store.real("count"), 7.0);
    EXPECT_FALSE(store.text("count").has_value());
    EXPECT_FALSE(store.flag("count"));
}

// JSON has no NaN, and NaN already means unset when read, so storing it removes the earlier 3.0.
TEST_F(LocalStoreTest, NotANumberUnsetsTheKey) {
    LocalStore store("savedData", folder.path());
    store.setReal("startTimeFreeAd", 3.0);
    store.setReal("startTimeFreeAd", NAN);
    EXPECT_FALSE(store.has("startTimeFreeAd"));
    EXPECT_TRUE(std::isnan(store.real("startTimeFreeAd")));
}

// Since _exit skips the destructor that would otherwise write pending changes, only the explicit
// flush can have put the value on disk.
TEST_F(LocalStoreTest, AFlushedWriteOutlivesTheProcess) {
    // The child ends abruptly, running no destructor, as a killed app would.
    EXPECT_EXIT(
        {
            LocalStore store("savedData", folder.path());
            store.setText("gamerId", "ceo");
            store.flush();
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    LocalStore store("savedData", folder.path());
    EXPECT_EQ(store.text("gamerId"), "ceo");
    // No temporary file may stay beside the real one after a completed flush.
    EXPECT_FALSE(std::filesystem::exists(store.file().string() + ".tmp"));
}

// The temporary store is destroyed at the end of its statement, and with no flush call its
// destructor has to do the writing.
TEST_F(LocalStoreTest, ClosingTheStoreWritesWhatWasNotFlushed) {
    { LocalStore("savedData", folder.path()).setWhole("freeADcount", 2); }
    EXPECT_EQ(LocalStore("savedData", folder.path()).whole("freeADcount"), 2);
}

TEST_F(LocalStoreTest, ACorruptFileIsMovedAsideAndReadsAsEmpty) {
    // "[1, 2]" is valid JSON, yet it is treated as corrupt because the top level has to be an
    // object.
    for (const std::string bytes : {"{\"gamerId\": \"ce", "[1, 2]", "\x01\x02garbage", ""}) {
        SCOPED_TRACE(bytes);
        writeFile(bytes);
        LocalStore store("savedData", folder.path());
        EXPECT_FALSE(store.has("gamerId"));
        std::filesystem::path aside = store.file().string() + ".corrupt-1";
        // The damaged bytes are kept unchanged under the new name, so nothing the user had is
        // lost.
        EXPECT_EQ(AtomicFile::read(aside), bytes);
        EXPECT_FALSE(std::filesystem::exists(store.file()));

        // The store that met the damaged file must itself remain usable and write a new file in
        // its place.
        store.setText("gamerId", "fresh");
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(LocalStore("savedData", folder.path()).text("gamerId"), "fresh");
        // Frees the name, so the next round can expect the suffix 1 again.
        std::filesystem::remove(aside);
    }
}

TEST_F(LocalStoreTest, ClearRemovesEveryKeyInMemoryAndOnTheDevice) {
    LocalStore store("savedData", folder.path());
    store.setText("gamerId", "ceo");
    store.setText("language", "ja");
    store.flush();
    store.clear();
    EXPECT_FALSE(store.has("gamerId"));
    EXPECT_FALSE(std::filesystem::exists(store.file()));
    // "language" had been flushed, so a new store proves that it is gone from the disk too.
    EXPECT_FALSE(LocalStore("savedData", folder.path()).has("language"));

    store.setFlag("isEffectOn", true);  // still open and usable
    store.flush();
    EXPECT_TRUE(LocalStore("savedData", folder.path()).flag("isEffectOn"));
}

TEST_F(LocalStoreTest, StoresAreSeparateFilesAndNamesStayInTheFolder) {
    LocalStore a("a", folder.path());
    a.setWhole("n", 1);
    a.flush();
    EXPECT_FALSE(LocalStore("b", folder.path()).has("n"));
    // Names become file names, so an empty one, one with either kind of slash, or one starting
    // with a dot is refused by the constructor.
    for (const char* bad : {"", "../escape", "a/b", ".hidden", "a\\b"}) {
        EXPECT_THROW(LocalStore(bad, folder.path()), std::invalid_argument) << bad;
    }
}

TEST_F(LocalStoreTest, AFailedFlushKeepsTheChangesInMemory) {
    // A regular file stands where the folder should be, so no file can be created beneath it and
    // the flush has to fail.
    std::filesystem::path blocked = folder.path() / "file-not-folder";
    std::ofstream(blocked) << "x";
    LocalStore store("savedData", blocked);
    store.setText("gamerId", "ceo");
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.text("gamerId"), "ceo");
}

TEST_F(LocalStoreTest, TheDefaultFolderCanBePointedElsewhere) {
    platform::runtime::DataFolder::set(folder.path());
    LocalStore store("savedData");
    // Resetting before the check shows that the store fixed its path when it was built, and it
    // keeps the changed default from reaching other tests.
    platform::runtime::DataFolder::reset();
    EXPECT_EQ(store.file(), folder.path() / "savedData.json");
}
