#pragma once
// The server's one SQLite file, in write-ahead mode so that a committed change survives a
// crash of the process, and brought to the newest schema when it is opened for writing. Opened
// read-only, it reads the file as the writer left it and changes nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "server/Statement.hpp"
#include "server/StatementCache.hpp"

struct sqlite3;

namespace server {

class Database {
public:
    enum class Access { ReadWrite, ReadOnly };
    explicit Database(const std::string& path, Access access = Access::ReadWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Statement prepare(std::string_view sql) { return Statement(statements_, sql); }
    // Fixed SQL of our own only (schema, pragmas, transactions): it takes no parameters.
    void execute(const char* sql);
    int64_t lastInsertId() const;

    // The schema version the file is at.
    int schemaVersion();

private:
    sqlite3* db_ = nullptr;
    std::shared_ptr<StatementCache> statements_;
};

}  // namespace server
