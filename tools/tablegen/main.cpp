// The table generator: writes every edition table of both editions, the Japanese into
// DATA_DIR/ja and the Korean into DATA_DIR/ko. Its output is committed in data/; after a change
// here, build and run it over the repository's data folder and commit what it wrote:
//
//   cmake --build build --target tablegen
//   build/tools/tablegen/tablegen data
//
// A run always writes the same files: every draw it makes has a fixed seed.
#include <iostream>

#include "tools/tablegen/Editions.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tablegen DATA_DIR\n";
        return 2;
    }
    const std::filesystem::path dataDir = argv[1];
    for (tablegen::Edition edition : {tablegen::Edition::ja, tablegen::Edition::ko}) {
        tablegen::writeFloorTables(dataDir, edition);
        tablegen::writeBankTables(dataDir, edition);
        tablegen::writeVehicleTables(dataDir, edition);
        tablegen::writeProjectTable(dataDir, edition);
        tablegen::writeStaffTable(dataDir, edition);
        tablegen::writeConstructTable(dataDir, edition);
        tablegen::writeQuestTables(dataDir, edition);
        tablegen::writeTutorialScript(dataDir, edition);
        tablegen::writeStoryScript(dataDir, edition);
        tablegen::writeHelpPages(dataDir, edition);
    }
    return 0;
}
