// Table documents of any shape: a table that does not parse reads as one without rows, and
// every reader walks whatever rows and columns a document holds.
#include <cstdint>
#include <iostream>
#include <string_view>

#include "game/app/tables/TableDocument.hpp"

namespace {

constexpr const char* kColumns[] = {"order", "floor", "money", "title", "requiredTime", "level"};

void readRow(const game::TableRow& row, int depth) {
    row.text();
    for (const char* column : kColumns) {
        row.value(column);
        row.int32Value(column);
        row.int64Value(column);
    }
    row.row(-1);
    if (row.row(row.rowCount()).exists()) __builtin_trap();
    // Rows hold rows (the upgrades of a floor); a few levels cover every table.
    if (depth < 3)
        for (game::TableRow child : row.rows()) readRow(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A broken table is told on stderr at every run; the sanitizers' reports do not use cerr.
    std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const game::TableDocument table(xml, "fuzz");
    int position = 0;
    for (game::TableRow row : table.rows()) {
        if (table.row(position++).text() != row.text()) __builtin_trap();
        readRow(row, 0);
        for (const char* column : kColumns) {
            if (!table.findFirst(column, row.value(column)).exists()) __builtin_trap();
            table.findFirst(column, row.int64Value(column));
        }
    }
    if (position != table.rowCount()) __builtin_trap();
    return 0;
}
