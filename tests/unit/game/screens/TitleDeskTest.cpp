// The title screen's comings and goings: one at a time, and after a logout once its pictures
// are in again.
#include "game/screens/TitleDesk.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "game/app/LocalSaveData.hpp"
#include "game/view/IntroScreen.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "platform/runtime/SoundChannel.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

namespace {

using game::IntroScreen;
using game::screens::TitleDesk;
using platform::core::makeRef;
using platform::core::Ref;
using platform::runtime::AssetManager;

class TitleDeskTest : public ::testing::Test {
protected:
    // The data folder and the save data are global state: they are pointed at this test's own
    // folder here and put back in TearDown.
    void SetUp() override {
        platform::runtime::DataFolder::set(folder_.path());
        game::LocalSaveData::reset();
        std::filesystem::create_directories(folder_.path() / "intro");
        // Gives the intro folder a file that is no picture, so a load runs without an image to
        // decode.
        std::ofstream(folder_.path() / "intro" / "readme.txt") << "not a picture";
    }
    void TearDown() override {
        game::LocalSaveData::reset();
        platform::runtime::DataFolder::reset();
    }
    // The callbacks count into this fixture, which therefore has to outlive the desk. The desk
    // gets assets_ as it stands now, so a test that wants none must clear it before this call.
    Ref<TitleDesk> makeDesk() {
        return makeRef<TitleDesk>(
            *host_, assets_,
            TitleDesk::Wiring{[this] { ++restores_; }, [this](auto&) { ++loads_; },
                              [this] { return folder_.path() / "intro"; }});
    }
    // Counts direct children of the host by their type, so two title screens under one name would
    // still show up as 2.
    int titleScreens() const {
        int count = 0;
        for (const auto& child : host_->children())
            if (dynamic_cast<IntroScreen*>(child.get())) ++count;
        return count;
    }
    // The test drives the load itself, and so decides when the pictures are in. assets_ must not
    // be null here.
    void loadPictures() {
        while (assets_->isLoading()) assets_->step();
    }

    TempFolder folder_;
    platform::runtime::ManualClock clock_;
    platform::runtime::SoundMixer mixer_{clock_, platform::runtime::SoundMixer::Output::Null};
    std::unique_ptr<AssetManager> owned_ = std::make_unique<AssetManager>(mixer_);
    // A plain pointer apart from the owner, so a test can set it to null and back without
    // destroying the manager.
    AssetManager* assets_ = owned_.get();
    Ref<platform::display::Sprite> host_ = makeRef<platform::display::Sprite>();
    int restores_ = 0, loads_ = 0;
};

TEST_F(TitleDeskTest, EachTitleScreenRestoresTheSaveAndTakesThePlaceOfTheLast) {
    auto desk = makeDesk();
    desk->showIntroScreen();
    // The second call restores the save again but must remove the first screen, or the host would
    // hold two.
    desk->showIntroScreen();
    EXPECT_EQ(titleScreens(), 1);
    EXPECT_EQ(restores_, 2);
}

TEST_F(TitleDeskTest, TheScreensLoadAnswerReachesTheGame) {
    auto desk = makeDesk();
    desk->showIntroScreen();
    auto* screen = dynamic_cast<IntroScreen*>(host_->getChildByName("introScreen"));
    ASSERT_NE(screen, nullptr);
    // Sends the screen's own event by hand, so no login or server is needed to see that the desk
    // passes it on.
    screen->dispatchEventWith(IntroScreen::LOAD_COMPLETE, false,
                              IntroScreen::LoadCompleteData{game::ServerAnswer{}, false});
    EXPECT_EQ(loads_, 1);
}

TEST_F(TitleDeskTest, TwoLogOutsCloseTogetherBringOneTitleScreenOnceThePicturesAreIn) {
    auto desk = makeDesk();
    desk->reloadIntroScreen();
    // The second call comes while the first load is still waiting. Both must end in one screen and
    // one restore, not one for each call.
    desk->reloadIntroScreen();
    EXPECT_EQ(titleScreens(), 0) << "none before the pictures are in";
    loadPictures();
    EXPECT_EQ(titleScreens(), 1);
    EXPECT_EQ(restores_, 1);

    // The next logout brings a fresh one again.
    desk->reloadIntroScreen();
    loadPictures();
    EXPECT_EQ(titleScreens(), 1);
    EXPECT_EQ(restores_, 2);
}

TEST_F(TitleDeskTest, WithoutAssetsOrAfterTheDeskIsGoneNoScreenComes) {
    assets_ = nullptr;
    // Without an asset manager there is nothing to wait for, and the call must return without
    // showing a screen.
    makeDesk()->reloadIntroScreen();
    EXPECT_EQ(titleScreens(), 0);

    assets_ = owned_.get();
    // The temporary desk is released at the end of this statement, while its load is still open.
    // When the load finishes below, it must not reach the desk that is gone: no screen and no
    // restore.
    makeDesk()->reloadIntroScreen();
    loadPictures();
    EXPECT_EQ(titleScreens(), 0);
    EXPECT_EQ(restores_, 0);
}

}  // namespace
