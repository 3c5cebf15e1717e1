#pragma once
// One prepared statement, taken from its connection's cache and given back when it goes; it may
// outlive its Database, whose connection then closes with the last statement. Values from outside
// only ever reach SQL through bind().
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class StatementCache;

class Statement {
public:
    Statement(std::shared_ptr<StatementCache> cache, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as in the SQL text.
    Statement& bind(int index, int64_t value);
    Statement& bind(int index, std::string_view value);

    // Moves to the next row; false when there is none (or the statement has run).
    bool step();
    // Runs a statement that returns no rows.
    void run();

    int64_t integer(int column) const;
    std::string text(int column) const;

private:
    std::shared_ptr<StatementCache> cache_;
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace server
