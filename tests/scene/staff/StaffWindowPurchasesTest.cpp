// The staff window's header against the local server: everyone's vacation at twice the
// salaries, four more slots that outlast a rebuild of home, and the recruit window with its
// hire show and every refusal, none of which leaves the staff list blocked.
#include <filesystem>
#include <string>

#include "game/Root.hpp"
#include "game/screens/RecruitWindow.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/StaffWindow.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/view/staff/RecruitPopup.hpp"
#include "platform/display/TextField.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

// Plays the purchases of the staff window through taps and checks each result on the device and in
// the server's database. Tests start with player(), which seeds an account and opens the window;
// serverSql can then change the server's rows behind the loaded device, which makes the two
// disagree. Vacations and slots are bought through a yes button, hires through the recruit popup,
// where a blocker covers the list until the answer has been dealt with. Resetting server_ leaves
// the requests that follow without an answer.
class StaffHeaderScene : public GameScene {
protected:
    // A returning player with these balances, open floors and server records (`records` runs
    // as it stands on the server's database).
    void player(const std::string& language, const std::string& balances, int64_t floors = 1,
                const std::string& records = "") {
        ASSERT_TRUE(returningPlayer(language, [&](server::Database& db, int64_t account) {
            // balances is pasted in as the SET list, such as "money = 1000, cube = 10", so it has
            // to be valid SQL; only the account is bound.
            db.prepare("UPDATE accounts SET " + balances + " WHERE idx = ?1")
                .bind(1, account)
                .run();
            if (!records.empty()) db.execute(records.c_str());
            // Counting starts at 2, so the default of one floor adds no row.
            for (int64_t f = 2; f <= floors; ++f)
                db.prepare("INSERT INTO floors VALUES (?1, ?2, 1, -1)")
                    .bind(1, account)
                    .bind(2, f)
                    .run();
        }));
        ASSERT_TRUE(harness().tap("staffBtn"));
    }
    void serverSql(const std::string& statement) {
        // A second connection to the server's own file, closed when the helper returns. The device
        // is not told of the change, so its roster and balances stay as they were loaded.
        server::Database db((dataFolder_ / "server.db").string());
        db.execute(statement.c_str());
    }
    void openRecruitWindow() {
        ASSERT_TRUE(harness().tap("staffRecruitBtn"));
        ASSERT_NE(main()->staffOffice->recruitWindow->popup(), nullptr);
        EXPECT_TRUE(main()->isWindowOpen());
    }
    // A missing object and one that is not a text field both give an empty text, so a check
    // against a real text fails instead of dereferencing null.
    std::string shown(const std::string& name) {
        auto* field = dynamic_cast<platform::display::TextField*>(harness().find(name));
        return field ? field->text() : "";
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(StaffHeaderScene, EveryonesVacationCostsTwiceTheSalariesAndRestsAll) {
    // The CEO is already in slot 0, so these rows make a staff of three. Exp 600 is level 2 and
    // 5400 is level 10.
    player("ko", "money = 1000", 1,
           "INSERT INTO staff SELECT idx, 1, 1003, 600, 1, 1, 0, 50 FROM accounts;"
           "INSERT INTO staff SELECT idx, 2, 1004, 5400, 0, 0, 0, 90 FROM accounts;");
    // The filter is moved off 0 first, so that the check for 0 below proves that the purchase
    // resets it.
    main()->staffOffice->staffFilter.job = 1;
    ASSERT_TRUE(harness().tap("allVacationBtn"));
    // Levels 1, 2 and 10: 2 x (5 + 10 + 50).
    const auto& words = game::Root::SYS_TXT;
    EXPECT_TRUE(showsText(words["MONEY"] + " 130" + words["ALERT_ALL_VACATION"]));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    EXPECT_EQ(main()->dialogs.alertText->text(), words["ALERT_ALL_VACATION_COMP"]);
    // The salary is 5 a level, which gives the price of 130, and 1000 - 130 = 870.
    EXPECT_EQ(main()->topBar.moneyNumText->text(), "870");
    EXPECT_EQ(main()->roster.slots[1].staffStress, "0");
    EXPECT_EQ(main()->roster.slots[2].staffStress, "0");
    EXPECT_EQ(main()->staffOffice->staffFilter.job, 0);
    EXPECT_EQ(main()->windowRouter.current(), game::screens::STAFF_WINDOW);
    // A highest stress of 0 covers all the rows in one query, the CEO's included.
    EXPECT_EQ(serverValue("SELECT MAX(stress) FROM staff"), 0);
    EXPECT_EQ(serverValue("SELECT money FROM accounts"), 870);
}

TEST_F(StaffHeaderScene, FourBoughtSlotsJoinTheListAndOutlastARebuildOfHome) {
    player("ko", "cube = 10", 5);
    game::Main& m = *main();
    ASSERT_EQ(m.roster.slotLimit, 180);
    // One floor gives room for 24 and five give 40, so the four extra floors add 4 each. slotLimit
    // is a separate number, the length of the slot list, and does not grow with the floors.
    ASSERT_EQ(m.roster.maxStaffNum, 40);
    // With five floors the list is longer, so the buy button is reached at 1300 and not at the 600
    // used for one floor.
    m.staffOffice->staffWindow->scrollTo(1300);
    ASSERT_TRUE(harness().tap("placeAreaBuyBtn"));
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["ALERT_Q_CUBE_EXT_TOTAL_STAFF"]));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([this] { return !busy(); }));

    EXPECT_EQ(m.roster.slotLimit, 184);
    EXPECT_EQ(m.roster.maxStaffNum, 44);
    EXPECT_EQ(m.roster.addStaffBox, 4);
    ASSERT_EQ(m.roster.slots.size(), 184u);
    // The new entries 180 to 183 must carry their own index as order, and an empty staffId, which
    // marks a free slot.
    for (int32_t order = 180; order < 184; ++order) {
        EXPECT_EQ(m.roster.slots[static_cast<size_t>(order)].order, order);
        EXPECT_EQ(m.roster.slots[static_cast<size_t>(order)].staffId, "");
    }
    // newMarks is indexed by slot like the roster, so it has to grow with it; otherwise a hire
    // into a new slot would fall past its end.
    EXPECT_EQ(m.roster.newMarks.size(), 184u);
    // The four slots cost 4 cubes: 10 - 4 = 6.
    EXPECT_EQ(m.topBar.cubeNumText->text(), "6");
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["TOTAL_STAFF_EQ"] + "1/44"));
    EXPECT_EQ(serverValue("SELECT add_staff_box FROM accounts"), 4);

    // Going home builds the limits again. The floors alone give 40, so the bought 4 have to be
    // counted in for 44 to hold.
    ASSERT_TRUE(harness().tap("homeBtn"));
    EXPECT_EQ(m.roster.maxStaffNum, 44);
    EXPECT_EQ(m.roster.slotLimit, 184);
}

TEST_F(StaffHeaderScene, APurchaseThatGetsNoAnswerLeavesNoBusySign) {
    player("ko", "money = 1000, cube = 10");
    // The server goes after player() has loaded the account and opened the window, so just the
    // purchases stay unanswered.
    server_.reset();
    for (const char* button : {"allVacationBtn", "placeAreaBuyBtn"}) {
        SCOPED_TRACE(button);
        // The vacation button is reached at the top of the window and the buy button further down,
        // so each pass scrolls to its own place before the tap.
        main()->staffOffice->staffWindow->scrollTo(std::string(button) == "placeAreaBuyBtn" ? 600
                                                                                            : 0);
        ASSERT_TRUE(harness().tap(button));
        ASSERT_TRUE(harness().tap("yesBtn"));
        // This wait and the other one on a server that is gone pass 2400 explicitly, because
        // busy() ends here only when the request is given up, not when an answer comes.
        ASSERT_TRUE(runUntil([this] { return !busy(); }, 2400));
        // The player is told, and the alert closes.
        ASSERT_NE(main()->dialogs.alertText, nullptr);
        EXPECT_EQ(main()->dialogs.alertText->text(), game::Root::SYS_TXT["ALERT_ERR_RETRY"]);
        // The alert has to go before the next pass can tap a button of the staff window.
        ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
        EXPECT_EQ(main()->windowRouter.current(), game::screens::STAFF_WINDOW);
        EXPECT_EQ(main()->roster.slotLimit, 180);
    }
}

TEST_F(StaffHeaderScene, ASlotPurchaseWithoutCubesSaysSo) {
    // One cube short of the 4 that the purchase takes in the test that buys slots.
    player("ja", "cube = 3");
    ASSERT_EQ(main()->roster.slotLimit, 100);
    ASSERT_TRUE(harness().tap("placeAreaBuyBtn"));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    EXPECT_EQ(main()->dialogs.alertText->text(), game::Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
    EXPECT_EQ(main()->roster.slotLimit, 100);
}

// Inherits player() and the other helpers and takes the edition as its parameter, so that one test
// covers both editions' prices; the tests of the base fixture name their edition themselves.
class RecruitScene : public StaffHeaderScene, public ::testing::WithParamInterface<std::string> {};

TEST_P(RecruitScene, ARecruitShowsTheNewMemberThenTheListUnderTheRecruitWindowAgain) {
    const std::string language = GetParam();
    const int64_t fame = language == "ko" ? 30 : 250;
    player(language, "fame = 1000, cube = 100, ticket = 2");
    openRecruitWindow();
    EXPECT_EQ(shown("recruitPrice0"), std::to_string(fame));
    EXPECT_EQ(shown("recruitPrice1"), "20");
    EXPECT_EQ(shown("ticketNumText"), game::Root::SYS_TXT["TOTAL_TICKET"] + "2");
    screenshot("staff_recruit_window_" + language + ".png");

    ASSERT_TRUE(harness().tap("recruitBtn0"));
    // The popup is gone as soon as the tap is handled and the blocker stands in its place. A
    // popup() that is not null later on therefore means that the window was opened again.
    EXPECT_EQ(main()->staffOffice->recruitWindow->popup(), nullptr);
    EXPECT_NE(harness().find("staffBlockQuad"), nullptr);
    // The back key waits for the answer, which draws the staff window again.
    EXPECT_TRUE(harness().pressBack());
    EXPECT_EQ(main()->windowRouter.current(), game::screens::STAFF_WINDOW);
    ASSERT_TRUE(
        runUntil([this] { return main()->staffOffice->recruitWindow->hireShow() != nullptr; }));
    EXPECT_TRUE(main()->isWindowOpen());
    // The hire lands in slot 1, the first free one after the CEO, and its mark starts at 5.
    EXPECT_EQ(main()->roster.newMarks[1], 5);
    // 970 is left in ko and 750 in ja. Both are below a thousand, so to_string matches whether or
    // not the bar groups digits.
    EXPECT_EQ(main()->topBar.fameNumText->text(), std::to_string(1000 - fame));
    screenshot("staff_hire_show_" + language + ".png");
    // The show is still up after 1.1 and gone after 1.3, and its end removes the blocker and opens
    // the popup again. The later hires advance by 1.3 in one step to get past it.
    harness().advance(1.1);
    EXPECT_NE(main()->staffOffice->recruitWindow->hireShow(), nullptr);
    harness().advance(0.2);
    EXPECT_EQ(main()->staffOffice->recruitWindow->hireShow(), nullptr);
    EXPECT_EQ(harness().find("staffBlockQuad"), nullptr);
    ASSERT_NE(main()->staffOffice->recruitWindow->popup(), nullptr);
    ASSERT_NE(main()->staffOffice->staffWindow, nullptr);
    EXPECT_NE(main()->staffOffice->staffWindow->newImgArray[1], nullptr);
    EXPECT_EQ(serverValue("SELECT fame FROM accounts"), 1000 - fame);

    ASSERT_TRUE(harness().tap("recruitBtn1"));
    ASSERT_TRUE(
        runUntil([this] { return main()->staffOffice->recruitWindow->hireShow() != nullptr; }));
    harness().advance(1.3);
    EXPECT_EQ(serverValue("SELECT cube FROM accounts"), 80);
    // The ticket recruit lies further down the popup's list, so the list is scrolled before its
    // button is tapped.
    main()->staffOffice->recruitWindow->popup()->list->setVerticalScrollPosition(600);
    ASSERT_TRUE(harness().tap("recruitBtn6"));
    ASSERT_TRUE(
        runUntil([this] { return main()->staffOffice->recruitWindow->hireShow() != nullptr; }));
    harness().advance(1.3);
    EXPECT_EQ(shown("ticketNumText"), game::Root::SYS_TXT["TOTAL_TICKET"] + "1");
    // The CEO and three hires, one each for fame, cubes and a ticket.
    EXPECT_EQ(serverValue("SELECT COUNT(*) FROM staff"), 4);
    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_EQ(main()->staffOffice->recruitWindow->popup(), nullptr);
    EXPECT_FALSE(main()->isWindowOpen());
    ASSERT_NE(main()->staffOffice->staffWindow, nullptr);
    EXPECT_TRUE(main()->staffOffice->staffWindow->visible());
}

INSTANTIATE_TEST_SUITE_P(Editions, RecruitScene, ::testing::Values("ko", "ja"),
                         [](const auto& info) { return info.param; });

TEST_F(StaffHeaderScene, EveryRefusalReopensTheRecruitWindowWithItsMessageAndNoBlocker) {
    player("ko", "fame = 0, cube = 0, ticket = 0");
    const auto& words = game::Root::SYS_TXT;
    struct Refusal {
        const char* button;
        const char* text;
    };
    // All three balances are 0, so each button meets its own shortage and must show its own
    // message.
    for (const Refusal r : {Refusal{"recruitBtn0", "ALERT_NOT_ENOUGH_FAME_RECRUIT"},
                            Refusal{"recruitBtn2", "ALERT_NOT_ENOUGH_CUBE_RECRUIT"},
                            Refusal{"recruitBtn6", "ALERT_NOT_ENOUGH_TICKET_RECRUIT"}}) {
        SCOPED_TRACE(r.button);
        openRecruitWindow();
        if (std::string(r.button) == "recruitBtn6")
            main()->staffOffice->recruitWindow->popup()->list->setVerticalScrollPosition(600);
        ASSERT_TRUE(harness().tap(r.button));
        // The tap closes the popup, so this waits for the refusal to open it again.
        ASSERT_TRUE(
            runUntil([this] { return main()->staffOffice->recruitWindow->popup() != nullptr; }));
        EXPECT_EQ(main()->dialogs.alertText->text(), words[r.text]);
        EXPECT_EQ(harness().find("staffBlockQuad"), nullptr);
        EXPECT_FALSE(busy());
        // The alert is taken off so that the popup's close button can be tapped and the next pass
        // does not read an old text.
        main()->dialogs.removeAlert();
        ASSERT_TRUE(harness().tap("closeBtn"));
    }
    // The server finds no free slot where the device still saw one.
    serverSql(
        "WITH RECURSIVE n(slot) AS (SELECT 1 UNION ALL SELECT slot + 1 FROM n WHERE slot < 23) "
        "INSERT INTO staff SELECT idx, slot, 1003, 0, 0, 0, 0, 0 FROM accounts, n;"
        "UPDATE accounts SET fame = 100;");
    // The server now has slots 1 to 23 filled, which with the CEO makes the 24 that one floor
    // allows. The device still counts a single member, so its own check lets the request out, and
    // the 100 fame cover the price of 30, which rules out a refusal for fame.
    openRecruitWindow();
    ASSERT_TRUE(harness().tap("recruitBtn0"));
    ASSERT_TRUE(
        runUntil([this] { return main()->staffOffice->recruitWindow->popup() != nullptr; }));
    EXPECT_EQ(main()->dialogs.alertText->text(), words["ALERT_FULL_STAFF"]);
    EXPECT_EQ(harness().find("staffBlockQuad"), nullptr);
    main()->dialogs.removeAlert();

    // A server that is gone gives the window back too.
    ASSERT_TRUE(harness().tap("closeBtn"));
    openRecruitWindow();
    // The window is opened first and the server goes just before the tap, so the hire itself is
    // the request left unanswered.
    server_.reset();
    ASSERT_TRUE(harness().tap("recruitBtn0"));
    ASSERT_TRUE(
        runUntil([this] { return main()->staffOffice->recruitWindow->popup() != nullptr; }, 2400));
    EXPECT_EQ(harness().find("staffBlockQuad"), nullptr);
    EXPECT_FALSE(busy());
}

TEST_F(StaffHeaderScene, ALogoutDuringTheHireShowEndsItThere) {
    player("ko", "fame = 100");
    openRecruitWindow();
    ASSERT_TRUE(harness().tap("recruitBtn0"));
    ASSERT_TRUE(
        runUntil([this] { return main()->staffOffice->recruitWindow->hireShow() != nullptr; }));
    // The end of the show would open the popup again. Advancing by 2 goes beyond the 1.3 that the
    // show lasts at most, so an end that was still scheduled would fire and leave its objects
    // behind.
    main()->logOut();
    harness().advance(2);
    EXPECT_EQ(main()->staffOffice->recruitWindow, nullptr);
    EXPECT_EQ(harness().find("hireShow"), nullptr);
    EXPECT_EQ(harness().find("recruitPopup"), nullptr);
    EXPECT_EQ(main()->staffOffice->staffWindow, nullptr);
    EXPECT_FALSE(main()->isWindowOpen());
}

TEST_F(StaffHeaderScene, AFullCompanyIsToldOnTheDeviceAndTheWindowStays) {
    player("ko", "fame = 100");
    // Lowering the limit to the present count makes the device's own check refuse. That is why the
    // alert is read without a wait and the popup is still there.
    main()->roster.maxStaffNum = main()->roster.filledCount();
    openRecruitWindow();
    ASSERT_TRUE(harness().tap("recruitBtn0"));
    EXPECT_EQ(main()->dialogs.alertText->text(), game::Root::SYS_TXT["ALERT_FULL_STAFF"]);
    EXPECT_NE(main()->staffOffice->recruitWindow->popup(), nullptr);
    EXPECT_EQ(harness().find("staffBlockQuad"), nullptr);
    EXPECT_EQ(serverValue("SELECT fame FROM accounts"), 100);
}

// The server works the price out from its own records: one it does not find is refused (0).
TEST_F(StaffHeaderScene, AnEveryonesVacationRefusedAtAnotherPriceSaysSo) {
    player("ko", "money = 1000", 1,
           "INSERT INTO staff SELECT idx, 1, 1003, 600, 1, 1, 0, 50 FROM accounts;");
    // The device loaded exp 600, level 2, and works out 2 x (5 + 10) = 30. At level 10 the
    // server's own price is 2 x (5 + 50) = 110, so the two no longer agree.
    serverSql("UPDATE staff SET exp = 5400 WHERE slot = 1");
    ASSERT_TRUE(harness().tap("allVacationBtn"));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    // Without an alert the comparison gets an empty text and fails instead of dereferencing null.
    EXPECT_EQ(main()->dialogs.alertText ? main()->dialogs.alertText->text() : "",
              game::Root::SYS_TXT["ALERT_ERR_WRONG_ACCESS"]);
    EXPECT_EQ(main()->roster.slots[1].staffStress, "50");
    // The bar groups thousands with a comma, while the server's number is plain.
    EXPECT_EQ(main()->topBar.moneyNumText->text(), "1,000");
    EXPECT_EQ(serverValue("SELECT money FROM accounts"), 1000);
}

}  // namespace
}  // namespace scene
