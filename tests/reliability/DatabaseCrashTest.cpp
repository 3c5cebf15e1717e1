// The server killed during a stream of sign-ups, each one transaction over several tables:
// every time, the database opens, passes SQLite's integrity check and holds the companies it
// had finished founding, or those and the one under way, each of them whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/runtime/Clock.hpp"
#include "server/Database.hpp"
#include "server/GameServer.hpp"
#include "tests/reliability/KilledWriter.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

namespace {

using server::Form;
using server::GameServer;

constexpr const char* kFoundingTables[] = {"bank_products", "staff", "projects", "floors",
                                           "floor_upgrades"};

Form signUpForm(int64_t n) {
    return Form({{"gamer_id", "crash" + std::to_string(n)},
                 {"passwd", "pw" + std::to_string(n)},
                 {"company_name", "Co" + std::to_string(n)},
                 {"ceo_name", "Ceo"},
                 {"location", "ko"}});
}

int64_t count(server::Database& db, const std::string& sql) {
    auto st = db.prepare(sql);
    return st.step() ? st.integer(0) : -1;
}

class DatabaseCrashTest : public ::testing::Test {
protected:
    std::string path() const { return (folder.path() / "game.db").string(); }
    TempFolder folder;
    platform::runtime::ManualClock clock;
};

TEST_F(DatabaseCrashTest, AKilledServerKeepsEveryFinishedWriteWhole) {
    // The rows one founding writes to each table, taken from a first company.
    std::map<std::string, int64_t> perCompany;
    {
        GameServer game(path(), clock, server::PasswordHasher::Cost::Minimum);
        ASSERT_TRUE(game.handle("signup_complete100100250", signUpForm(0)));
        server::Database db(path());
        for (const char* table : kFoundingTables)
            perCompany[table] = count(db, std::string("SELECT count(*) FROM ") + table);
    }

    reliability::KilledWriter writer;
    std::mt19937 random(1227);
    int64_t state = 0;
    const auto signUp = [this](int64_t n) {
        // One server per child; a connection never crosses a fork.
        static std::unique_ptr<GameServer> game;
        if (!game)
            game =
                std::make_unique<GameServer>(path(), clock, server::PasswordHasher::Cost::Minimum);
        if (!game->handle("signup_complete100100250", signUpForm(n))) std::abort();
    };
    int insideAWrite = 0;
    for (int kill = 0; kill < 1000; ++kill) {
        int64_t finished = 0, started = 0;
        const int writes = std::uniform_int_distribution<int>(1, 3)(random);
        ASSERT_TRUE(writer.run(state, writes, signUp, random, finished, started))
            << "the writing child died by itself at kill " << kill;

        server::Database db(path());
        auto check = db.prepare("PRAGMA integrity_check");
        ASSERT_TRUE(check.step());
        ASSERT_EQ(check.text(0), "ok") << "kill " << kill;
        // Company 0 was founded before the stream.
        const int64_t companies = count(db, "SELECT count(*) FROM accounts") - 1;
        ASSERT_TRUE(companies == finished || companies == started)
            << "kill " << kill << ": " << companies << " companies, child had finished " << finished
            << " and started " << started;
        for (const char* table : kFoundingTables)
            ASSERT_EQ(count(db, std::string("SELECT count(*) FROM ") + table),
                      (companies + 1) * perCompany[table])
                << table << " at kill " << kill;
        insideAWrite += started != finished;
        state = companies;
    }
    // Most kills must land inside a write, or the test proves nothing.
    EXPECT_GT(insideAWrite, 500);
    // The last company signs in: its account and password survived whole.
    GameServer game(path(), clock, server::PasswordHasher::Cost::Minimum);
    Form signIn({{"gamer_id", "crash" + std::to_string(state)},
                 {"passwd", "pw" + std::to_string(state)},
                 {"location", "ko"}});
    const auto answer = game.handle("signin_complete", signIn);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body().rfind("success=1&", 0), 0u) << answer->body();
}

}  // namespace
