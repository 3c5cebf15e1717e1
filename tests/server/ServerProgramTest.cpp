// The tallowbrook-server program: its options, a hard kill in the middle of a run of writes,
// and a database it cannot use.
#include "tests/server/ServerProgram.hpp"

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

Fields signUpForm(const std::string& id) {
    return {{"gamer_id", id},    {"passwd", "pw" + id}, {"company_name", "Co" + id},
            {"ceo_name", "Ceo"}, {"app_type", "1"},     {"version", "1.5.02"},
            {"location", "ko"}};
}

TEST(ServerProgram, KillDuringWritesLosesNoCommittedAccount) {
    TempFolder folder;
    const std::string db = folder.file("game.db").string();
    std::vector<std::string> committed;
    {
        ServerProgram program({"--port", "0", "--db", db});
        ASSERT_FALSE(program.url().empty()) << program.output();

        // Four writers sign up as fast as they can; an account counts once its answer is in.
        std::mutex mutex;
        std::condition_variable grew;
        std::atomic<bool> running = true;
        std::vector<std::thread> writers;
        for (int w = 0; w < 4; ++w) {
            writers.emplace_back([&, w] {
                for (int i = 0; running; ++i) {
                    const std::string id = "w" + std::to_string(w) + "n" + std::to_string(i);
                    const auto a = post(program.url(), "signup_complete100100250", signUpForm(id));
                    if (!a) return;  // the server is gone
                    if (a->count("success") && a->at("success") == "1") {
                        std::lock_guard lock(mutex);
                        committed.push_back(id);
                        grew.notify_all();
                    }
                }
            });
        }
        {
            std::unique_lock lock(mutex);
            grew.wait_for(lock, std::chrono::seconds(60), [&] { return committed.size() >= 24; });
        }
        program.killHard();
        running = false;
        for (auto& t : writers) t.join();
    }
    ASSERT_GE(committed.size(), 24u);

    ServerProgram again({"--port", "0", "--db", db});
    ASSERT_FALSE(again.url().empty()) << again.output();
    for (const auto& id : committed) {
        const auto a = post(again.url(), "signin_complete",
                            {{"gamer_id", id}, {"passwd", "pw" + id}, {"location", "ko"}});
        ASSERT_TRUE(a);
        EXPECT_EQ(a->at("success"), "1") << id;
    }
    // The file takes new accounts after the crash.
    EXPECT_EQ(post(again.url(), "signup_complete100100250", signUpForm("after"))->at("success"),
              "1");
    EXPECT_EQ(again.terminate(), 0);
}

TEST(ServerProgram, RefusesWhatItCannotServe) {
    TempFolder folder;
    const std::string db = folder.file("game.db").string();
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        int status;
    };
    const Case cases[] = {
        {"help", {"--help"}, 0},
        {"a host off this machine", {"--host", "192.168.1.10", "--db", db}, 1},
        {"a port that is no number", {"--port", "80a", "--db", db}, 2},
        {"an option it does not know", {"--verbose"}, 2},
    };
    for (const auto& c : cases) {
        ServerProgram program(c.arguments);
        EXPECT_TRUE(program.url().empty()) << c.what;
        EXPECT_EQ(program.exitStatus(), c.status) << c.what;
    }
}

TEST(ServerProgram, LeavesADamagedDatabaseAsItFoundIt) {
    TempFolder folder;
    const auto db = folder.file("game.db");
    const std::string junk(8192, 'x');
    std::ofstream(db) << junk;

    ServerProgram program({"--port", "0", "--db", db.string()});
    EXPECT_TRUE(program.url().empty());
    EXPECT_EQ(program.exitStatus(), 1);
    std::ifstream in(db);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == junk);
}

TEST(ServerProgram, ListensOnTheLoopbackAddressAskedFor) {
    TempFolder folder;
    ServerProgram program(
        {"--host", "127.0.0.2", "--port", "0", "--db", folder.file("game.db").string()});
    ASSERT_EQ(program.url().rfind("http://127.0.0.2:", 0), 0u) << program.output();
    EXPECT_EQ(post(program.url(), "signup_complete100100250", signUpForm("local"))->at("success"),
              "1");
    EXPECT_EQ(program.terminate(), 0);
}

}  // namespace
}  // namespace server_test
