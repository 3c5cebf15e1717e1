// The staff card's actions against the local server: a promotion with its congratulation and a
// firing change the server's records and the window, a refused promotion ends in the staff list
// with the money message, and No on a question brings the card back.
#include <filesystem>
#include <string>

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/StaffCard.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/state/StaffTableRow.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

// Drives the staff card through taps on the running game and compares two sides after each action:
// what the client holds (roster, top bar, current window, card) and what the server's records say.
// Each test first seeds a returning player, then opens the card, taps an action and answers the
// question that replaces it. The answer arrives some frames later, so checks on its outcome come
// after a runUntil. Where a test needs a request to go unanswered, it drops server_ before the
// request is sent. The seeded numbers matter, since the expected balances are worked out from
// them.
class StaffCardScene : public GameScene {
protected:
    // A returning player with a grade-1 member at level 10 in slot 1 and `money`.
    void playerWithMember(int64_t money) {
        ASSERT_TRUE(returningPlayer("ko", [money](server::Database& db, int64_t account) {
            // The values go in by position: slot 1, staff id 1003, exp 5400, floor 0, room 0, rank
            // 0. Floor 0 means he has no desk. Slot 0 already belongs to the CEO, so the account
            // then has two staff rows.
            db.prepare("INSERT INTO staff VALUES (?1, 1, 1003, 5400, 0, 0, 0, 10)")
                .bind(1, account)
                .run();
            // Fame 7 is the base of later checks: a promotion brings it to 27, a firing to 5.
            db.prepare("UPDATE accounts SET money = ?2, fame = 7 WHERE idx = ?1")
                .bind(1, account)
                .bind(2, money)
                .run();
        }));
    }
    // The member's card from the staff list, as a tap on his box opens it.
    void openCardFromList() {
        ASSERT_TRUE(harness().tap("staffBtn"));
        ASSERT_EQ(main()->windowRouter.current(), game::screens::STAFF_WINDOW);
        // These two calls stand in for the tap on the box: the list window goes first, then the
        // card for slot 1 is shown. The router is left at STAFF_WINDOW, so closing the card can
        // lead back to the list.
        main()->staffOffice->removeStaffWindow();
        main()->staffOffice->showStaffPopup(1);
        ASSERT_NE(main()->staffOffice->staffCard->popup(), nullptr);
        EXPECT_EQ(main()->staffOffice->staffCard->popup()->mode, game::StaffPopup::MODE_STAFF_LIST);
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        // Creating a folder that already exists is no error, so the tests can run in any order or
        // alone.
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

// The promotion costs 100 and adds 20 fame: money goes 1000 - 100 = 900 and fame 7 + 20 = 27, on
// screen at once with the popup.
TEST_F(StaffCardScene, APromotionIsCongratulatedAndReturnsToTheCardInTheList) {
    playerWithMember(1000);
    openCardFromList();
    game::Main& m = *main();
    ASSERT_TRUE(harness().tap("promotionBtn"));
    // The question takes the card's place, and staffBlockQuad stays up until the question has been
    // dealt with.
    EXPECT_EQ(m.staffOffice->staffCard->popup(), nullptr);
    ASSERT_NE(harness().find("staffBlockQuad"), nullptr);
    const auto& words = game::Root::SYS_TXT;
    const std::string name = *game::StaffTableRow::of("1003").name;
    // The question is put together from word pieces around the price and the member's name, so
    // this also pins the price of 100.
    EXPECT_TRUE(showsText(words["MONEY"] + " 100" + words["ALERT_Q_PROMOTE_0"] + name +
                          words["ALERT_Q_PROMOTE_1"]));
    ASSERT_TRUE(harness().tap("yesBtn"));
    // Waits for the popup itself rather than for !busy(), because everything checked below belongs
    // to the accepted promotion.
    ASSERT_TRUE(runUntil([this] { return harness().find("promotionPopup") != nullptr; }));

    EXPECT_EQ(harness().find("staffBlockQuad"), nullptr);
    EXPECT_TRUE(showsText(name + ".." + words["STAFF_RANK_1"] + words["PROMOTION"] + "!"));
    EXPECT_TRUE(showsText("20"));
    // The roster keeps its numbers as strings, so the rank is "1" here and the integer 1 in the
    // server's table.
    EXPECT_EQ(m.roster.slots[1].staffRank, "1");
    EXPECT_EQ(m.topBar.moneyNumText->text(), "900");
    EXPECT_EQ(m.topBar.fameNumText->text(), "27");
    EXPECT_EQ(serverValue("SELECT rank FROM staff WHERE slot = 1"), 1);
    EXPECT_EQ(serverValue("SELECT money FROM accounts"), 900);
    EXPECT_TRUE(m.isWindowOpen());
    screenshot("staff_card_promotion.png");

    // The portrait jumps while the popup is up.
    auto* portrait = harness().find("promotedPortrait");
    ASSERT_NE(portrait, nullptr);
    // The resting height is read before the clock is moved on, as both later positions are
    // measured from it.
    const double rest = portrait->y();
    // After 25 frames of 1/60 second the portrait is 24 off its rest; 24 frames later, at 49/60
    // second in all, it is back exactly.
    harness().advance(25.0 / 60);
    EXPECT_DOUBLE_EQ(portrait->y(), rest - 24);
    harness().advance(24.0 / 60);
    EXPECT_DOUBLE_EQ(portrait->y(), rest);

    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_EQ(harness().find("promotionPopup"), nullptr);
    EXPECT_EQ(m.windowRouter.current(), game::screens::STAFF_WINDOW);
    ASSERT_NE(m.staffOffice->staffCard->popup(), nullptr);
    EXPECT_EQ(m.staffOffice->staffCard->popup()->mode, game::StaffPopup::MODE_STAFF_LIST);
    // A grade-1 member at level 10 has reached his top rank.
    EXPECT_NE(harness().find("promotionDefaultBtn"), nullptr);
}

// A lost request must not leave the screen blocked: the blocker goes, the card returns and the
// rank stays as it was.
TEST_F(StaffCardScene, APromotionThatGetsNoAnswerTakesTheBlockerDownAndBringsTheCardBack) {
    playerWithMember(1000);
    openCardFromList();
    ASSERT_TRUE(harness().tap("promotionBtn"));
    server_.reset();  // the server is gone before the question is answered
    ASSERT_TRUE(harness().tap("yesBtn"));
    // busy() also ends when a request fails, so this wait works without a server; waiting for
    // promotionPopup would run out.
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    EXPECT_EQ(harness().find("staffBlockQuad"), nullptr);
    ASSERT_NE(main()->staffOffice->staffCard->popup(), nullptr);
    EXPECT_EQ(main()->roster.slots[1].staffRank, "0");
}

TEST_F(StaffCardScene, APromotionRefusedForMoneyEndsInTheListWithTheCardAndTheMessage) {
    // 50 is below the price of 100, so the promotion is refused and neither the rank nor the money
    // may change.
    playerWithMember(50);
    openCardFromList();
    // The filter starts at a value other than 0, so that the check for 0 below shows the return to
    // the list resets it.
    main()->staffOffice->staffFilter.job = 2;
    ASSERT_TRUE(harness().tap("promotionBtn"));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    game::Main& m = *main();
    ASSERT_NE(m.dialogs.alertText, nullptr);
    EXPECT_EQ(m.dialogs.alertText->text(), game::Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
    EXPECT_EQ(m.windowRouter.current(), game::screens::STAFF_WINDOW);
    EXPECT_EQ(m.staffOffice->staffFilter.job, 0);
    ASSERT_NE(m.staffOffice->staffCard->popup(), nullptr);
    EXPECT_EQ(m.staffOffice->staffCard->popup()->mode, game::StaffPopup::MODE_STAFF_LIST);
    EXPECT_EQ(harness().find("staffBlockQuad"), nullptr);
    EXPECT_EQ(m.roster.slots[1].staffRank, "0");
    EXPECT_EQ(serverValue("SELECT rank FROM staff WHERE slot = 1"), 0);
    EXPECT_EQ(serverValue("SELECT money FROM accounts"), 50);
}

// Firing costs 2 fame and no money: fame goes 7 - 2 = 5 while money stays 1000. Only the CEO's row
// is left.
TEST_F(StaffCardScene, AFiredMemberLeavesHisSlotOnTheServerAndInTheList) {
    playerWithMember(1000);
    game::Main& m = *main();
    // A mark is set by hand so that the 0 expected later proves the firing cleared it along with
    // the slot.
    m.roster.newMarks[1] = 3;
    openCardFromList();
    ASSERT_TRUE(harness().tap("fireBtn"));
    EXPECT_TRUE(
        showsText(*game::StaffTableRow::of("1003").name + game::Root::SYS_TXT["ALERT_Q_FIRE"]));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([this] { return !busy(); }));

    EXPECT_EQ(m.windowRouter.current(), game::screens::STAFF_WINDOW);
    EXPECT_EQ(m.staffOffice->staffCard->popup(), nullptr);
    EXPECT_FALSE(m.isWindowOpen());
    // An empty staffId is how the roster marks a free slot.
    EXPECT_EQ(m.roster.slots[1].staffId, "");
    EXPECT_EQ(m.roster.slots[1].staffId, "");
    EXPECT_EQ(m.roster.newMarks[1], 0);
    EXPECT_EQ(m.roster.filledCount(), 1);
    EXPECT_EQ(m.topBar.fameNumText->text(), "5");
    EXPECT_EQ(serverValue("SELECT COUNT(*) FROM staff"), 1);
    EXPECT_EQ(serverValue("SELECT fame FROM accounts"), 5);
    EXPECT_EQ(serverValue("SELECT money FROM accounts"), 1000);
}

// A firing without an answer, or one the server refuses (the member is gone from its records),
// brings the card back with its message, and closing it returns to the list.
TEST_F(StaffCardScene, AFiringWithoutAnAnswerOrRefusedBringsTheCardBackAndSaysSo) {
    playerWithMember(1000);
    // The refused case has to run first: once server_ is reset there is nothing left to refuse a
    // request in a later pass.
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "refused" : "no answer");
        openCardFromList();
        ASSERT_TRUE(harness().tap("fireBtn"));
        if (answered) {
            server::Database db((dataFolder_ / "server.db").string());
            // Moving the row to slot 9 leaves the client still showing the member in slot 1, so
            // the server finds nobody there to fire. The connection is local to this block and is
            // gone before the question is answered.
            db.prepare("UPDATE staff SET slot = 9 WHERE slot = 1").run();
        } else {
            server_.reset();  // the server is gone before the question is answered
        }
        ASSERT_TRUE(harness().tap("yesBtn"));
        ASSERT_TRUE(runUntil([this] { return !busy(); }));
        game::Main& m = *main();
        // With no alert up this compares an empty string, so a missing alert fails the check
        // instead of reading through a null pointer.
        EXPECT_EQ(m.dialogs.alertText ? m.dialogs.alertText->text() : "",
                  game::Root::SYS_TXT[answered ? "ALERT_ERR_WRONG_ACCESS" : "ALERT_ERR_RETRY"]);
        ASSERT_NE(m.staffOffice->staffCard->popup(), nullptr);
        EXPECT_EQ(m.roster.slots[1].staffId, "1003");
        EXPECT_EQ(m.topBar.fameNumText->text(), "7");
        // The alert over the card, then the card.
        ASSERT_TRUE(tapOn(m.dialogs.closeBtnOnAlert.get()));
        ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
        EXPECT_EQ(m.staffOffice->staffCard->popup(), nullptr);
        EXPECT_EQ(m.windowRouter.current(), game::screens::STAFF_WINDOW);
        EXPECT_NE(m.staffOffice->staffWindow, nullptr);
        EXPECT_FALSE(m.isWindowOpen());
        // Goes back home so that the next pass can open the list with staffBtn as the first did.
        ASSERT_TRUE(harness().tap("homeBtn"));
    }
}

// A reload of the game state takes the open card with the old screen: the next card opens.
TEST_F(StaffCardScene, ACardOpenAtAReloadLeavesTheNextOneFreeToOpen) {
    playerWithMember(1000);
    openCardFromList();
    main()->reloadGameState();
    // The reload builds the home screen anew, so the wait also asks for homeTower and not just for
    // the end of the requests.
    ASSERT_TRUE(runUntil([this] { return !busy() && main()->home->homeTower; }));
    EXPECT_EQ(harness().find("staffPopupModal"), nullptr);
    ASSERT_NE(main()->dialogs.closeBtnOnAlert, nullptr);
    // An alert is up after the reload and is closed before the staff list is tapped open.
    ASSERT_TRUE(tapOn(main()->dialogs.closeBtnOnAlert.get()));
    openCardFromList();
    EXPECT_NE(harness().find("staffPopupModal"), nullptr);
}

// No must undo the question alone: the card returns in its list mode, and closing it then leads to
// the list. Both questions are tried, and at the end both staff rows are still on the server.
TEST_F(StaffCardScene, NoOnAQuestionBringsTheCardBackAndCloseReturnsToTheList) {
    playerWithMember(1000);
    game::Main& m = *main();
    for (const char* action : {"fireBtn", "promotionBtn"}) {
        SCOPED_TRACE(action);
        openCardFromList();
        ASSERT_TRUE(harness().tap(action));
        ASSERT_TRUE(harness().tap("noBtn"));
        EXPECT_EQ(harness().find("staffBlockQuad"), nullptr);
        ASSERT_NE(m.staffOffice->staffCard->popup(), nullptr);
        EXPECT_EQ(m.staffOffice->staffCard->popup()->mode, game::StaffPopup::MODE_STAFF_LIST);
        EXPECT_TRUE(m.isWindowOpen());

        ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
        EXPECT_EQ(m.staffOffice->staffCard->popup(), nullptr);
        EXPECT_FALSE(m.isWindowOpen());
        EXPECT_EQ(m.windowRouter.current(), game::screens::STAFF_WINDOW);
        EXPECT_NE(m.staffOffice->staffWindow, nullptr);
        ASSERT_TRUE(harness().tap("homeBtn"));
    }
    EXPECT_EQ(serverValue("SELECT COUNT(*) FROM staff"), 2);
}

TEST_F(StaffCardScene, ThePlacingCardSeatsTheMemberOrGoesBackToTheSameDesksPicker) {
    playerWithMember(1000);
    game::Main& m = *main();
    // The seat picker for desk 2 of floor 1, as a tap on that empty desk opens it.
    auto openPlacingCard = [&m, this] {
        m.staffOffice->floorNumForPlacement = 1;
        m.staffOffice->roomNumForPlacement = 2;
        m.staffOffice->drawStaffWindow();
        m.windowRouter.setCurrent(game::screens::SELECT_STAFF_WINDOW);
        m.staffOffice->removeSelectStaffWindow();
        // The desk is wiped before the card opens, with floor 1 and desk 2 passed as arguments.
        // When closing the card brings 2 back, it can only have come from the card.
        m.staffOffice->roomNumForPlacement = -1;
        m.staffOffice->showStaffPopup(1, 1, 2, "placement");
        ASSERT_NE(m.staffOffice->staffCard->popup(), nullptr);
        EXPECT_EQ(m.staffOffice->staffCard->popup()->mode, game::StaffPopup::MODE_PLACEMENT);
        EXPECT_EQ(harness().find("promotionBtn"), nullptr);
    };
    ASSERT_TRUE(harness().tap("staffBtn"));
    openPlacingCard();
    ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
    EXPECT_EQ(m.windowRouter.current(), game::screens::SELECT_STAFF_WINDOW);
    EXPECT_EQ(m.staffOffice->floorNumForPlacement, 1);
    EXPECT_EQ(m.staffOffice->roomNumForPlacement, 2);
    EXPECT_NE(m.staffOffice->staffWindow, nullptr);

    // Closing the card has reopened the picker; it is taken down here because openPlacingCard
    // draws its own.
    m.staffOffice->removeSelectStaffWindow();
    openPlacingCard();
    ASSERT_TRUE(harness().tap("placementBtn"));
    // The floor view is back as soon as the button is tapped. The new seat is checked only after
    // the wait, once the server has answered.
    EXPECT_EQ(m.windowRouter.current(), game::screens::OFFICE_CONTROL_WINDOW);
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    EXPECT_EQ(m.roster.slots[1].staffFloor, "1");
    EXPECT_EQ(m.roster.slots[1].staffRoom, "2");
    EXPECT_EQ(serverValue("SELECT room FROM staff WHERE slot = 1"), 2);
    EXPECT_FALSE(m.isWindowOpen());
}

// The same card opened from a desk ends in different places: a refused promotion leaves the floor
// for the staff list, while a firing returns to the floor.
TEST_F(StaffCardScene, FromTheFloorViewAFiringEndsInThatFloorAndARefusedPromotionInTheList) {
    ASSERT_TRUE(returningPlayer("ko", [](server::Database& db, int64_t account) {
        // The member of the other tests, but seated: floor 1, desk 2. Money 50 is again too little
        // for the promotion.
        db.prepare("INSERT INTO staff VALUES (?1, 1, 1003, 5400, 1, 2, 0, 10)")
            .bind(1, account)
            .run();
        db.prepare("UPDATE accounts SET money = 50, fame = 7 WHERE idx = ?1")
            .bind(1, account)
            .run();
    }));
    game::Main& m = *main();
    ASSERT_TRUE(harness().tap("floorBtn1"));
    ASSERT_EQ(m.windowRouter.current(), game::screens::OFFICE_CONTROL_WINDOW);

    ASSERT_TRUE(harness().tap("officeDesk2"));
    ASSERT_NE(m.staffOffice->staffCard->popup(), nullptr);
    EXPECT_EQ(m.staffOffice->staffCard->popup()->mode, game::StaffPopup::MODE_FLOOR);
    ASSERT_TRUE(harness().tap("promotionBtn"));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    EXPECT_EQ(m.windowRouter.current(), game::screens::STAFF_WINDOW);
    EXPECT_EQ(m.floorRoom->floorView, nullptr);
    ASSERT_NE(m.staffOffice->staffCard->popup(), nullptr);
    EXPECT_EQ(m.staffOffice->staffCard->popup()->mode, game::StaffPopup::MODE_STAFF_LIST);
    ASSERT_NE(m.dialogs.alertText, nullptr);
    EXPECT_EQ(m.dialogs.alertText->text(), game::Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]);
    // The alert is removed directly, so that the tap by name that follows reaches the card's close
    // button.
    m.dialogs.removeAlert();
    ASSERT_TRUE(harness().tap("closeBtnOnAlert"));  // the card
    EXPECT_FALSE(m.isWindowOpen());

    ASSERT_TRUE(harness().tap("homeBtn"));
    ASSERT_TRUE(harness().tap("floorBtn1"));
    // The refused promotion left him at desk 2, so the desk opens his card again and not the
    // picker.
    ASSERT_TRUE(harness().tap("officeDesk2"));
    ASSERT_TRUE(harness().tap("fireBtn"));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    EXPECT_EQ(m.windowRouter.current(), game::screens::OFFICE_CONTROL_WINDOW);
    EXPECT_EQ(serverValue("SELECT COUNT(*) FROM staff WHERE slot = 1"), 0);
    // The desk he had is free: it opens the seat picker.
    ASSERT_TRUE(harness().tap("officeDesk2"));
    EXPECT_EQ(m.windowRouter.current(), game::screens::SELECT_STAFF_WINDOW);
}

TEST_F(StaffCardScene, UnseatingTheCeoTakesHimOutOfTheParkedVehicleAndNobodyElse) {
    ASSERT_TRUE(returningPlayer("ko", [](server::Database& db, int64_t account) {
        // Adds floors 2 to 10, and a vehicle after them, so that the home screen has a parking
        // floor, which is checked before the loop.
        for (int64_t f = 2; f <= 10; ++f)
            db.prepare("INSERT INTO floors VALUES (?1, ?2, 1, -1)")
                .bind(1, account)
                .bind(2, f)
                .run();
        db.prepare("INSERT INTO vehicles VALUES (?1, 0, 2)").bind(1, account).run();
        db.prepare("INSERT INTO staff VALUES (?1, 1, 1003, 0, 1, 2, 0, 10)").bind(1, account).run();
    }));
    game::Main& m = *main();
    ASSERT_NE(m.home->homeFigures->floorParking, nullptr);
    // Desk 2 holds the member and desk 1 the CEO. Clearing the member must leave the flag set,
    // clearing the CEO must drop it.
    for (const int32_t desk : {2, 1}) {
        SCOPED_TRACE(desk);
        // With an argument the call stores the flag, without one it reads it. It is set again in
        // each pass, so the second does not depend on the first.
        game::LocalSaveData::isVovorInVehicle(true);
        // The floor view is opened by direct calls in place of the tap on the floor button;
        // returnToHome at the end of the pass restores the home screen.
        m.home->removeHomeWindow();
        m.floorRoom->drawOfficeControlView(1);
        m.windowRouter.setCurrent(game::screens::OFFICE_CONTROL_WINDOW);
        ASSERT_TRUE(harness().tap("officeDesk" + std::to_string(desk)));
        ASSERT_TRUE(harness().tap("clearBtn"));
        ASSERT_TRUE(runUntil([this] { return !busy(); }));
        EXPECT_EQ(game::LocalSaveData::isVovorInVehicle(), desk == 2);
        m.home->returnToHome();
    }
}

// The CEO's next form is taken on the device at once; one the server refuses (he is not at its
// level) or never answers is taken back.
TEST_F(StaffCardScene, ACeoFormTheServerDoesNotTakeIsNotKept) {
    playerWithMember(1000);
    game::Main& m = *main();
    // Refused comes before no answer, since the server cannot answer again after the reset.
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "refused" : "no answer");
        if (!answered) server_.reset();
        m.projects->changeVovor(2);
        // Checked before any frame runs: the new form 2001 is in the roster ahead of the answer,
        // and after the wait 1001 must be back.
        EXPECT_EQ(m.roster.slots[0].staffId, "2001");
        ASSERT_TRUE(runUntil([this] { return !busy(); }));
        EXPECT_EQ(m.roster.slots[0].staffId, "1001");
        EXPECT_EQ(m.dialogs.alertText ? m.dialogs.alertText->text() : "",
                  game::Root::SYS_TXT[answered ? "ALERT_ERR_WRONG_ACCESS" : "ALERT_ERR_RETRY"]);
        // Clears this pass's alert, so the text read in the next pass is that pass's own.
        ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
    }
    // The server's record still holds form 1001 after both attempts.
    EXPECT_EQ(serverValue("SELECT staff_id FROM staff WHERE slot = 0"), 1001);
}

}  // namespace
}  // namespace scene
