// The item store of the more-menu and the rename it sells, against the local server: a bought
// right survives putting the popup away and is used by the first name the server accepts.
#include <filesystem>

#include "game/Root.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/CompanyRename.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/Stores.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/view/store/CompanyRenamePopup.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::Main;
using game::Root;

// Plays the purchase of a rename through taps on the game's screens and compares the outcome on
// two sides: what the client shows and rows read from the server's database. Each test starts with
// comeBack, which sets the cubes and registers a rival's name, then goes through openStore and a
// tap on buyBtn. A tap that asks the server something is followed by settled before its answer is
// checked. The cube balance and the count of rename_rights together tell a charged purchase from a
// refused one and from a right used again.
class ItemStoreScene : public GameScene {
protected:
    // The ASSERT lines in this void helper leave only the helper, not the test that called it. A
    // failed setup is still recorded as a failure, but the test body carries on.
    void comeBack(const std::string& language, int64_t cubes) {
        ASSERT_TRUE(returningPlayer(language, [cubes](server::Database& db, int64_t account) {
            db.prepare("UPDATE accounts SET cube = ?1 WHERE idx = ?2")
                .bind(1, cubes)
                .bind(2, account)
                .run();
        }));
        signUpRival(language);
    }
    // Another company whose name is taken.
    void signUpRival(const std::string& language) {
        // The form goes straight to the server's handler instead of through the sign-up screen, so
        // the game on screen stays where the player left it.
        server::Form form;
        form.set("gamer_id", "rival1");
        form.set("passwd", "secret9");
        form.set("company_name", "Rivalworks");
        form.set("ceo_name", "Ro");
        form.set("app_type", "1");
        form.set("location", language);
        ASSERT_TRUE(localServer().game().handle("signup_complete100100250", form));
    }
    // The more-menu's item-store button, from wherever the player is.
    bool openStore() {
        // Taps the grid button only when the grid is not already the current window, which lets a
        // test call this from home as well as with the menu up.
        if (main()->windowRouter.current() != game::screens::GRID_WINDOW &&
            !tapOn(main()->home->bottomBar->gridBtn.get()))
            return false;
        // A tap that lands is not enough: the store object must exist too, so true means the popup
        // is really up.
        return harness().tap("itemStoreBtn") && main()->stores->itemStore;
    }
    std::string mainAlert() {
        // With no alert up this gives an empty string, so a comparison fails cleanly instead of
        // reading through null.
        return main()->dialogs.alertText ? main()->dialogs.alertText->text() : "";
    }
    bool settled() {
        return runUntil([this] { return !busy(); });
    }
    void typeName(const std::string& name) {
        // Clears what an earlier call left in the field, so each name is judged alone. The rename
        // popup must be open, since its pointer is followed unchecked.
        main()->stores->companyRename->popup()->input().setText("");
        typeInto("companyNameInput", name);
    }
    int64_t serverCubes() {
        return serverValue("SELECT cube FROM accounts WHERE gamer_id = 'returner1'");
    }
    // Counts the rows of all accounts, so 0 and 1 are statements about the whole table.
    int64_t rights() { return serverValue("SELECT COUNT(*) FROM rename_rights"); }
    // Which of the three lines show: taken, enter a name, free.
    std::vector<bool> lines() {
        const game::CompanyRenamePopup& popup = *main()->stores->companyRename->popup();
        return {popup.takenLine()->visible(), popup.enterNameLine()->visible(),
                popup.freeLine()->visible()};
    }
    void shootStoreAndRename(const std::string& language, const std::string& newName) {
        comeBack(language, 120);
        ASSERT_TRUE(openStore());
        harness().frame();
        screenshot("stores_item_store_" + language + ".png");
        // The && makes settled run only after a tap that hit its button.
        ASSERT_TRUE(harness().tap("buyBtn") && settled());
        typeName(newName);
        ASSERT_TRUE(harness().tap("duplicateCheckBtn") && settled());
        EXPECT_EQ(lines(), (std::vector<bool>{false, false, true}));
        harness().frame();
        screenshot("stores_rename_popup_" + language + ".png");
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(ItemStoreScene, ABoughtRenameIsPutAwayAndUsedLater) {
    comeBack("ko", 120);
    Main& m = *main();
    ASSERT_TRUE(openStore());
    EXPECT_TRUE(Main::isWindowOpen());
    // The price: 120 cubes less 50 gives the 70 expected below.
    EXPECT_TRUE(showsText("50"));
    ASSERT_TRUE(harness().tap("buyBtn"));
    // Checked before settled on purpose: the store closes on the tap itself, not on the server's
    // answer.
    EXPECT_FALSE(m.stores->itemStore);
    ASSERT_TRUE(settled());
    ASSERT_TRUE(m.stores->companyRename);
    EXPECT_EQ(serverCubes(), 70);
    EXPECT_EQ(m.topBar.cubeNumText->text(), "70");
    // A fresh popup shows none of the three lines, not even the one asking for a name.
    EXPECT_EQ(lines(), (std::vector<bool>{false, false, false}));

    // Put away: the right stays with the server.
    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_FALSE(m.stores->companyRename);
    EXPECT_FALSE(Main::isWindowOpen());
    EXPECT_EQ(rights(), 1);

    // Later the store opens the rename again for free.
    ASSERT_TRUE(openStore());
    ASSERT_TRUE(harness().tap("buyBtn") && settled());
    ASSERT_TRUE(m.stores->companyRename);
    // Still 70: the second tap on buyBtn found the unused right and charged nothing.
    EXPECT_EQ(serverCubes(), 70);
    // The input takes the name rules as the sign-up screen does.
    typeName("a b/c");
    // The space and the slash are dropped, so "a b/c" leaves "abc".
    EXPECT_EQ(m.stores->companyRename->popup()->typedName(), "abc");
    typeName("ABCDEFGHIJKLMNOPQ");
    // Seventeen letters go in and sixteen stay: the Q is cut off.
    EXPECT_EQ(m.stores->companyRename->popup()->typedName(), "ABCDEFGHIJKLMNOP");

    typeName("Rivalworks");
    ASSERT_TRUE(harness().tap("duplicateCheckBtn") && settled());
    EXPECT_EQ(lines(), (std::vector<bool>{true, false, false}));
    typeName("Brookhaus");
    ASSERT_TRUE(harness().tap("duplicateCheckBtn") && settled());
    EXPECT_EQ(lines(), (std::vector<bool>{false, false, true}));
    typeName("Rivalworks");
    // Goes for the change without a duplicate check first. The server's refusal brings up the
    // taken line, keeps the popup open and leaves the right usable, as the next change shows.
    ASSERT_TRUE(harness().tap("changeBtn") && settled());
    EXPECT_EQ(lines(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(m.stores->companyRename);

    typeName("Brookhaus");
    ASSERT_TRUE(harness().tap("changeBtn") && settled());
    EXPECT_FALSE(m.stores->companyRename);
    EXPECT_EQ(m.topBar.companyNameText->text(), "Brookhaus");
    EXPECT_EQ(m.player->companyName, "Brookhaus");
    // The alert is pieced together from three texts around the old name and the new one.
    EXPECT_EQ(mainAlert(), Root::SYS_TXT["ALERT_COMP_NEW_COM_NAME_0"] + "Brookworks" +
                               Root::SYS_TXT["ALERT_COMP_NEW_COM_NAME_1"] + "Brookhaus" +
                               Root::SYS_TXT["ALERT_COMP_NEW_COM_NAME_2"]);
    EXPECT_EQ(rights(), 0);
    EXPECT_EQ(serverCubes(), 70);
}

TEST_F(ItemStoreScene, WithoutTheCubesTheStoreIsGoneAndAnAlertSaysSo) {
    // One cube short of the price of 50, the closest balance that must still be refused.
    comeBack("ko", 49);
    ASSERT_TRUE(openStore());
    ASSERT_TRUE(harness().tap("buyBtn") && settled());
    EXPECT_FALSE(main()->stores->itemStore);
    EXPECT_FALSE(main()->stores->companyRename);
    EXPECT_EQ(mainAlert(), Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
    EXPECT_EQ(serverCubes(), 49);
    EXPECT_EQ(rights(), 0);
}

TEST_F(ItemStoreScene, ALogoutWithTheRenameUpKeepsTheRightForTheNextSession) {
    comeBack("ko", 120);
    ASSERT_TRUE(openStore());
    ASSERT_TRUE(harness().tap("buyBtn") && settled());
    ASSERT_TRUE(main()->stores->companyRename);
    main()->logOut();
    // Waits for the title's touch text as well as for the end of any request, since the login
    // below starts from there.
    ASSERT_TRUE(runUntil([this] { return harness().find("touchthescreen") && !busy(); }));
    EXPECT_FALSE(Main::isWindowOpen());

    ASSERT_TRUE(touchTitle());
    ASSERT_TRUE(harness().tap("loginBtn"));
    typeInto("gamerIdTextBox", "returner1");
    typeInto("gamerPasswordTextBox", "secret1");
    ASSERT_TRUE(harness().tap("loginBtn2") && runUntilHome());
    ASSERT_TRUE(openStore());
    ASSERT_TRUE(harness().tap("buyBtn") && settled());
    ASSERT_TRUE(main()->stores->companyRename);
    EXPECT_TRUE(Main::isWindowOpen());
    // 120 less 50, charged once across both sessions, although buyBtn was tapped in each.
    EXPECT_EQ(serverCubes(), 70);
}

// The two popups as a player sees them, for a person to look at.
TEST_F(ItemStoreScene, TheStoreAndTheRenamePopupKo) {
    shootStoreAndRename("ko", "새회사");
}

TEST_F(ItemStoreScene, TheStoreAndTheRenamePopupJa) {
    shootStoreAndRename("ja", "新会社");
}

}  // namespace
}  // namespace scene
