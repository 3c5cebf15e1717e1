/*
 * Wraps one SQLite statement from the cache for binding, stepping and reading columns. Bind the
 * parameters first, then step; integer() and text() read the row that the last successful step()
 * reached. SQLite failures in bind and step become DatabaseError.
 */
#include "server/Statement.hpp"

#include <sqlite3.h>

#include "server/DatabaseError.hpp"
#include "server/StatementCache.hpp"

namespace server {

namespace {

[[noreturn]] void fail(sqlite3* db, const char* what) {
    throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

// cache_ is declared first in the class, so it is set before the other two members use it. If
// take() throws, the destructor does not run and nothing is given back.
Statement::Statement(std::shared_ptr<StatementCache> cache, std::string_view sql)
    : cache_(std::move(cache)), db_(cache_->connection()), stmt_(cache_->take(sql)) {}

Statement::~Statement() {
    cache_->giveBack(stmt_);
}

Statement& Statement::bind(int index, int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) fail(db_, "bind");
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the view's buffer may go away before
    // step().
    if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        fail(db_, "bind");
    return *this;
}

bool Statement::step() {
    switch (sqlite3_step(stmt_)) {
        case SQLITE_ROW:
            return true;
        case SQLITE_DONE:
            return false;
        default:
            fail(db_, "step");
    }
}

void Statement::run() {
    while (step()) {
    }
}

int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string Statement::text(int column) const {
    // A NULL column becomes an empty string. The byte count is asked for after the text, as it
    // then measures the UTF-8 form.
    const auto* p = sqlite3_column_text(stmt_, column);
    return p ? std::string(reinterpret_cast<const char*>(p),
                           static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
             : std::string();
}

}  // namespace server
