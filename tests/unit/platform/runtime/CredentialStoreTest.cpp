/*
 * Checks that CredentialStore keeps its values in a file only the owner can read and write. Many
 * checks open a second store on the same folder, because that one has to read the file and so
 * proves what reached the disk.
 */
#include "platform/runtime/CredentialStore.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/runtime/AtomicFile.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

using platform::runtime::AtomicFile;
using platform::runtime::CredentialStore;

namespace {
// Gives the permission bits without the file type. If stat fails, the zeroed struct makes this 0,
// which matches no expected mode.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}
}  // namespace

TEST(CredentialStore, KeepsSecretsAcrossReopenAndForgetsThemOnClear) {
    TempFolder folder;
    {
        CredentialStore store(folder.path());
        EXPECT_FALSE(store.get("gamerPasswd").has_value());
        ASSERT_TRUE(store.set("gamerPasswd", "pässwörd1"));
    }
    CredentialStore store(folder.path());
    EXPECT_EQ(store.get("gamerPasswd"), "pässwörd1");
    ASSERT_TRUE(store.remove("gamerPasswd"));
    EXPECT_FALSE(CredentialStore(folder.path()).get("gamerPasswd").has_value());
    store.set("a", "1");
    store.set("b", "2");
    ASSERT_TRUE(store.clear());
    EXPECT_FALSE(CredentialStore(folder.path()).get("a").has_value());
}

TEST(CredentialStore, FileIsOwnerOnlyWhateverTheUmaskOrThePreviousMode) {
    TempFolder folder;
    // A mask of 0 takes no bits away, so 0600 has to come from the store itself. The mask belongs
    // to the whole process and is put back right after the write.
    mode_t old = ::umask(0);
    CredentialStore store(folder.path());
    store.set("gamerPasswd", "secret");
    ::umask(old);
    EXPECT_EQ(modeOf(store.file()), 0600u);

    ::chmod(store.file().c_str(), 0666);
    // Writing again must narrow the 0666 set above back to 0600.
    store.set("gamerPasswd", "other");
    EXPECT_EQ(modeOf(store.file()), 0600u);
}

TEST(CredentialStore, RefusesTextThatIsNotUtf8AndKeepsTheStoredSecret) {
    TempFolder folder;
    CredentialStore store(folder.path());
    store.set("gamerPasswd", "good");
    // The byte 0xff never occurs in UTF-8.
    EXPECT_FALSE(store.set("gamerPasswd", "bad\xff"));
    EXPECT_EQ(store.get("gamerPasswd"), "good");
    EXPECT_EQ(CredentialStore(folder.path()).get("gamerPasswd"), "good");
}

TEST(CredentialStore, ACorruptFileIsMovedAsideAndReadsAsEmpty) {
    TempFolder folder;
    std::ofstream(folder.path() / ".credentials.json") << "{oops";
    CredentialStore store(folder.path());
    EXPECT_FALSE(store.get("gamerPasswd").has_value());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / ".credentials.json.corrupt-1"));
}

TEST(CredentialStore, NoLocalStoreSharesItsFile) {
    TempFolder folder;
    CredentialStore secrets(folder.path());
    secrets.set("gamerPasswd", "secret");
    // The name is picked to come as close as it can to ".credentials.json".
    platform::runtime::LocalStore plain("credentials", folder.path());
    plain.setText("x", "y");
    // Puts the plain store's file on disk, so an overwrite would show in the last check.
    plain.flush();
    EXPECT_NE(plain.file(), secrets.file());
    EXPECT_EQ(CredentialStore(folder.path()).get("gamerPasswd"), "secret");
}
