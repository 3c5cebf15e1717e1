/*
 * Answers questions about the tutorial table by row position. The lookups for id, kind, case and
 * line share one bounds-checked row fetch, and the two searches scan from the top through them, so
 * the first match wins.
 */
#include "game/tutorial/TutorialScript.hpp"

#include <algorithm>
#include <iterator>

namespace game {

TableRow TutorialScript::rowAt(int32_t position) const {
    // A cursor may run off either end; the default row returned then does not exist, which idAt
    // reports as -1.
    if (position < 0 || position >= table_.rowCount()) return TableRow();
    return table_.row(position);
}

int32_t TutorialScript::idAt(int32_t position) const {
    const TableRow row = rowAt(position);
    return row.exists() ? row.int32Value("id") : -1;
}

TutorialScript::Kind TutorialScript::kindAt(int32_t position) const {
    const std::string_view speaker = rowAt(position).value("char");
    if (speaker == "jesica") return Kind::TALK;
    if (speaker == "system") return Kind::POINTING;
    return Kind::QUIET;
}

int32_t TutorialScript::indicateAt(int32_t position) const {
    return kindAt(position) == Kind::POINTING ? rowAt(position).int32Value("indicate") : 0;
}

std::string TutorialScript::lineAt(int32_t position, std::string_view ceoName) const {
    std::string line(rowAt(position).value("lines"));
    // Positions count over the whole table, not within a tutorial, so inserting a row above the
    // fifth shifts which line gets the name.
    if (std::find(std::begin(NAMED_ROWS), std::end(NAMED_ROWS), position) != std::end(NAMED_ROWS))
        line.insert(0, ceoName);
    return line;
}

std::optional<int32_t> TutorialScript::firstRowOf(int32_t id) const {
    for (int32_t position = 0; position < table_.rowCount(); ++position)
        if (idAt(position) == id) return position;
    return std::nullopt;
}

std::optional<int32_t> TutorialScript::pointingRowOf(int32_t id, int32_t indicate) const {
    for (int32_t position = 0; position < table_.rowCount(); ++position)
        if (idAt(position) == id && indicateAt(position) == indicate) return position;
    return std::nullopt;
}

}  // namespace game
