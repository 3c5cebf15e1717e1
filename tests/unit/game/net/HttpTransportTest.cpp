// The game-server client over the app's HTTP client, as the game runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/HttpTransport.hpp"
#include "game/net/NetManager.hpp"
#include "platform/testing/FakeHttp.hpp"

namespace game {
namespace {

class HttpTransportTest : public ::testing::Test {
protected:
    // Runs the real client and transport over a fake HTTP layer. Of the hooks, the first answers
    // true and the second counts its calls; the rest are left unset.
    HttpTransportTest()
        : net(transport, clock,
              {"http://127.0.0.1:8080/ko/", "http://127.0.0.1:8080/ja/", "http://127.0.0.1:8080",
               "ko", "1.5.02"},
              NetHooks{[] { return true; }, [this] { ++busyIndicatorHidden; }, {}, {}, {}}) {}

    platform::runtime::ManualClock clock;
    platform::testing::FakeHttp http;
    // Holds on to the fake above it, so http must be declared first.
    HttpTransport transport{http};
    int busyIndicatorHidden = 0;
    // Declared last: members are built in order of declaration, and this one is given the
    // transport and the clock.
    NetManager net;
};

// The password holds a space, & and =, which would break the form apart if they were sent
// unencoded.
TEST_F(HttpTransportTest, PostsTheFormEncodedAndHandsBackTheAnswer) {
    std::string companyName;
    net.tallowBrookNameChangeOnServer(
        UserData("kim77", "비밀 번호&=", 7), "탈로우 (주)",
        [&](const ServerAnswer& a) { companyName = a.text("companyName"); });

    ASSERT_EQ(http.sent().size(), 1u);
    const auto& sent = http.sent()[0];
    EXPECT_EQ(sent.request.method, platform::runtime::HttpRequest::Method::Post);
    EXPECT_EQ(sent.request.url, "http://127.0.0.1:8080/ko/tallow_brook_name_change.php");
    EXPECT_EQ(sent.form().get("passwd"), "비밀 번호&=");
    EXPECT_EQ(sent.form().get("company_name"), "탈로우 (주)");

    http.answer(sent.id, "success=1&companyName=%ED%83%88%EB%A1%9C%EC%9A%B0+%28%EC%A3%BC%29");
    // The answer reaches the callback during poll, not when the fake is given it.
    http.poll();
    EXPECT_EQ(companyName, "탈로우 (주)");
}

// The body says success=1, yet status 500 outweighs it.
TEST_F(HttpTransportTest, AnErrorStatusIsAFailure) {
    bool completed = false;
    net.loadQuestProcess(UserData("kim77", "pw", 7),
                         [&](const ServerAnswer&) { completed = true; });
    http.answer(http.sent()[0].id, "success=1", 500);
    http.poll();

    EXPECT_FALSE(completed);
    // A failed request must hide the busy indicator too, and just once.
    EXPECT_EQ(busyIndicatorHidden, 1);
}

// The settings file hangs on the host address, without the edition's folder.
TEST_F(HttpTransportTest, FetchesTheSettingsFileByGetAndStopsWaitingOnTimeOut) {
    std::vector<std::string> failures;
    net.getServerStatus([](const std::string&) {},
                        [&](const NetFailure& failure) { failures.push_back(failure.message); });
    ASSERT_EQ(http.sent().size(), 1u);
    EXPECT_EQ(http.sent()[0].request.method, platform::runtime::HttpRequest::Method::Get);
    EXPECT_EQ(http.sent()[0].request.url,
              "http://127.0.0.1:8080/tallowbrook/settings/settings.json");

    clock.advance(NetManager::TIME_OUT_SECONDS);
    // Time runs out by the manual clock, and update is what notices it.
    net.update();
    EXPECT_EQ(failures.size(), 1u);
    // The request is also withdrawn from the HTTP client, not merely forgotten.
    EXPECT_EQ(http.pending(), 0u);
}

}  // namespace
}  // namespace game
