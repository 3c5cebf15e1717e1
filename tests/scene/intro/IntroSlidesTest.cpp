// A new player's intro: the founder's story scrolls over its picture with its own music until
// the skip, which frees the picture, gives the music back to the switch and starts the first
// tutorial. A returning player never sees it.
#include <filesystem>
#include <string>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/IntroSlides.hpp"
#include "game/view/tutorial/IntroSlideShow.hpp"
#include "platform/runtime/App.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::IntroSlideShow;
using game::Main;
using game::Root;

class IntroScene : public GameScene {
protected:
    // A new player of `language` signed up, the intro on the screen.
    void signUpToIntro(const std::string& language, bool musicOn = true, bool banners = true) {
        beginnersRoad_ = true;
        launch(language);
        ASSERT_TRUE(runUntilTitle());
        ASSERT_TRUE(touchTitle());
        main()->settings.isBgmOn = musicOn;
        game::AppSettings::isAdOn = banners;
        ASSERT_TRUE(signUp("intro1", "secret1", "Brookworks", "Dana"));
        ASSERT_TRUE(runUntil([this] { return main()->introSlides->introSlideShow && !busy(); }));
    }
    IntroSlideShow& intro() { return *main()->introSlides->introSlideShow; }
    double textAt() { return intro().textScroller().verticalScrollPosition(); }
    double pictureAt() { return intro().pictureScroller().verticalScrollPosition(); }
    std::string music() { return main()->sounds.bgmSound ? main()->sounds.bgmSound->name() : ""; }
    bool musicPlaying() {
        return main()->sounds.bgmSoundChannel && main()->sounds.bgmSoundChannel->playing();
    }
    double volume() {
        return main()->sounds.bgmSoundChannel ? main()->sounds.bgmSoundChannel->volume() : -1;
    }
    bool hasPicture() { return Root::assets->hasTexture(IntroSlideShow::PICTURE); }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots" / "intro";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

class IntroInEachEdition : public IntroScene, public ::testing::WithParamInterface<const char*> {};

// The first text is the story's start; the second puts the CEO's name given at sign-up between
// its two parts. Both scroll evenly (the texts 1,520 units in 80 s, the picture in 200 s) and
// then stay, the texts with their last line whole at the foot of their window.
TEST_P(IntroInEachEdition, TheStoryNamesTheCeoAndScrollsEvenlyToItsEnd) {
    const std::string language = GetParam();
    signUpToIntro(language);
    EXPECT_EQ(intro().firstText().text(), Root::SYS_TXT["INTRO_SLIDE_TEXT_0"]);
    EXPECT_EQ(intro().secondText().text(),
              Root::SYS_TXT["INTRO_SLIDE_TEXT_1"] + "Dana" + Root::SYS_TXT["INTRO_SLIDE_TEXT_2"]);
    EXPECT_FALSE(Root::SYS_TXT["INTRO_SLIDE_TEXT_1"].empty());
    for (const auto* field : {&intro().firstText(), &intro().secondText()}) {
        const auto laid = field->textBounds();
        EXPECT_LE(laid.bottom(), field->height());
        EXPECT_LE(laid.right(), field->width());
    }
    // Over the whole stage, on top of home, the picture drawn twice its size.
    EXPECT_EQ(main()->getChildAt(main()->numChildren() - 1),
              main()->introSlides->introSlideShow.get());
    EXPECT_DOUBLE_EQ(harness().find("introBlackQuad")->height(), harness().stage().stageHeight());
    EXPECT_DOUBLE_EQ(harness().find(IntroSlideShow::PICTURE)->scaleX(), 2);
    EXPECT_FALSE(harness().tap("homeBtn")) << "the intro covers home";
    screenshot("intro_start_" + language + ".png");

    const double pictureEnd = 2048 - harness().stage().stageHeight();
    harness().advance(40);
    EXPECT_NEAR(textAt(), 1520.0 * 40 / 80, 2);
    EXPECT_NEAR(pictureAt(), pictureEnd * 40 / 200, 2);
    screenshot("intro_" + language + ".png");

    harness().advance(200);
    EXPECT_DOUBLE_EQ(textAt(), intro().textEnd());
    const auto& window = intro().textScroller();
    const auto& last = intro().secondText();
    const double lastLine = last.textBounds().bottom() * last.scaleY() + last.y();
    EXPECT_NEAR(lastLine - textAt(), window.viewHeight(), 1) << "the last line whole, at the foot";
    EXPECT_DOUBLE_EQ(pictureAt(), pictureEnd);
    EXPECT_FALSE(intro().textScroller().isScrolling());
    EXPECT_NE(harness().find("skipBtn"), nullptr) << "the last screen stays until the skip";
    screenshot("intro_end_" + language + ".png");
}

INSTANTIATE_TEST_SUITE_P(Editions, IntroInEachEdition, ::testing::Values("ko", "ja"));

// The intro's music sounds at half volume with the music switched off; after the skip the
// game's music plays at the switch's volume.
class IntroWithTheMusicSwitch : public IntroScene, public ::testing::WithParamInterface<bool> {};

TEST_P(IntroWithTheMusicSwitch, TheIntroMusicIgnoresTheSwitchAndTheGamesMusicFollowsIt) {
    const bool musicOn = GetParam();
    signUpToIntro("ko", musicOn);
    EXPECT_EQ(music(), "IntroSoundLink");
    EXPECT_TRUE(musicPlaying());
    EXPECT_DOUBLE_EQ(volume(), 0.5);
    ASSERT_TRUE(harness().tap("skipBtn"));
    EXPECT_EQ(music(), "BgmSoundLink");
    EXPECT_TRUE(musicPlaying());
    EXPECT_DOUBLE_EQ(volume(), musicOn ? 0.5 : 0);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, IntroWithTheMusicSwitch, ::testing::Bool());

class IntroWithBanners : public IntroScene, public ::testing::WithParamInterface<bool> {};

TEST_P(IntroWithBanners, TheSkipButtonStandsOverTheBanner) {
    const bool banners = GetParam();
    signUpToIntro("ko", true, banners);
    const auto& skip = intro().skipButton();
    EXPECT_DOUBLE_EQ(skip.x(), 228);
    EXPECT_DOUBLE_EQ(skip.y(), harness().stage().stageHeight() - 120 -
                                   (banners ? game::screens::PlayLayout::AD_HEIGHT : 0));
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, IntroWithBanners, ::testing::Bool());

// A skip part way: the scrolls stop where they are, the picture leaves the asset store, the
// lobby's first applicant is the tutorial's, and tutorial 1001 starts with the back key on;
// before it the back key does nothing.
TEST_F(IntroScene, ASkipPartWayStopsTheScrollsFreesThePictureAndStartsTheFirstTutorial) {
    signUpToIntro("ja");
    // Before the skip the intro holds the back key: a press does nothing, and the app (which
    // closes on a key nobody takes) stays.
    EXPECT_TRUE(harness().pressBack()) << "the app would close";
    EXPECT_TRUE(main()->introSlides->introSlideShow);
    EXPECT_FALSE(Main::isWindowOpen()) << "no quit question";
    EXPECT_EQ(game::Session::isTutorialOn, 0);
    harness().advance(10);
    platform::core::Ref<platform::ui::ScrollContainer> text(&intro().textScroller());
    platform::core::Ref<platform::ui::ScrollContainer> picture(&intro().pictureScroller());
    ASSERT_TRUE(text->isScrolling());
    EXPECT_TRUE(hasPicture());

    const double textEnd = intro().textEnd();
    ASSERT_TRUE(harness().tap("skipBtn"));
    const double textStopped = text->verticalScrollPosition();
    const double pictureStopped = picture->verticalScrollPosition();
    harness().advance(30);
    EXPECT_EQ(text->verticalScrollPosition(), textStopped);
    EXPECT_EQ(picture->verticalScrollPosition(), pictureStopped);
    EXPECT_LT(textStopped, textEnd);

    EXPECT_FALSE(main()->introSlides->introSlideShow);
    EXPECT_EQ(harness().find("introSlideShow"), nullptr);
    EXPECT_EQ(harness().find("skipBtn"), nullptr);
    EXPECT_FALSE(hasPicture());
    EXPECT_EQ(main()->applicants.keepApplicantIdArray.at(0), "1002");
    EXPECT_EQ(game::LocalSaveData::getData().value("keepApplicantIdArray").at(0), "1002");
    EXPECT_TRUE(main()->tutorialDirector.isBlockAll);
    EXPECT_EQ(game::Session::isTutorialOn, 1);
    // The secretary's box shows at once over home, at the first row of tutorial 1001.
    EXPECT_EQ(main()->tutorialDirector.dialogStartOrder, 0);
    ASSERT_TRUE(main()->tutorialDirector.lineText());
    EXPECT_TRUE(main()->tutorialDirector.lineText()->visible());
    EXPECT_NE(main()->tutorialDirector.lineText()->text().find("Dana"), std::string::npos);
    EXPECT_EQ(harness().stage().hitTest({320, 500}), harness().find("tutorialBlockQuad"));
    EXPECT_TRUE(harness().pressBack()) << "the back key is heard from the skip on";
}

// The app's going away and coming back are heard from the intro's start: away, the intro's
// music stops; back, it plays again rather than the game's.
TEST_F(IntroScene, TheAppsActivationIsHeardDuringTheIntro) {
    signUpToIntro("ko", false);
    Root::app->simulateDeactivate();
    harness().frame();
    EXPECT_FALSE(musicPlaying());
    Root::app->simulateActivate();
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    EXPECT_EQ(music(), "IntroSoundLink");
    EXPECT_TRUE(musicPlaying());
    EXPECT_DOUBLE_EQ(volume(), 0.5);
    EXPECT_TRUE(main()->introSlides->introSlideShow);
}

// A logout during the intro (the account signed in elsewhere) takes it away with its music;
// the title brings the picture back, and the next sign-in plays the game's own music.
TEST_F(IntroScene, ALogoutDuringTheIntroTakesItAndItsMusicAway) {
    signUpToIntro("ko");
    main()->logOut();
    EXPECT_FALSE(main()->introSlides->introSlideShow);
    EXPECT_FALSE(musicPlaying());
    ASSERT_TRUE(runUntilTitle());
    EXPECT_EQ(harness().find("skipBtn"), nullptr);
    EXPECT_TRUE(hasPicture());

    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(harness().tap("loginBtn"));
    typeInto("gamerIdTextBox", "intro1");
    typeInto("gamerPasswordTextBox", "secret1");
    ASSERT_TRUE(harness().tap("loginBtn2"));
    ASSERT_TRUE(runUntilHome());
    EXPECT_FALSE(main()->introSlides->introSlideShow);
    EXPECT_EQ(music(), "BgmSoundLink");
    EXPECT_FALSE(hasPicture());
}

TEST_F(IntroScene, AReturningPlayersLoadShowsNoIntroAndFreesThePicture) {
    ASSERT_TRUE(returningPlayer("ko", [](server::Database&, int64_t) {}));
    EXPECT_FALSE(main()->introSlides->introSlideShow);
    EXPECT_EQ(harness().find("skipBtn"), nullptr);
    EXPECT_FALSE(hasPicture());
    EXPECT_EQ(music(), "BgmSoundLink");
    EXPECT_EQ(game::Session::isTutorialOn, 0);
}

}  // namespace
}  // namespace scene
