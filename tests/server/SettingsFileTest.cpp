// The settings file the title screen fetches before sign-in.
#include <nlohmann/json.hpp>

#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using SettingsFile = ServerHarness;

nlohmann::json fetch(const std::string& base, const std::string& suffix) {
    const std::string url = base + suffix + ".json";
    const auto slash = url.find('/', url.find("//") + 2);
    httplib::Client client(url.substr(0, slash));
    const auto res = client.Get(url.substr(slash).c_str());
    EXPECT_TRUE(res && res->status == 200) << url;
    // Parsing without exceptions turns a malformed body into a discarded value, and a missing
    // response becomes null, so the caller's comparison fails instead of the test aborting.
    return res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
}

TEST_F(SettingsFile, LetsPlayersInUntilANoticeIsSet) {
    const auto ko = fetch(server->settingsBase(), "");
    EXPECT_EQ(ko["code"], 0);
    EXPECT_EQ(ko["msg"], "");

    // Bytes outside ASCII, double quotes and an ampersand: the text compares equal only if it is
    // escaped and encoded properly on its way through JSON.
    const std::string notice = "\xEC\xA0\x90\xEA\xB2\x80 \"now\" & later";
    server->game().setSettingsNotice(server::Edition::fromLocation("ko"), 1, notice);
    EXPECT_EQ(fetch(server->settingsBase(), ""), (nlohmann::json{{"code", 1}, {"msg", notice}}));
    // Each edition has its own file.
    EXPECT_EQ(fetch(server->settingsBase(), "-ja")["code"], 0);

    // The code and the text come back as they were set, on the running server and without a
    // restart.
    server->game().setSettingsNotice(server::Edition::fromLocation("ja"), 7, "wait");
    EXPECT_EQ(fetch(server->settingsBase(), "-ja"), (nlohmann::json{{"code", 7}, {"msg", "wait"}}));
}

}  // namespace
}  // namespace server_test
