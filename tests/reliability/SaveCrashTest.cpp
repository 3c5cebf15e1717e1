// The game killed while it writes its save: every time, the save reads back whole, as the state
// it last finished writing or the one it was writing, and nothing is moved aside as unreadable.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "game/app/LocalSaveData.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "tests/reliability/KilledWriter.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

namespace {

using game::LocalSaveData;
using platform::runtime::DataFolder;
using platform::runtime::LocalStore;

// States differ in size, so that a torn write would show as a short or mixed file.
std::string payloadOf(int64_t n) {
    return std::string(static_cast<size_t>(n % 41) * 97, static_cast<char>('a' + n % 26));
}

void writeState(int64_t n) {
    LocalStore& save = LocalSaveData::getData();
    save.setWhole("n", n);
    save.setText("payload", payloadOf(n));
    save.setList("history", nlohmann::json::array({n - 2, n - 1, n}));
    save.flush();
}

class SaveCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::set(folder.path());
        LocalSaveData::reset();
    }
    void TearDown() override {
        LocalSaveData::reset();
        DataFolder::reset();
    }
    TempFolder folder;
};

TEST_F(SaveCrashTest, AKilledWriteLeavesTheOldOrTheNewSave) {
    reliability::KilledWriter writer;
    std::mt19937 random(20261227);
    int64_t state = 0;
    int insideAWrite = 0;
    for (int kill = 0; kill < 1000; ++kill) {
        // The child opens the save afresh, as a restarted game does.
        LocalSaveData::reset();
        int64_t finished = 0, started = 0;
        const int writes = std::uniform_int_distribution<int>(1, 3)(random);
        ASSERT_TRUE(writer.run(state, writes, writeState, random, finished, started))
            << "the writing child died by itself at kill " << kill;

        const LocalStore save("savedData", folder.path());
        const int64_t n = save.whole("n");
        ASSERT_TRUE(n == finished || n == started)
            << "kill " << kill << ": save holds " << n << ", child had finished " << finished
            << " and started " << started;
        ASSERT_EQ(save.text("payload"), payloadOf(n)) << "kill " << kill;
        ASSERT_EQ(save.value("history"), nlohmann::json::array({n - 2, n - 1, n}));
        insideAWrite += started != finished;
        state = n;
    }
    // Most kills must land inside a write, or the test proves nothing.
    EXPECT_GT(insideAWrite, 500);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos)
            << entry.path();
}

}  // namespace
