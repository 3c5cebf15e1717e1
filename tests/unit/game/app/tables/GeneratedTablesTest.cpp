#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/unit/game/app/tables/BothEditions.hpp"

namespace game::testing_tables {
namespace {

namespace fs = std::filesystem;

// The committed tables are the writer's output: an edit by hand would be lost at the next run.
TEST(GeneratedTables, CommittedFilesAreWhatTheWriterWrites) {
    const fs::path writer = fs::path(TB_BINARY_DIR) / "tools" / "tablegen2" / "tablegen2";
    if (!fs::exists(writer)) GTEST_SKIP() << "the table writer is not built";
    const fs::path out = fs::temp_directory_path() / ("tablegen2-" + std::to_string(getpid()));
    fs::remove_all(out);
    const std::string command = "\"" + writer.string() + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* folder : {"ja", "ko"}) {
        for (const char* table : {"projectXML", "staffXML", "floorQuestXML", "projectQuestXML",
                                  "staffQuestXML", "stockQuestXML", "otherQuestXML", "dialogXML",
                                  "storyXML", "constructXML", "helpXML"}) {
            const std::string relative = std::string(folder) + "/" + table + ".xml";
            std::ifstream written(out / relative, std::ios::binary);
            std::ostringstream text;
            text << written.rdbuf();
            EXPECT_TRUE(text.str() == sourceFile("data/" + relative)) << relative << " differs";
        }
    }
    fs::remove_all(out);
}

}  // namespace
}  // namespace game::testing_tables
