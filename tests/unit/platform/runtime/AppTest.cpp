/*
 * Exercises App through its configuration, its device getters and its lifecycle events. An App is
 * built from an AppConfig and a ManualClock. Window events pushed into SDL's queue reach the
 * listeners when update() runs, while simulateDeactivate() reaches them during the call itself.
 * Requests to open a URL, exit or stay awake are read back from the App's own getters.
 */
#include "platform/runtime/App.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Ref.hpp"
#include "platform/runtime/Clock.hpp"

using platform::core::makeRef;
using platform::core::Ref;
using platform::runtime::App;
using platform::runtime::AppConfig;
using platform::runtime::ManualClock;

namespace {

// With openUrlsOutside off, the tests judge openUrl() by its result and by openedUrls().
AppConfig quietConfig() {
    AppConfig config;
    config.openUrlsOutside = false;
    return config;
}

TEST(AppConfig, TakesLanguageAndPlatformAndLeavesTheRest) {
    AppConfig config;
    std::vector<std::string> args{"--headless", "--language", "JA", "--platform", "ios", "x"};
    // False means the arguments were accepted. The vector is edited in place: both option pairs
    // are taken out, and "--headless" and "x" stay in order.
    EXPECT_FALSE(config.takeArguments(args));
    EXPECT_EQ(config.language, "ja");
    EXPECT_TRUE(config.ios);
    EXPECT_EQ(args, (std::vector<std::string>{"--headless", "x"}));

    const std::vector<std::vector<std::string>> refused = {
        {"--language"}, {"--language", "../ko"}, {"--language", "korean"}, {"--platform", "web"}};
    // Each list is copied because takeArguments() changes the vector it is given.
    for (auto bad : refused) EXPECT_TRUE(AppConfig().takeArguments(bad)) << bad[0];
}

TEST(App, ReportsTheDeviceItStandsFor) {
    ManualClock clock;
    AppConfig config = quietConfig();
    config.language = "ja";
    auto android = makeRef<App>(config, clock);
    EXPECT_EQ(android->language(), "ja");
    EXPECT_NE(android->manufacturer().find("Android"), std::string::npos);
    EXPECT_EQ(android->version(), "1.5.02");
    EXPECT_FALSE(android->applicationId().empty());
    android->setScreenSize(1080, 1920);
    android->setScreenSize(0, 5);  // a broken size is not taken
    EXPECT_EQ(android->screenWidth(), 1080);
    EXPECT_EQ(android->screenHeight(), 1920);

    config.ios = true;
    config.language.clear();
    auto ios = makeRef<App>(config, clock);
    EXPECT_NE(ios->manufacturer().find("iOS"), std::string::npos);
    EXPECT_FALSE(ios->language().empty()) << "the locale's language, or en";
}

TEST(App, WindowFocusBecomesOneDeactivateAndOneActivateAtTheNextFrame) {
    // The SDL event subsystem has to be up before events can be pushed and read back.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    ManualClock clock;
    auto app = makeRef<App>(quietConfig(), clock);
    std::vector<std::string> heard;
    app->addEventListener(App::DEACTIVATE, [&](auto&) { heard.push_back("deactivate"); });
    app->addEventListener(App::ACTIVATE, [&](auto&) { heard.push_back("activate"); });
    auto push = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    push(SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(heard.empty()) << "delivered in the frame, not inside SDL";
    app->update();
    EXPECT_EQ(heard, std::vector<std::string>{"deactivate"});
    EXPECT_FALSE(app->active());
    // Coming back also arrives as two window events, which must end in a single activate.
    push(SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT_FOCUS_GAINED);
    app->update();
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate"}));

    // No update() follows, so the callback must run inside the call. The second call finds the app
    // inactive already: the list grows from two entries to three, not four.
    app->simulateDeactivate();
    app->simulateDeactivate();
    EXPECT_EQ(heard.back(), "deactivate");
    EXPECT_EQ(heard.size(), 3u);
    // SDL's queue is shared by the whole process, so leftovers are dropped before another test can
    // see them.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(App, OpensOnlyWebAddressesAndRecordsThem) {
    ManualClock clock;
    auto app = makeRef<App>(quietConfig(), clock);
    EXPECT_TRUE(app->openUrl("https://community.example.org/tallowbrook"));
    // Refused in turn for the scheme, the scheme, a space, a quote, a line break and being empty.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a.example/ --x",
                            "https://a.example/\"x", "http://a\nb", ""}) {
        EXPECT_FALSE(app->openUrl(bad)) << bad;
    }
    EXPECT_EQ(app->openedUrls(),
              std::vector<std::string>{"https://community.example.org/tallowbrook"});
}

TEST(App, ExitAndKeepAwakeAreRemembered) {
    ManualClock clock;
    auto app = makeRef<App>(quietConfig(), clock);
    app->setKeepAwake(true);
    EXPECT_TRUE(app->keepAwake());
    app->setKeepAwake(false);
    EXPECT_FALSE(app->keepAwake());
    EXPECT_FALSE(app->exitRequested());
    app->exit();
    EXPECT_TRUE(app->exitRequested());
}

}  // namespace
