// Eight players at once on loopback: every request is answered, no session key is lost to a
// racing write and no balance moves without an answer saying so.
#include <gtest/gtest.h>

#include <memory>

#include "server/LocalServer.hpp"
#include "tests/reliability/MixedLoad.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

namespace {

TEST(ServerLoadTest, EightPlayersGetEveryAnswerAndKeepTheirBalances) {
    TempFolder folder;
    server::LocalServer::Options options;
    options.databasePath = (folder.path() / "load.db").string();
    options.passwordCost = server::PasswordHasher::Cost::Minimum;
    server::LocalServer local(options);

    // bench_server_mixed_load runs the full 1,000 operations a player.
    const auto result = reliability::MixedLoad("127.0.0.1", local.port()).run(8, 200, "load");
    for (const auto& e : result.errors) ADD_FAILURE() << e;
    EXPECT_EQ(result.requests, 8 * (1 + 200 + 1));
}

}  // namespace
