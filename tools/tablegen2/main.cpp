// tablegen2 DATA_DIR: writes the tables of both editions into DATA_DIR/ja and DATA_DIR/ko.
#include <iostream>

#include "tools/tablegen2/Editions.hpp"

int main(int argc, char** argv) {
    // The program name counts as well, so 2 means exactly one argument. Any other count ends the
    // run before a file is written.
    if (argc != 2) {
        std::cerr << "usage: tablegen2 DATA_DIR\n";
        return 2;
    }
    const std::filesystem::path dataDir = argv[1];
    // Both editions pass through the same seven calls, so a writer added here serves both.
    for (tablegen2::Edition edition : {tablegen2::Edition::ja, tablegen2::Edition::ko}) {
        tablegen2::writeProjectTable(dataDir, edition);
        tablegen2::writeStaffTable(dataDir, edition);
        tablegen2::writeConstructTable(dataDir, edition);
        tablegen2::writeQuestTables(dataDir, edition);
        tablegen2::writeTutorialScript(dataDir, edition);
        tablegen2::writeStoryScript(dataDir, edition);
        tablegen2::writeHelpPages(dataDir, edition);
    }
    return 0;
}
