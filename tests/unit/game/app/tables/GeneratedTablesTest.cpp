/*
 * Runs the table generator into a temporary folder and compares its output with the committed
 * tables of both editions. File names are compared first as sets, then the contents file by file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game::testing_tables {
namespace {

namespace fs = std::filesystem;

// Looks at the folder itself, not at subfolders. The set makes the result independent of the order
// in which the directory lists its entries.
std::set<std::string> tableFiles(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".xml") names.insert(entry.path().filename().string());
    return names;
}

// Binary mode rules out newline translation. A file that cannot be opened counts as different, and
// so does a mere prefix, since std::equal gets both end iterators.
bool sameBytes(const fs::path& a, const fs::path& b) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    return x && y &&
           std::equal(std::istreambuf_iterator<char>(x), {}, std::istreambuf_iterator<char>(y), {});
}

// The committed tables are the generator's output, byte for byte, and every table of an edition
// is one it writes: an edit by hand would be lost at the next run.
TEST(GeneratedTables, CommittedFilesAreWhatTheWriterWrites) {
    const fs::path generator = fs::path(TB_BINARY_DIR) / "tools" / "tablegen" / "tablegen";
    if (!fs::exists(generator)) GTEST_SKIP() << "the table generator is not built";
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path out = fs::temp_directory_path() / ("tablegen-" + std::to_string(getpid()));
    // An old folder under a reused process id could add stray files to the comparison.
    fs::remove_all(out);
    const std::string command = "\"" + generator.string() + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* folder : {"ja", "ko"}) {
        const fs::path committed = fs::path(TB_SOURCE_DIR) / "data" / folder;
        const std::set<std::string> names = tableFiles(committed);
        EXPECT_EQ(tableFiles(out / folder), names) << folder;
        EXPECT_EQ(names.size(), 18u) << folder;
        for (const std::string& name : names)
            EXPECT_TRUE(sameBytes(out / folder / name, committed / name))
                << folder << "/" << name << " differs";
    }
    fs::remove_all(out);
}

}  // namespace
}  // namespace game::testing_tables
