#pragma once
// The compiled statements of one connection, kept for the next use of the same SQL: a request
// runs the same few statements as the one before it, so each is compiled once per connection
// rather than once per request. A statement in use is not shared; a second use of the same SQL
// at once compiles another.
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class StatementCache {
public:
    explicit StatementCache(sqlite3* db) : db_(db) {}
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    sqlite3* connection() const { return db_; }
    // A statement for `sql`, its parameters unbound; throws DatabaseError when it does not compile.
    sqlite3_stmt* take(std::string_view sql);
    // A statement from take(), done with: it is reset and kept for the next take().
    void giveBack(sqlite3_stmt* statement);

private:
    // Enough for every SQL text the server has; texts built at run time past it are not kept.
    static constexpr size_t kMostKept = 512;

    sqlite3* db_;
    std::map<std::string, std::vector<sqlite3_stmt*>, std::less<>> idle_;
    size_t kept_ = 0;
};

}  // namespace server
