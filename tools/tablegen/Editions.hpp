#pragma once
// Both editions of a text, and the tables the writer knows.
#include <filesystem>
#include <string>

namespace tablegen {

enum class Edition { ja, ko };

inline const char* folderOf(Edition edition) {
    return edition == Edition::ja ? "ja" : "ko";
}

// One text in Japanese and in Korean.
struct Text {
    const char* ja;
    const char* ko;
    const char* in(Edition edition) const { return edition == Edition::ja ? ja : ko; }
};

// Opening and upgrading the tower's floors.
void writeFloorTables(const std::filesystem::path& dataDir, Edition edition);
// The bank's loans, deposits and investments.
void writeBankTables(const std::filesystem::path& dataDir, Edition edition);
// The parking floor's vehicles and their drivers' lines.
void writeVehicleTables(const std::filesystem::path& dataDir, Edition edition);
void writeProjectTable(const std::filesystem::path& dataDir, Edition edition);
void writeStaffTable(const std::filesystem::path& dataDir, Edition edition);
void writeConstructTable(const std::filesystem::path& dataDir, Edition edition);
void writeQuestTables(const std::filesystem::path& dataDir, Edition edition);
void writeTutorialScript(const std::filesystem::path& dataDir, Edition edition);
void writeStoryScript(const std::filesystem::path& dataDir, Edition edition);
void writeHelpPages(const std::filesystem::path& dataDir, Edition edition);

}  // namespace tablegen
