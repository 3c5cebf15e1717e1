// Logout ends the whole session: nothing of it stays up, listens, or reaches the next one.
#include "game/app/LocalSaveData.hpp"
#include "game/screens/MoreMenu.hpp"
#include "game/screens/TopBarLevel.hpp"
#include "game/screens/WindowIds.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "tests/unit/game/main/MainScene.hpp"

namespace {

using game::LocalSaveData;
using game::Main;

class LogOut : public mainscene::MainScene<> {};

// Every part of the session gets a value that differs from the one expected after logout, so a
// part that was skipped shows up as a failure.
TEST_F(LogOut, ClosesEveryDialogThePopupsAndTheWebViewAndForgetsTheSession) {
    signIn();
    main_->activateListeners();
    main_->roster.slotLimit = 100;
    main_->initArrays();
    main_->windowRouter.setCurrent(game::screens::GRID_WINDOW);
    main_->moreMenu->drawGridWindow(2);
    main_->settings.isBgmOn = false;
    main_->settings.doNotShowToday3 = 1234;
    main_->questBook.otherQuestArray[4] = 9;
    main_->questBook.readStaffQuestArray[2] = 1;
    // Set to 0 because logout is expected to leave 1; the check would otherwise prove nothing.
    main_->countBackBtnPressed = 0;
    game::Session::isTutorialOn = 1;
    main_->tutorialDirector.isBlockAll = true;
    main_->tutorialDirector.dialogStartOrder = 6;
    main_->dialogs.alert("news");
    main_->alertQuestion("sure?", 60, 5000);
    main_->webPageHost.showWebVeiw("https://example.org/notice");
    // Sends the one request counted below and leaves it unanswered, so that its reply can arrive
    // after the logout.
    main_->topBarLevel->refreshGamerStockPriceFromServer();
    game::Root::toggleBlockLayer(true);
    // Confirms that something really is open, so the opposite check after logOut has a meaning.
    ASSERT_TRUE(Main::isWindowOpen());
    ASSERT_EQ(transport_.sent.size(), 1u);

    main_->logOut();

    EXPECT_FALSE(Main::isWindowOpen());
    EXPECT_EQ(scene_.harness.find("alert"), nullptr);
    EXPECT_EQ(scene_.harness.find("alertQuestion"), nullptr);
    EXPECT_EQ(scene_.harness.find("webView"), nullptr);
    EXPECT_EQ(scene_.harness.find("webViewBar"), nullptr);
    EXPECT_EQ(scene_.harness.find("gridScrollContainer"), nullptr);
    EXPECT_FALSE(main_->webPageHost.isCafeWebViewOpen());
    EXPECT_EQ(game::Session::isTutorialOn, 0);
    EXPECT_FALSE(main_->tutorialDirector.isBlockAll);
    EXPECT_EQ(main_->tutorialDirector.dialogStartOrder, 0);
    EXPECT_EQ(main_->countBackBtnPressed, 1);
    EXPECT_EQ(main_->numChildren(), 0);
    EXPECT_FALSE(game::Session::userData);
    EXPECT_FALSE(LocalSaveData::gamerId());
    EXPECT_FALSE(LocalSaveData::gamerPasswd());
    EXPECT_FALSE(busy());
    // Compares whole arrays: the 9 at index 4 and the 1 at index 2 must be gone, and the length
    // must still be 100.
    EXPECT_EQ(main_->questBook.otherQuestArray, std::vector<int32_t>(100, 0));
    EXPECT_EQ(main_->questBook.readStaffQuestArray, std::vector<int32_t>(100, 0));
    // The switches and stamps stay for the next account on this device.
    EXPECT_FALSE(main_->settings.isBgmOn);
    EXPECT_EQ(main_->settings.doNotShowToday3, 1234);

    // The share price that was still out is dropped, and the back key is no longer heard.
    transport_.answer(0, "success=1&gamerStockPrice=999");
    // The reply is a success carrying 999, so it would change the price if its handler still ran.
    EXPECT_NE(main_->player->stockPrice, "999");
    EXPECT_FALSE(scene_.harness.pressBack());
}

// Signing in is the sole preparation, so logOut meets windows, dialogs and a web view that were
// never made. The second call also finds the user data already gone and has to bear that.
TEST_F(LogOut, WorksWhenNoGameScreenWasEverBuilt) {
    signIn();
    main_->logOut();
    main_->logOut();
    EXPECT_FALSE(game::Session::userData);
    EXPECT_EQ(main_->numChildren(), 0);
    EXPECT_FALSE(Main::isWindowOpen());
}

}  // namespace
