// The database file: brought to the newest schema once, and never touched when it cannot be
// used.
#include <sqlite3.h>

#include <fstream>

#include "server/Database.hpp"
#include "server/DatabaseError.hpp"
#include "server/Schema.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Database, NewFileIsAtTheNewestSchemaAndReopensAsIs) {
    TempFolder folder;
    const std::string path = folder.file("game.db").string();
    {
        server::Database db(path);
        EXPECT_EQ(db.schemaVersion(), server::Schema::latestVersion());
        db.execute("CREATE TABLE note (x)");
    }
    // No step runs twice: the tables of the first opening are still there, with ours beside.
    server::Database again(path);
    EXPECT_EQ(again.schemaVersion(), server::Schema::latestVersion());
    EXPECT_TRUE(again.prepare("SELECT count(*) FROM note").step());
}

TEST(Database, FileOfANewerServerIsRefusedAndKept) {
    TempFolder folder;
    const auto path = folder.file("game.db");
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
        sqlite3_exec(raw, "CREATE TABLE later (x); PRAGMA user_version = 999", nullptr, nullptr,
                     nullptr);
        sqlite3_close(raw);
    }
    const std::string before = contents(path);
    EXPECT_THROW(server::Database db(path.string()), server::DatabaseError);
    EXPECT_TRUE(contents(path) == before);
}

TEST(Database, AStatementRunAgainStartsAfreshAndTwoAtOnceKeepTheirOwnRows) {
    TempFolder folder;
    server::Database db(folder.file("game.db").string());
    db.execute("CREATE TABLE note (x)");
    for (int64_t x : {1, 2, 3}) db.prepare("INSERT INTO note VALUES (?1)").bind(1, x).run();
    constexpr const char* kAbove = "SELECT x FROM note WHERE x > ?1 ORDER BY x";
    {
        // Left half read: given back, it must not carry its row or its binding to the next use.
        auto st = db.prepare(kAbove);
        st.bind(1, int64_t{0});
        ASSERT_TRUE(st.step());
    }
    auto outer = db.prepare(kAbove);
    outer.bind(1, int64_t{1});
    ASSERT_TRUE(outer.step());
    EXPECT_EQ(outer.integer(0), 2);
    {
        auto inner = db.prepare(kAbove);
        inner.bind(1, int64_t{2});
        ASSERT_TRUE(inner.step());
        EXPECT_EQ(inner.integer(0), 3);
        EXPECT_FALSE(inner.step());
    }
    ASSERT_TRUE(outer.step());
    EXPECT_EQ(outer.integer(0), 3);
    // Without a binding the parameter is NULL, which nothing is above.
    EXPECT_FALSE(db.prepare(kAbove).step());
}

TEST(Database, MissingFolderIsAClearError) {
    TempFolder folder;
    try {
        server::Database db(folder.file("no/such/folder/game.db").string());
        FAIL() << "opened a file in a folder that does not exist";
    } catch (const server::DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot open"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace server_test
