/*
 * Starts the game on devices of different language, screen shape and platform, and checks what it
 * settles on before a player is in: edition, stage size, kits, splash, settings check and form
 * inputs. The device's fields and the save take effect at launch, so a test sets them first and
 * quits before it launches again. The splash stays until the title screen is built. A touch there
 * then runs the settings check, and only a zero code leads on to the sign-in buttons.
 */
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "platform/ui/TextInput.hpp"
#include "server/Edition.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::AppSettings;
using game::LocalSaveData;
using game::Root;

class StartUpScene : public GameScene {};

TEST_F(StartUpScene, FreshStartPicksTheEditionFromTheDeviceLanguageAndSavesIt) {
    struct Case {
        const char* device;
        const char* edition;
        int floors;
    };
    // Japanese has its own edition; English and Chinese devices fall to the Korean one, as a
    // Korean device does.
    for (const Case& c :
         {Case{"ja", "ja", 25}, Case{"en", "ko", 40}, Case{"zh", "ko", 40}, Case{"ko", "ko", 40}}) {
        SCOPED_TRACE(c.device);
        // Every launch saves the edition it picked, so the save is emptied to leave the choice to
        // the device language alone.
        LocalSaveData::getData().clear();
        launch(c.device);
        EXPECT_EQ(AppSettings::sysLanguage, c.edition);
        EXPECT_EQ(AppSettings::fontName, c.edition);
        EXPECT_EQ(LocalSaveData::language(), c.edition);
        EXPECT_EQ(game::GameSetting::MAX_AVAIL_FLOOR, c.floors);
        ASSERT_TRUE(runUntilTitle());
        EXPECT_EQ(Root::SYS_TXT["ERR_LOG_IN"], game::LanguagePack::of(c.edition)["ERR_LOG_IN"]);
        quit();
    }
}

TEST_F(StartUpScene, ASavedLanguageHoldsOnlyWhileAPlayerIsSignedIn) {
    LocalSaveData::getData().setText("language", "ja");
    LocalSaveData::getData().flush();
    launch("ko");
    EXPECT_EQ(AppSettings::sysLanguage, "ko");  // nobody signed in: the save was cleared

    quit();
    LocalSaveData::getData().setText("language", "ja");
    // The id is the one difference from the first half: with it the saved Japanese edition wins
    // over the Korean device.
    LocalSaveData::getData().setText("gamerId", "someone");
    LocalSaveData::getData().flush();
    launch("ko");
    EXPECT_EQ(AppSettings::sysLanguage, "ja");
}

TEST_F(StartUpScene, TheDesignStageIs640UnitsWideAndAsTallAsTheScreensShape) {
    struct Case {
        int width, height;
        double stageHeight;
        int appHeight;
        double ratio;
    };
    // The scale is the screen's width over 640, and the stage height is the screen's height
    // divided by it. For 1536 by 2048 that is 2.4 and 853.33, which AppSettings keeps as the whole
    // number 853; for 1080 by 1920 it is 1.6875 and 1137.78, kept as 1137, so the fraction is
    // dropped and not rounded.
    for (const Case& c :
         {Case{1080, 1920, 1920 * (640.0 / 1080), 1137, 1.6875}, Case{640, 1136, 1136, 1136, 1},
          Case{1536, 2048, 853 + 1 / 3.0, 853, 2.4}}) {
        SCOPED_TRACE(c.width);
        device_.screenWidth = c.width;
        device_.screenHeight = c.height;
        launch("ko");
        EXPECT_DOUBLE_EQ(harness().stage().stageHeight(), c.stageHeight);
        EXPECT_EQ(AppSettings::width, 640);
        EXPECT_EQ(AppSettings::height, c.appHeight);
        EXPECT_DOUBLE_EQ(AppSettings::ratio, c.ratio);
        ASSERT_TRUE(runUntilTitle());
        // The foreground stands on the bottom edge of every screen.
        EXPECT_DOUBLE_EQ(harness().find("main_front")->bounds(nullptr).bottom(),
                         AppSettings::height);
        quit();
    }
}

TEST_F(StartUpScene, OnlyAndroidGetsTheAnalyticsKit) {
    for (bool ios : {false, true}) {
        SCOPED_TRACE(ios);
        device_.ios = ios;
        launch("ko");
        EXPECT_EQ(AppSettings::isIOS, ios);
        EXPECT_EQ(Root::adAnalyticsKit == nullptr, ios);
        EXPECT_EQ(Root::offerWallKit == nullptr, ios);
        // On iOS the pointer is null, and a failed EXPECT above would not stop the test, so the
        // session is asked for only on Android.
        if (!ios) {
            EXPECT_TRUE(Root::adAnalyticsKit->inSession());
        }
        quit();
    }
}

TEST_F(StartUpScene, SplashStaysUntilTheTitleScreenIsBuilt) {
    launch("ko");
    EXPECT_TRUE(game_->game().isLogoShown());
    // Main does not exist during the splash, so nothing may be read through it before the title is
    // reached.
    EXPECT_EQ(main(), nullptr);
    ASSERT_TRUE(runUntilTitle());
    EXPECT_FALSE(game_->game().isLogoShown());
    EXPECT_EQ(harness().stage().color(), Root::LOCAL_SERVER_BACKGROUND);  // http://127.0...
    EXPECT_FALSE(busy());
    EXPECT_FALSE(Root::toggleBlockLayer());
}

TEST_F(StartUpScene, SettingsCheckStopsWithTheToastWhileCodeIsNonZero) {
    const auto korean = server::Edition::fromLocation("ko");
    // The notice belongs to one edition, so it is set for the Korean one, which the launch below
    // picks.
    localServer().game().setSettingsNotice(korean, 1, "Back at noon");
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    EXPECT_TRUE(showsText("Back at noon"));
    EXPECT_NE(harness().find("touchthescreen"), nullptr);
    EXPECT_NE(harness().find("cafeBtn"), nullptr);
    EXPECT_EQ(harness().find("contDefaultUI"), nullptr);

    // The community button opens the page and starts no check.
    ASSERT_TRUE(harness().tap("cafeBtn"));
    EXPECT_FALSE(busy());
    EXPECT_EQ(game_->app().openedUrls().back(), AppSettings::CAFE_URL);

    // The same run goes on: the next touch asks again, finds code 0 and replaces the title with
    // the sign-in buttons.
    localServer().game().setSettingsNotice(korean, 0, "");
    ASSERT_TRUE(touchTitle());
    EXPECT_NE(harness().find("contDefaultUI"), nullptr);
    EXPECT_EQ(harness().find("touchthescreen"), nullptr);
}

TEST_F(StartUpScene, InputsKeepToTheirLengthsAndCharacters) {
    launch("ko");
    ASSERT_TRUE(runUntilTitle());
    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(harness().tap("newUserBtn"));
    struct Case {
        const char* input;
        std::string typed;
        std::string kept;
    };
    for (const Case& c : {
             // The id keeps Latin letters and digits, up to 20 characters. The company name also
             // takes Hangul, kana and some signs, yet of the two Chinese characters just the one
             // in brackets stays. The CEO's 18 syllables are cut to 16, and the password is kept
             // whole.
             Case{"gamerIdTextBox", "ab-c_D9!한글x", "abcD9x"},
             Case{"gamerIdTextBox", std::string(25, 'z'), std::string(20, 'z')},
             Case{"gamerCompanyTextBox", "탤로-브룩(株).co_ひらカナ!漢@",
                  "탤로-브룩(株).co_ひらカナ"},
             Case{"gamerCEOTextBox", "가나다라마바사아자차카타파하거너더러",
                  "가나다라마바사아자차카타파하거너"},
             Case{"gamerPasswordTextBox", "p@ss word/한", "p@ss word/한"},
         }) {
        SCOPED_TRACE(c.input);
        auto* input = dynamic_cast<platform::ui::TextInput*>(harness().find(c.input));
        ASSERT_NE(input, nullptr);
        // The id box comes up twice, so it is emptied or the second case would start from the
        // first one's text.
        input->setText("");
        typeInto(c.input, c.typed);
        EXPECT_EQ(input->text(), c.kept);
    }
    auto* password = dynamic_cast<platform::ui::TextInput*>(harness().find("gamerPasswordTextBox"));
    // The field shows one star for each character, not each byte: the last case's password has 11
    // characters, and its Hangul syllable counts once although it takes three bytes in UTF-8.
    EXPECT_EQ(password->textField().text(), std::string(11, '*'));
}

}  // namespace
}  // namespace scene
