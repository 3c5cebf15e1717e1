// The staff card's vacation and education popups against the local server, in both editions:
// a hold works on the live record frame by frame, its release saves what it gave, and closing
// the popup brings the card back refreshed; a CEO taught into his next band takes his new form.
#include <filesystem>
#include <string>

#include "game/Root.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/StaffCard.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/WindowIds.hpp"
#include "platform/display/Stage.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using platform::display::TouchPhase;

// Drives the staff card through a test harness and compares three views of one staff member: the
// live roster record, the text on screen and the row in the server's database. Each test seeds the
// database for a returning player, opens a card, then presses, runs a chosen number of frames and
// releases, so the expected numbers depend on that frame count. Saves travel as requests, so the
// server's rows are read only after the answers are in. Fields of the live record hold text, which
// is why they are compared with quoted numbers.
class StaffHoldScene : public GameScene, public ::testing::WithParamInterface<std::string> {
protected:
    // A returning player with a grade-1 member in slot 1 and 3,000 money.
    void playerWithMember(int64_t exp, int64_t stress) {
        ASSERT_TRUE(returningPlayer(GetParam(), [exp, stress](server::Database& db,
                                                              int64_t account) {
            // Floor and room are 0 in this row, so the member sits at no desk; the bound values
            // are the account, the exp and the stress.
            db.prepare("INSERT INTO staff VALUES (?1, 1, 1003, ?2, 0, 0, 0, ?3)")
                .bind(1, account)
                .bind(2, exp)
                .bind(3, stress)
                .run();
            db.prepare("UPDATE accounts SET money = 3000 WHERE idx = ?1").bind(1, account).run();
        }));
        // The load's salary report and mailbox check have their answers.
        ASSERT_TRUE(runUntil([] { return game::Root::netManager->pendingRequestCount() == 0; }));
    }
    // Slot 0 is the CEO's and slot 1 the member that playerWithMember adds. Fatal assertions need
    // a void function, and a failing one ends just this helper.
    void openCard(int32_t slot) {
        ASSERT_TRUE(harness().tap("staffBtn"));
        ASSERT_TRUE(harness().tap("staffBox" + std::to_string(slot)));
        ASSERT_NE(main()->staffOffice->staffCard->popup(), nullptr);
    }
    // Gives the button's centre in stage coordinates, measured anew on each call. The function
    // returns a value, so it cannot use a fatal assertion: a missing button is recorded as a
    // failure and the touch falls on 0, 0.
    platform::display::Point holdButton() {
        auto* button = harness().find("holdBtn");
        EXPECT_NE(button, nullptr);
        if (!button) return {0, 0};
        const auto b = button->bounds(&harness().stage());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // Began without Ended leaves the finger down, so the frames run between press and release are
    // the length of the hold.
    void press() { harness().stage().touch(TouchPhase::Began, holdButton()); }
    void release() { harness().stage().touch(TouchPhase::Ended, holdButton()); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) harness().frame();
    }
    static size_t pending() { return game::Root::netManager->pendingRequestCount(); }
    // Until every request that is out has its answer.
    void settle() {
        ASSERT_TRUE(runUntil([] { return pending() == 0; }));
    }
    // The edition is part of the file name, so the ko and ja runs do not overwrite each other's
    // picture.
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / (name + "_" + GetParam() + ".png")).string()));
    }
    // A reference into the live roster, so a read after each batch of frames sees the current
    // values.
    game::StaffData& member() { return main()->roster.slots[1]; }
    static int32_t StaffLevel(const game::ServerText& exp) {
        return game::StaffRules::levelOf(game::textToInt(exp));
    }
};

TEST_P(StaffHoldScene, AVacationHoldRestsTheMemberAndItsReleaseSavesTheStress) {
    playerWithMember(0, 75);
    openCard(1);
    ASSERT_TRUE(harness().tap("vacationBtn"));
    ASSERT_NE(harness().find("vacationPopup"), nullptr);
    // The card is hidden and not removed while the vacation popup is up: popup() still gives an
    // object here.
    EXPECT_FALSE(main()->staffOffice->staffCard->popup()->visible());
    EXPECT_TRUE(showsText("75%"));

    press();
    // The first frame of the hold already takes a point, 75 to 74. Together with the 19 frames
    // that follow, 20 frames take 5 points and leave 70.
    frames(1);
    EXPECT_EQ(member().staffStress, "74");
    frames(19);
    EXPECT_EQ(member().staffStress, "70");
    EXPECT_TRUE(showsText("70%"));
    screenshot("staff_vacation_hold");
    release();
    settle();
    EXPECT_EQ(serverValue("SELECT stress FROM staff WHERE slot = 1"), 70);

    // The next hold runs the stress out and ends by itself; the late release sends nothing more.
    press();
    // At 5 points in 20 frames the remaining 70 need about 280 frames, so 400 run well past zero.
    // The save reaches the server before the release below, so it is the empty stress that ends
    // the hold.
    frames(400);
    EXPECT_EQ(member().staffStress, "0");
    EXPECT_NE(harness().find("faceGoodBig"), nullptr);
    settle();
    EXPECT_EQ(serverValue("SELECT stress FROM staff WHERE slot = 1"), 0);
    // The wait above has emptied the queue, so a pending count of 0 right after this proves that
    // the release sent nothing.
    release();
    EXPECT_EQ(pending(), 0u);
    // At no stress a press sends nothing.
    press();
    frames(5);
    release();
    EXPECT_EQ(pending(), 0u);

    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_EQ(harness().find("vacationPopup"), nullptr);
    ASSERT_NE(main()->staffOffice->staffCard->popup(), nullptr);
    EXPECT_TRUE(main()->staffOffice->staffCard->popup()->visible());
    EXPECT_TRUE(main()->staffOffice->staffCard->popup()->stressFaceOnPopup1->visible());
    EXPECT_TRUE(main()->isWindowOpen());
    // The first close left the popup for the card; this one leaves the card for the staff list.
    // The list does not count as an open window, so isWindowOpen is false while the router still
    // names it.
    ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
    EXPECT_FALSE(main()->isWindowOpen());
    EXPECT_EQ(main()->windowRouter.current(), game::screens::STAFF_WINDOW);
}

TEST_P(StaffHoldScene, AnEducationHoldTeachesForMoneyUpToTheTopLevelOfTheGrade) {
    playerWithMember(0, 0);
    openCard(1);
    ASSERT_TRUE(harness().tap("educationBtn"));
    ASSERT_NE(harness().find("educationPopup"), nullptr);
    EXPECT_TRUE(showsText("LV 1 / LV 10"));

    press();
    frames(120);
    // 120 frames give 1560 exp, 13 a frame on average, which is level 3.
    EXPECT_EQ(member().staffExp, "1560");
    EXPECT_TRUE(showsText("LV 3 / LV 10"));
    screenshot("staff_education_hold");
    frames(180);  // 228 frames teach him; the rest change nothing
    // Money falls by half the exp gained: 5428 / 2 = 2714, and 3000 - 2714 = 286. Money is left
    // over, so the level limit ends the lesson and not an empty purse.
    EXPECT_EQ(member().staffExp, "5428");
    EXPECT_EQ(main()->player->money, "286");
    EXPECT_EQ(main()->topBar.moneyNumText->text(), "286");
    release();
    settle();
    EXPECT_EQ(serverValue("SELECT exp FROM staff WHERE slot = 1"), 5428);
    EXPECT_EQ(serverValue("SELECT money FROM accounts"), 286);

    // At the top level a press starts nothing and sends nothing.
    press();
    frames(10);
    release();
    EXPECT_EQ(pending(), 0u);
    ASSERT_TRUE(harness().tap("closeBtn"));
    ASSERT_NE(main()->staffOffice->staffCard->popup(), nullptr);
    EXPECT_TRUE(main()->staffOffice->staffCard->popup()->visible());
    EXPECT_EQ(main()->staffOffice->staffCard->popup()->levelTextOnPopup->text(), "LV 10");
    // Reaching level 10 leaves this member's id as it was, unlike the CEO's in the next test.
    EXPECT_EQ(member().staffId, "1003");
}

TEST_P(StaffHoldScene, ACeoTaughtIntoTheNextBandTakesHisFormWhenThePopupCloses) {
    playerWithMember(0, 0);
    openCard(0);
    // Below level 10 he keeps his form.
    ASSERT_TRUE(harness().tap("educationBtn"));
    press();
    // 200 frames stop short of level 10. The exp is kept between holds, so the 150 frames of the
    // second one are enough to reach it.
    frames(200);
    release();
    settle();
    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_FALSE(main()->staffOffice->staffCard->isChangeVovor);
    EXPECT_EQ(main()->roster.slots[0].staffId, "1001");

    ASSERT_TRUE(harness().tap("educationBtn"));
    press();
    frames(150);
    release();
    settle();
    EXPECT_EQ(StaffLevel(main()->roster.slots[0].staffExp), 10);
    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_TRUE(main()->staffOffice->staffCard->isChangeVovor);
    // The id goes from 1001 to 2001 and the second star replaces the first. The live record has
    // changed already, while the server's row is read after the wait below.
    EXPECT_EQ(main()->roster.slots[0].staffId, "2001");
    ASSERT_NE(main()->staffOffice->staffCard->popup(), nullptr);
    EXPECT_TRUE(main()->staffOffice->staffCard->popup()->starImg[1]->visible());
    EXPECT_FALSE(main()->staffOffice->staffCard->popup()->starImg[0]->visible());
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    EXPECT_EQ(serverValue("SELECT staff_id FROM staff WHERE slot = 0"), 2001);
}

TEST_P(StaffHoldScene, AnEducationWithoutMoneyTellsSoAndKeepsEverything) {
    // No member is added here: the CEO of slot 0 is enough, and his exp starts at 0.
    ASSERT_TRUE(returningPlayer(GetParam(), [](server::Database& db, int64_t account) {
        db.prepare("UPDATE accounts SET money = 0 WHERE idx = ?1").bind(1, account).run();
    }));
    openCard(0);
    ASSERT_TRUE(harness().tap("educationBtn"));
    press();
    frames(10);
    // The alert is read while the button is still down, so it comes from the hold and not from the
    // release.
    EXPECT_EQ(main()->dialogs.alertText->text(), game::Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
    release();
    EXPECT_EQ(main()->roster.slots[0].staffExp, "0");
    EXPECT_EQ(pending(), 0u);
}

// The parameter doubles as the suffix of the test's name, which has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Editions, StaffHoldScene, ::testing::Values("ko", "ja"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace scene
