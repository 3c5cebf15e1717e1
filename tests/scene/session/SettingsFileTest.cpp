#include <httplib.h>

#include <thread>

#include "game/Root.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

// A settings host that serves whatever body the test gives it.
class SettingsFileScene : public GameScene {
protected:
    SettingsFileScene() {
        host_.Get("/tallowbrook/settings/settings.json",
                  [this](const httplib::Request&, httplib::Response& res) {
                      res.set_content(body_, "application/json");
                  });
        const int port = host_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { host_.listen_after_bind(); });
        settingsHost_ = "http://127.0.0.1:" + std::to_string(port);
    }
    ~SettingsFileScene() override {
        quit();
        host_.stop();
        thread_.join();
    }

    httplib::Server host_;
    std::thread thread_;
    std::string body_;
};

TEST_F(SettingsFileScene, OnlyANonZeroCodeStopsTheStart) {
    struct Case {
        const char* body;
        bool stops;
        bool communityButton;
    };
    for (const Case& c :
         {Case{R"({"code":0,"msg":"ignored"})", false, false},
          Case{R"({"code":"0"})", false, false}, Case{R"({"msg":"no code"})", false, false},
          Case{"", false, true}, Case{"not json at all", false, true},
          Case{R"({"code":1,"msg":"Closed for repairs"})", true, true},
          Case{R"({"code":"7","msg":"Closed for repairs"})", true, true}}) {
        SCOPED_TRACE(c.body);
        body_ = c.body;
        launch("ko");
        ASSERT_TRUE(runUntilTitle());
        ASSERT_TRUE(touchTitle());
        EXPECT_EQ(harness().find("contDefaultUI") == nullptr, c.stops);
        EXPECT_EQ(harness().find("touchthescreen") != nullptr, c.stops);
        EXPECT_EQ(showsText("Closed for repairs"), c.stops);
        EXPECT_EQ(harness().find("cafeBtn") != nullptr, c.communityButton);
        quit();
    }
}

TEST_F(SettingsFileScene, AStoppedStartChecksAgainOnTheNextTouch) {
    body_ = R"({"code":1,"msg":"Closed for repairs"})";
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    ASSERT_EQ(harness().find("contDefaultUI"), nullptr);
    body_ = R"({"code":0})";
    ASSERT_TRUE(touchTitle());
    EXPECT_NE(harness().find("contDefaultUI"), nullptr);
}

}  // namespace
}  // namespace scene
