/*
 * Looks a staff member up by id in the loaded staff XML and copies the columns into a struct,
 * parsing the numeric ones. A missing id, unloaded tables and an unmatched id all come back as the
 * default row.
 */
#include "game/state/StaffTableRow.hpp"

#include <string>
#include <string_view>

#include "game/Root.hpp"
#include "game/app/tables/TableValue.hpp"

namespace game {

StaffTableRow StaffTableRow::of(const ServerText& staffId) {
    StaffTableRow result;
    if (!staffId || !Root::xmlData) return result;
    const TableRow row = Root::xmlData->staffXML().findFirst("id", std::string_view(*staffId));
    if (!row.exists()) return result;
    // Makes an owned copy, so the result does not depend on the table's text.
    auto text = [&](std::string_view column) { return std::string(row.value(column)); };
    result.name = text("name");
    result.rare = tableInt32(row.value("rare"));
    result.job = text("job");
    result.design = tableInt32(row.value("design"));
    result.coding = tableInt32(row.value("coding"));
    result.creative = tableInt32(row.value("creative"));
    result.media = tableInt32(row.value("media"));
    result.personality = text("personality");
    result.story = text("story");
    return result;
}

}  // namespace game
