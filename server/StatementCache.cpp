/*
 * Lends compiled statements out by their SQL text and keeps returned ones idle for reuse. A lent
 * statement is in no list here until giveBack() returns it.
 */
#include "server/StatementCache.hpp"

#include <sqlite3.h>

#include "server/DatabaseError.hpp"

namespace server {

// Finalizes the idle statements only; each Statement shares ownership of the cache, so its own is
// back before this runs.
StatementCache::~StatementCache() {
    for (auto& [sql, statements] : idle_)
        for (sqlite3_stmt* st : statements) sqlite3_finalize(st);
}

sqlite3_stmt* StatementCache::take(std::string_view sql) {
    if (const auto it = idle_.find(sql); it != idle_.end() && !it->second.empty()) {
        sqlite3_stmt* st = it->second.back();
        it->second.pop_back();
        --kept_;
        return st;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &st, nullptr) != SQLITE_OK)
        throw DatabaseError(std::string("prepare: ") + sqlite3_errmsg(db_));
    return st;
}

void StatementCache::giveBack(sqlite3_stmt* statement) {
    if (!statement) return;
    // Reset ends the statement's read of the file; its error, if any, was reported by step.
    sqlite3_reset(statement);
    // A reset alone keeps the old parameter values, which the next user would inherit.
    sqlite3_clear_bindings(statement);
    // kept_ counts idle statements over all SQL texts, not those lent out.
    if (kept_ >= kMostKept) {
        sqlite3_finalize(statement);
        return;
    }
    const char* sql = sqlite3_sql(statement);
    auto it = idle_.find(std::string_view(sql));
    if (it == idle_.end()) it = idle_.emplace(sql, std::vector<sqlite3_stmt*>()).first;
    it->second.push_back(statement);
    ++kept_;
}

}  // namespace server
