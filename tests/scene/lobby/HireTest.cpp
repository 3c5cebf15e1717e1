// The lobby window against the local server: a new player's first applicant is hired into the
// first free slot, a full staff list refuses on the device or on the server, a dismissed
// applicant walks out, and a top lobby's special applicant is renewed for cubes.
#include <filesystem>
#include <string>

#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/LobbyDesk.hpp"
#include "game/screens/WindowIds.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

class LobbyScene : public GameScene {
protected:
    void newPlayer() {
        launch("ko");
        ASSERT_TRUE(runUntilTitle());
        ASSERT_TRUE(touchTitle());
        ASSERT_TRUE(signUp("lobbyist1", "secret1", "Brookworks", "Dana"));
        ASSERT_TRUE(runUntilHome());
    }
    void openLobby() {
        ASSERT_TRUE(harness().tap("lobbySignBtn"));
        ASSERT_EQ(main()->windowRouter.current(), game::screens::LOBBY_APPLICANT_WINDOW);
    }
    // Members of grade 1 in slots 1 to `last`, as the server holds them.
    void fillServerSlots(int64_t last) {
        server::Database db((dataFolder_ / "server.db").string());
        for (int64_t slot = 1; slot <= last; ++slot)
            db.prepare(
                  "INSERT INTO staff (account, slot, staff_id, exp, floor, room, rank, stress) "
                  "SELECT idx, ?1, 1003, 0, 0, 0, 0, 0 FROM accounts")
                .bind(1, slot)
                .run();
    }
    void hireFirstCard() {
        ASSERT_TRUE(harness().tap("hireApplicantBtn"));
        ASSERT_TRUE(harness().tap("yesBtn"));
        ASSERT_TRUE(runUntil([this] { return !busy(); }));
    }
    // The applicant waits on and the server holds what it held.
    void expectRefusedAsFull() {
        ASSERT_NE(main()->dialogs.alertText, nullptr);
        EXPECT_EQ(main()->dialogs.alertText->text(), game::Root::SYS_TXT["ALERT_FULL_STAFF"]);
        EXPECT_EQ(main()->applicants.keepApplicantIdArray, std::vector<std::string>{"1002"});
        EXPECT_EQ(serverValue("SELECT money FROM accounts"), 3000);
        EXPECT_EQ(serverValue("SELECT COUNT(*) FROM staff WHERE staff_id = 1002"), 0);
        EXPECT_FALSE(busy());
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(LobbyScene, TheFirstApplicantIsHiredIntoTheFirstFreeSlot) {
    newPlayer();
    game::Main& m = *main();
    ASSERT_EQ(m.applicants.keepApplicantIdArray, std::vector<std::string>{"1002"});
    openLobby();
    ASSERT_NE(harness().find("applicantCard"), nullptr);
    EXPECT_EQ(harness().find("specialApplicantCard"), nullptr);
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["LOBBY"]));
    screenshot("lobby_window.png");

    ASSERT_TRUE(harness().tap("hireApplicantBtn"));
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["MONEY"] + " 200" +
                          game::Root::SYS_TXT["ALERT_Q_CUBE_HIRE"]));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([this] { return !busy(); }));

    EXPECT_EQ(m.topBar.moneyNumText->text(), "2,800");
    EXPECT_EQ(m.roster.slots[1].staffId, "1002");
    EXPECT_EQ(m.roster.slots[1].staffClass, "design");
    EXPECT_EQ(m.roster.slots[1].staffId, "1002");
    EXPECT_EQ(m.roster.newMarks[1], 5);
    EXPECT_EQ(m.roster.filledCount(), 2);
    EXPECT_TRUE(m.applicants.keepApplicantIdArray.empty());
    EXPECT_TRUE(game::LocalSaveData::getData().value("keepApplicantIdArray").empty());
    EXPECT_EQ(m.staffBook.lists[0].at(1), "1");
    // The window is drawn again: no card, the upgrade block where the cards would start.
    EXPECT_EQ(harness().find("applicantCard"), nullptr);
    ASSERT_NE(harness().find("upgradeBtn"), nullptr);
    EXPECT_DOUBLE_EQ(harness().find("upgradeBtn")->y(), 150);
    EXPECT_EQ(serverValue("SELECT staff_id FROM staff WHERE slot = 1"), 1002);
    EXPECT_EQ(serverValue("SELECT money FROM accounts"), 2800);
}

TEST_F(LobbyScene, AStaffListTheDeviceKnowsIsFullSendsNoHire) {
    ASSERT_TRUE(returningPlayer("ko", [](server::Database& db, int64_t account) {
        for (int64_t slot = 1; slot < 24; ++slot)
            db.prepare("INSERT INTO staff VALUES (?1, ?2, 1003, 0, 0, 0, 0, 0)")
                .bind(1, account)
                .bind(2, slot)
                .run();
    }));
    main()->applicants.keepApplicantIdArray = {"1002"};
    // The server would have room now: only the device's own check can refuse.
    server::Database((dataFolder_ / "server.db").string())
        .prepare("DELETE FROM staff WHERE slot > 0")
        .run();
    openLobby();
    hireFirstCard();
    expectRefusedAsFull();
}

TEST_F(LobbyScene, TheServersFullAnswerShowsTheFullListMessage) {
    newPlayer();
    fillServerSlots(23);  // behind the device's back
    openLobby();
    hireFirstCard();
    expectRefusedAsFull();
}

TEST_F(LobbyScene, ADismissedApplicantWalksOutAndLeavesTheList) {
    newPlayer();
    openLobby();
    ASSERT_TRUE(harness().tap("removeApplicantBtn"));
    game::Main& m = *main();
    EXPECT_EQ(m.applicants.kickApplicantId, "1002");
    EXPECT_DOUBLE_EQ(m.applicants.kickApplicantArtPositionX, 18);
    EXPECT_TRUE(m.applicants.keepApplicantIdArray.empty());
    EXPECT_TRUE(game::LocalSaveData::getData().value("keepApplicantIdArray").empty());
    EXPECT_EQ(harness().find("applicantCard"), nullptr);
    EXPECT_EQ(m.windowRouter.current(), game::screens::LOBBY_APPLICANT_WINDOW);
}

TEST_F(LobbyScene, TheSpecialApplicantOfATopLobbyIsRenewedForThreeCubes) {
    ASSERT_TRUE(returningPlayer("ko", [](server::Database& db, int64_t account) {
        db.prepare("INSERT INTO floor_upgrades VALUES (?1, 0, 2, -1, 1)").bind(1, account).run();
    }));
    game::Main& m = *main();
    ASSERT_TRUE(runUntil([&m] { return !m.applicants.keepSpecialApplicantId.empty(); }, 200));
    openLobby();
    ASSERT_NE(harness().find("specialApplicantCard"), nullptr);
    EXPECT_EQ(harness().find("removeApplicantBtn") == nullptr,
              m.applicants.keepApplicantIdArray.empty());
    // A top lobby shows no upgrade at all.
    EXPECT_EQ(harness().find("upgradeBtn"), nullptr);
    screenshot("lobby_window_special.png");

    ASSERT_TRUE(harness().tap("refreshSpecialBtn"));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([this] { return serverValue("SELECT cube FROM accounts") == 17; }));
    ASSERT_TRUE(runUntil([&m] { return m.topBar.cubeNumText->text() == "17"; }));
    // The next tick draws the next special applicant into the open window.
    ASSERT_TRUE(runUntil([&m] { return !m.applicants.keepSpecialApplicantId.empty(); }, 200));
    EXPECT_NE(harness().find("specialApplicantCard"), nullptr);
    EXPECT_FALSE(busy());
}

// The special applicant's hour runs out while his hire question is up: Yes hires nobody, and the
// one drawn after him stays.
TEST_F(LobbyScene, ASpecialApplicantWhoseHourRanOutUnderTheQuestionIsNotHired) {
    ASSERT_TRUE(returningPlayer("ko", [](server::Database& db, int64_t account) {
        db.prepare("INSERT INTO floor_upgrades VALUES (?1, 0, 2, -1, 1)").bind(1, account).run();
        db.prepare("UPDATE accounts SET money = 900000 WHERE idx = ?1").bind(1, account).run();
    }));
    game::Main& m = *main();
    ASSERT_TRUE(runUntil([&m] { return !m.applicants.keepSpecialApplicantId.empty(); }, 200));
    openLobby();
    const std::string gone = m.applicants.keepSpecialApplicantId;
    m.lobbyDesk->questionForHireApplicant(gone, -1);
    m.applicants.timeStampForSpecialApplicant =
        game::Session::timeStampFromServer - game::Applicants::SPECIAL_APPLICANT_TIME_COUNT;
    ASSERT_TRUE(runUntil([&m] { return m.applicants.keepSpecialApplicantId.empty(); }, 200));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
    EXPECT_EQ(main()->dialogs.alertText ? main()->dialogs.alertText->text() : "",
              game::Root::SYS_TXT["ALERT_ERR_WRONG_ACCESS"]);
    EXPECT_EQ(serverValue("SELECT COUNT(*) FROM staff"), 1);
    EXPECT_EQ(serverValue("SELECT money FROM accounts"), 900000);
    // The next one comes, and stays.
    ASSERT_TRUE(runUntil([&m] { return !m.applicants.keepSpecialApplicantId.empty(); }, 200));
    const std::string next = m.applicants.keepSpecialApplicantId;
    for (int frame = 0; frame < 120; ++frame) harness().frame();
    EXPECT_EQ(m.applicants.keepSpecialApplicantId, next);
}

}  // namespace
}  // namespace scene
