/*
 * Opens the SQLite connection, prepares it for reading or writing, and turns SQLite's failures
 * into DatabaseError. A read-only connection gets the busy timeout and nothing else. Statements
 * come from a cache built on the connection, so the cache is let go before the connection is
 * closed.
 */
#include "server/Database.hpp"

#include <sqlite3.h>

#include "server/DatabaseError.hpp"
#include "server/Schema.hpp"

namespace server {

Database::Database(const std::string& path, Access access) {
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                 : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open can still yield a handle, which holds the message and has to be closed, so
        // the text is copied out first.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw DatabaseError("cannot open " + path + ": " + why);
    }
    statements_ = std::make_shared<StatementCache>(db_);
    try {
        sqlite3_busy_timeout(db_, 5000);
        if (access == Access::ReadOnly) return;
        Schema::refuseNewer(*this);
        execute("PRAGMA journal_mode = WAL");
        // Every commit reaches the disk before its answer goes out.
        execute("PRAGMA synchronous = FULL");
        // SQLite leaves foreign keys unenforced unless each connection asks for them.
        execute("PRAGMA foreign_keys = ON");
        Schema::migrate(*this);
    } catch (...) {
        // The destructor does not run when the constructor throws. The cache goes first because
        // sqlite3_close refuses a connection that still has unfinalized statements.
        statements_.reset();
        sqlite3_close(db_);
        throw;
    }
}

Database::~Database() {
    // A statement still in use keeps the cache, and the connection open until it is finalized.
    statements_.reset();
    sqlite3_close_v2(db_);
}

void Database::execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw DatabaseError(why);
    }
}

int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

int Database::schemaVersion() {
    auto st = prepare("PRAGMA user_version");
    return st.step() ? static_cast<int>(st.integer(0)) : 0;
}

}  // namespace server
