// Starting the server in-process, as the game program and the scene tests do.
#include <stdexcept>

#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// The caller's file name is placed in the test's own temporary folder, so two servers share
// accounts only if a test gives them the same name. Everything except the database path and the
// hashing cost keeps its default, the port included.
server::LocalServer::Options optionsIn(const TempFolder& folder, const std::string& name) {
    server::LocalServer::Options options;
    options.databasePath = folder.file(name).string();
    options.passwordCost = server::PasswordHasher::Cost::Minimum;
    return options;
}

TEST(LocalServer, TwoServersTakeTheirOwnFreePortsAndFiles) {
    TempFolder folder;
    server::LocalServer a(optionsIn(folder, "a.db"));
    server::LocalServer b(optionsIn(folder, "b.db"));
    // Both servers are alive at once and neither was given a port, so each had to find one that
    // the other does not hold.
    EXPECT_NE(a.port(), b.port());
    EXPECT_EQ(a.url(), "http://127.0.0.1:" + std::to_string(a.port()) + "/");
    EXPECT_EQ(a.settingsBase(), a.url() + "tallowbrook/settings/settings");

    const Fields signUp = {{"gamer_id", "solo"}, {"passwd", "pw"},  {"company_name", "Solo"},
                           {"ceo_name", "Boss"}, {"app_type", "0"}, {"location", "ko"}};
    EXPECT_EQ(post(a.url(), "signup_complete100100250", signUp)->at("success"), "1");
    // The other server keeps its own accounts.
    EXPECT_EQ(post(b.url(), "signup_complete100100250", signUp)->at("success"), "1");
    // The same form is answered with 4 once the first server holds the account. The 1 from the
    // second server just before shows that the name is taken per database, not per process.
    EXPECT_EQ(post(a.url(), "signup_complete100100250", signUp)->at("success"), "4");

    a.stop();
    // Stopping twice must be harmless. url() stays readable afterwards, and a request to it yields
    // an empty result instead of an answer.
    a.stop();
    EXPECT_FALSE(post(a.url(), "signin_complete", {{"gamer_id", "solo"}, {"passwd", "pw"}}));
}

TEST(LocalServer, RefusesAnAddressOffThisMachineAndAPortInUse) {
    TempFolder folder;
    for (const char* host : {"0.0.0.0", "192.168.1.10", "::", "example.com"}) {
        auto options = optionsIn(folder, "x.db");
        options.host = host;
        EXPECT_THROW(server::LocalServer server(options), std::runtime_error) << host;
    }
    server::LocalServer first(optionsIn(folder, "a.db"));
    auto options = optionsIn(folder, "b.db");
    // The first server is still running, and the database file differs, so the port is the only
    // clash that can make the constructor throw.
    options.port = first.port();
    EXPECT_THROW(server::LocalServer second(options), std::runtime_error);
}

}  // namespace
}  // namespace server_test
