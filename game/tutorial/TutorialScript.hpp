#pragma once
// The secretary's script: the rows of every tutorial in one table, addressed by position from
// 0. A tutorial is the run of rows that carry its id; the row after its last belongs to another
// id (the table closes with an id of its own), so a tutorial ends where its id stops.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/app/tables/TableDocument.hpp"

namespace game {

class TutorialScript {
public:
    enum class Kind {
        TALK,      // the secretary says the line
        POINTING,  // the finger points at a control; no line
        QUIET,     // a line that shows only where a tutorial starts or resumes
    };

    explicit TutorialScript(const TableDocument& table) : table_(table) {}

    // The tutorial of the row; -1 past either end of the table.
    int32_t idAt(int32_t position) const;
    Kind kindAt(int32_t position) const;
    // The pointing case of a pointing row; 0 for any other row.
    int32_t indicateAt(int32_t position) const;
    // The line as shown: the first and the fifth row of the table go on from the CEO's name.
    std::string lineAt(int32_t position, std::string_view ceoName) const;
    // The first row of a tutorial; none when the table has no row of that id.
    std::optional<int32_t> firstRowOf(int32_t id) const;
    // The pointing row of a tutorial that carries that case.
    std::optional<int32_t> pointingRowOf(int32_t id, int32_t indicate) const;

private:
    static constexpr int32_t NAMED_ROWS[] = {0, 4};
    TableRow rowAt(int32_t position) const;
    const TableDocument& table_;
};

}  // namespace game
