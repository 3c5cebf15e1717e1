// Many players at once: every request is answered, and a sign-in racing the requests of an
// older session never lets the older key through afterwards.
#include <atomic>
#include <thread>
#include <vector>

#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using Concurrency = ServerHarness;

TEST_F(Concurrency, ABurstOfNewConnectionsIsAnswered) {
    constexpr int kPlayers = 32;
    std::vector<Login> logins;
    // The accounts are created one after another before any thread starts, so the burst consists
    // of the load requests alone.
    for (int i = 0; i < kPlayers; ++i) logins.push_back(newAccount("p" + std::to_string(i)));

    std::atomic<int> ready = 0;
    std::atomic<int> answered = 0;
    std::vector<std::thread> players;
    for (const Login& login : logins) {
        // Each thread keeps its own copy of the login and shares the counters by reference; they
        // outlive the threads because all are joined below.
        players.emplace_back([&, login] {
            // Threads wait here until all 32 have arrived, so the requests leave together and not
            // as each thread happens to start.
            ++ready;
            while (ready < kPlayers) std::this_thread::yield();
            const auto a = call("load", {{"gamer_id", login.gamerId},
                                         {"passwd", login.password},
                                         {"random_key", login.randomKey},
                                         {"gamer_idx", login.gamerIdx},
                                         {"location", "ko"}});
            // A missing answer or one without the starting staff member is not counted, so an
            // error reply cannot pass for a load.
            if (a && a->count("staffId1") && a->at("staffId1") == "1001") ++answered;
        });
    }
    for (auto& p : players) p.join();
    EXPECT_EQ(answered, kPlayers);
}

TEST_F(Concurrency, NoRequestOfTheOldKeyPassesOnceANewSignInIsAnswered) {
    const Login first = newAccount("racer");
    std::atomic<bool> signedInAgain = false;
    std::atomic<int> servedAfter = 0;
    std::atomic<int> refused = 0;
    std::thread oldDevice([&] {
        // The old session keeps asking until it has been refused 20 times, which carries it well
        // past the new sign-in.
        while (refused < 20) {
            // The flag is read before the request is sent. A request already under way when the
            // sign-in is answered may still be served and is not counted.
            const bool after = signedInAgain;
            const Fields a = signedCall("load", first);
            if (a.count("randomKey") && a.at("randomKey") == "4444")
                ++refused;
            else if (after)
                ++servedAfter;
        }
    });
    const Fields again = signIn(first.gamerId, first.password);
    // Set once the sign-in's answer is in hand; from here on the old key must not be served.
    signedInAgain = true;
    oldDevice.join();
    EXPECT_EQ(again.at("success"), "1");
    EXPECT_EQ(servedAfter, 0);
}

}  // namespace
}  // namespace server_test
