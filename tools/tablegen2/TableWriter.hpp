#pragma once
// Writes one table document: the root `tallowBrook`, one element per row, one child element
// per column. Rows taken out of play are written inside a comment.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tablegen2 {

using Columns = std::vector<std::pair<std::string, std::string>>;

class TableWriter {
public:
    // Opens data/<edition>/<table>.xml below the data folder.
    TableWriter(const std::filesystem::path& dataDir, std::string_view edition,
                std::string_view table);
    ~TableWriter();

    void row(std::string_view element, const Columns& columns);
    void retiredRow(std::string_view element, const Columns& columns);
    void textRow(std::string_view element, std::string_view text);
    void note(std::string_view text);

private:
    std::string rowText(std::string_view element, const Columns& columns) const;

    std::filesystem::path path_;
    std::ofstream out_;
};

// "&", "<" and ">" as XML escapes.
std::string escaped(std::string_view text);

}  // namespace tablegen2
