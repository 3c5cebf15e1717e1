#pragma once
// Writes one table document: the root `tallowBrook`, one element per row, one child element
// per column. Rows taken out of play are written inside a comment.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tablegen {

using Columns = std::vector<std::pair<std::string, std::string>>;

class TableWriter {
public:
    // Opens data/<edition>/<table>.xml below the data folder; `rootAttributes` follow the root's
    // name as written, leading space included.
    TableWriter(const std::filesystem::path& dataDir, std::string_view edition,
                std::string_view table, std::string_view rootAttributes = "");
    ~TableWriter();

    void row(std::string_view element, const Columns& columns);
    void retiredRow(std::string_view element, const Columns& columns);
    void textRow(std::string_view element, std::string_view text);
    void note(std::string_view text);
    // One element holding a row of `child` per entry of `rows`.
    void group(std::string_view element, std::string_view child, const std::vector<Columns>& rows);

private:
    std::string rowText(std::string_view element, const Columns& columns,
                        std::string_view indent = "  ") const;

    std::filesystem::path path_;
    std::ofstream out_;
};

// "&", "<" and ">" as XML escapes.
std::string escaped(std::string_view text);

}  // namespace tablegen
