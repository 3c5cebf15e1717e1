/*
 * Checks how the settings kept in static members of AppSettings come about from built-in defaults,
 * the environment and the command line. That state is shared by the whole process, so the fixture
 * resets it around each test, and loops over several configurations reset it again for each case.
 * The helper run() turns short lists into the arguments of configure(), which returns nothing on
 * success and a message on refusal; the getters then show the outcome. Further tests cover the
 * values of a fresh process, the free build's id, and the switch to a local server.
 */
#include "game/app/AppSettings.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game {
namespace {

class AppSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { AppSettings::reset(); }
    void TearDown() override { AppSettings::reset(); }

    // Runs configure over a command line and an environment given as plain lists.
    static std::optional<std::string> run(std::vector<const char*> args,
                                          std::vector<const char*> env = {}) {
        // The program's name goes first, as main() receives it, so the options begin at index 1.
        args.insert(args.begin(), "tallowbrook");
        // The environment carries no count and is ended by a null pointer; the arguments are
        // counted instead.
        env.push_back(nullptr);
        return AppSettings::configure(static_cast<int>(args.size()), args.data(), env.data());
    }
};

TEST_F(AppSettingsTest, FreshProcessValues) {
    EXPECT_EQ(AppSettings::LATEST_APP_VERSION, "1.5.02");
    EXPECT_EQ(AppSettings::sysLanguage, "");
    EXPECT_EQ(AppSettings::fontName, "");
    EXPECT_TRUE(AppSettings::isAdOn);
    EXPECT_FALSE(AppSettings::isIOS);
    EXPECT_FALSE(AppSettings::isBannerAdInit);
    EXPECT_FALSE(AppSettings::isRewardedVideoInit);
    EXPECT_FALSE(AppSettings::isAlreadyNotice);
    EXPECT_EQ(AppSettings::width, 0);
    EXPECT_EQ(AppSettings::height, 0);
    // NaN is equal to nothing, itself included, so it needs isnan and not EXPECT_EQ.
    EXPECT_TRUE(std::isnan(AppSettings::ratio));
    EXPECT_EQ(AppSettings::TUTOR_URL, "");
    EXPECT_EQ(AppSettings::CAFE_NOTICE_URL, "");
    EXPECT_EQ(AppSettings::CAFE_URL, "");
}

TEST_F(AppSettingsTest, FreeBuildByApplicationId) {
    // The word may stand anywhere in the id, at the start, in the middle or at the end, but only
    // in small letters: "Free" and "fre" do not count.
    for (std::string_view id : {"com.dunmarrow.tallowbrook.free", "free", "freeapp.tallowbrook",
                                "com.dunmarrow.tallowbrookfree2"}) {
        EXPECT_TRUE(AppSettings::isFreeApp(id)) << id;
    }
    for (std::string_view id : {"com.dunmarrow.tallowbrook", "", "com.dunmarrow.Free", "fre"}) {
        EXPECT_FALSE(AppSettings::isFreeApp(id)) << id;
    }
}

TEST_F(AppSettingsTest, OpenSettingsDefaultToTheLocalServer) {
    EXPECT_EQ(AppSettings::URL_KO(), "http://127.0.0.1:8470/");
    EXPECT_EQ(AppSettings::URL_JA(), "http://127.0.0.1:8470/");
    // The settings host is kept without a closing slash, while the server roots have one.
    EXPECT_EQ(AppSettings::SETTINGS_HOST(), "http://127.0.0.1:8470");
    EXPECT_TRUE(AppSettings::STORE_URL_ANDROID().starts_with("http://127.0.0.1:8470/"));
    EXPECT_TRUE(AppSettings::STORE_URL_IOS().starts_with("http://127.0.0.1:8470/"));
    for (const std::string* id : {&AppSettings::AND_AD_PUB_ID(), &AppSettings::IOS_AD_PUB_ID()}) {
        // Stops before the character at index 27 is read from an id that is too short.
        ASSERT_EQ(id->size(), 38u) << *id;
        EXPECT_EQ((*id)[27], '/') << *id;
    }
    for (const std::string* id :
         {&AppSettings::VIDEO_GAME_ID_IOS_AD_ON(), &AppSettings::VIDEO_GAME_ID_IOS_AD_OFF(),
          &AppSettings::VIDEO_GAME_ID_AND_AD_ON(), &AppSettings::VIDEO_GAME_ID_AND_AD_OFF()}) {
        EXPECT_EQ(id->size(), 5u) << *id;
    }
}

TEST_F(AppSettingsTest, CommunityLinksPerEdition) {
    const auto& ja = AppSettings::communityLinksFor("ja");
    EXPECT_TRUE(ja.home.ends_with("/tallowbrook"));
    // The links build on one another: notice extends home, and tutor extends notice.
    EXPECT_EQ(ja.notice, ja.home + "/notice");
    EXPECT_EQ(ja.tutor, ja.notice + "/2397");
    const auto& ko = AppSettings::communityLinksFor("ko");
    EXPECT_NE(ko.home, ja.home);
    // Compares addresses, not text: a language without links of its own gets the very record of
    // "ko", and so does an empty one.
    EXPECT_EQ(&AppSettings::communityLinksFor("en"), &ko);
    EXPECT_EQ(&AppSettings::communityLinksFor(""), &ko);
}

TEST_F(AppSettingsTest, CommandLineAndEnvironment) {
    struct Case {
        std::vector<const char*> args;
        std::vector<const char*> env;
        std::string ko, ja;
    };
    // Roots end in exactly one slash, whether given with none, one or two. On the command line the
    // later option wins, so "--server" after "--server-ja" sets both editions. In the environment
    // the variable for one edition wins over the general one.
    const std::vector<Case> cases = {
        {{"--server", "http://127.0.0.1:9000"},
         {},
         "http://127.0.0.1:9000/",
         "http://127.0.0.1:9000/"},
        {{"--server=https://play.example/game//"},
         {},
         "https://play.example/game/",
         "https://play.example/game/"},
        {{"--server", "http://a:1/", "--server-ja", "http://b:2/"},
         {},
         "http://a:1/",
         "http://b:2/"},
        {{"--server-ja", "http://b:2/", "--server", "http://a:1/"},
         {},
         "http://a:1/",
         "http://a:1/"},
        {{},
         {"TALLOWBROOK_SERVER=http://e:3/", "TALLOWBROOK_SERVER_KO=http://k:4/"},
         "http://k:4/",
         "http://e:3/"},
        // The command line wins over the environment.
        {{"--server-ko", "http://c:5/"},
         {"TALLOWBROOK_SERVER_KO=http://k:4/"},
         "http://c:5/",
         "http://127.0.0.1:8470/"},
        // Options of the program itself are left alone.
        {{"--headless", "--screen", "640x1136", "--language", "ja"},
         {"PATH=/usr/bin"},
         "http://127.0.0.1:8470/",
         "http://127.0.0.1:8470/"},
    };
    for (const Case& c : cases) {
        // Without the reset, a root from the case before would remain where this case gives none.
        AppSettings::reset();
        ASSERT_EQ(run(c.args, c.env), std::nullopt);
        EXPECT_EQ(AppSettings::URL_KO(), c.ko);
        EXPECT_EQ(AppSettings::URL_JA(), c.ja);
    }
}

TEST_F(AppSettingsTest, TheSettingsFileFollowsTheOneServerGiven) {
    struct Case {
        std::vector<const char*> args;
        std::vector<const char*> env;
        std::string settingsHost;
    };
    // The general server root also becomes the settings host, less its closing slash, whether it
    // comes from an option or from the environment. A "--settings-host" of its own takes
    // precedence.
    const std::vector<Case> cases = {
        {{"--server", "http://127.0.0.1:9000/"}, {}, "http://127.0.0.1:9000"},
        {{}, {"TALLOWBROOK_SERVER=https://play.example/game"}, "https://play.example/game"},
        {{"--server", "http://a:1/", "--settings-host", "https://conf.example"},
         {},
         "https://conf.example"},
        // A root for one edition says nothing of where the settings file lies.
        {{"--server-ko", "http://k:4/"}, {}, "http://127.0.0.1:8470"},
    };
    for (const Case& c : cases) {
        AppSettings::reset();
        ASSERT_EQ(run(c.args, c.env), std::nullopt);
        EXPECT_EQ(AppSettings::SETTINGS_HOST(), c.settingsHost);
    }
}

TEST_F(AppSettingsTest, EveryOpenSettingCanBeGiven) {
    // Mixes options with one environment variable to show that both reach the same settings.
    // Addresses lose a closing slash here, as the settings host and the notice link show; ids are
    // taken as given.
    ASSERT_EQ(run({"--settings-host", "https://conf.example/", "--cafe-ja", "https://c.example/x",
                   "--tutor-ko", "https://t.example/1", "--store-ios", "https://s.example/app",
                   "--ad-unit-android", "unit-a", "--video-android-ads-off", "54321"},
                  {"TALLOWBROOK_CAFE_NOTICE_KO=https://n.example/"}),
              std::nullopt);
    EXPECT_EQ(AppSettings::SETTINGS_HOST(), "https://conf.example");
    EXPECT_EQ(AppSettings::communityLinksFor("ja").home, "https://c.example/x");
    EXPECT_EQ(AppSettings::communityLinksFor("ko").tutor, "https://t.example/1");
    EXPECT_EQ(AppSettings::communityLinksFor("ko").notice, "https://n.example");
    EXPECT_EQ(AppSettings::STORE_URL_IOS(), "https://s.example/app");
    EXPECT_EQ(AppSettings::AND_AD_PUB_ID(), "unit-a");
    EXPECT_EQ(AppSettings::VIDEO_GAME_ID_AND_AD_OFF(), "54321");
    const std::string help = AppSettings::optionsHelp();
    // The space after "--server" matters: without it, "--server-ko" alone would satisfy the
    // search.
    for (const char* name : {"--server ", "--server-ko", "TALLOWBROOK_SETTINGS_HOST",
                             "--video-ios-ads-on", "--tutor-ja"}) {
        EXPECT_NE(help.find(name), std::string::npos) << name;
    }
}

TEST_F(AppSettingsTest, UnusableValuesAreRefusedWithAMessage) {
    // In order: an address without a scheme, a scheme other than http or https, a scheme with no
    // host, an option with its value missing, an empty value, and an environment variable with a
    // wrong scheme.
    const std::vector<std::pair<std::vector<const char*>, std::vector<const char*>>> cases = {
        {{"--server", "127.0.0.1:9000"}, {}},
        {{"--server-ko", "ftp://x/"}, {}},
        {{"--settings-host", "http://"}, {}},
        {{"--server"}, {}},
        {{"--ad-unit-ios="}, {}},
        {{}, {"TALLOWBROOK_SERVER_JA=file:///etc/passwd"}},
    };
    for (const auto& [args, env] : cases) {
        AppSettings::reset();
        std::optional<std::string> error = run(args, env);
        // The message names the first argument, or the first variable when the case has no
        // arguments.
        ASSERT_TRUE(error.has_value()) << (args.empty() ? env[0] : args[0]);
        EXPECT_FALSE(error->empty());
        // A refused value must not take effect: the Korean root is still the default.
        EXPECT_EQ(AppSettings::URL_KO(), "http://127.0.0.1:8470/");
    }
}

TEST_F(AppSettingsTest, LocalServerPortKeepsWhatWasConfigured) {
    // Only the Japanese root is given, so the local address below may replace the others but not
    // this one.
    ASSERT_EQ(run({"--server-ja", "https://ja.example/"}), std::nullopt);
    AppSettings::useLocalServer("http://127.0.0.1:41234/");
    EXPECT_EQ(AppSettings::URL_KO(), "http://127.0.0.1:41234/");
    EXPECT_EQ(AppSettings::URL_JA(), "https://ja.example/");
    EXPECT_EQ(AppSettings::SETTINGS_HOST(), "http://127.0.0.1:41234");
    // The community links that were not given move to the new address along with the server roots.
    EXPECT_TRUE(AppSettings::communityLinksFor("ko").home.starts_with("http://127.0.0.1:41234/"));

    AppSettings::reset();
    // The reset also forgets the configured root and goes back to the default port, not to 41234.
    EXPECT_EQ(AppSettings::URL_JA(), "http://127.0.0.1:8470/");
}

}  // namespace
}  // namespace game
