// Seats at desks: the server checks the slot, the member, the floor and the desk itself, and
// keeps every seat of a floor from the start of its project until its reward is collected.
#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// Each test starts with one account that has its CEO in slot 0 at desk 1 of floor 1, and a member
// in slot 3 seated nowhere, which is stored as floor 0, room 0.
class StaffPlacement : public ServerHarness {
protected:
    void SetUp() override {
        // The account must exist before the insert: INSERT ... SELECT adds no row, and reports no
        // error, when its SELECT finds none.
        login_ = newAccount("seater");
        run("INSERT INTO staff (account, slot, staff_id, exp, floor, room, rank, stress) "
            "SELECT idx, 3, 1002, 0, 0, 0, 0, 0 FROM accounts WHERE gamer_id = 'seater'");
    }
    // Opens its own connection to the server's database file for one statement and closes it on
    // return, so the next request sees the change.
    void run(const std::string& sql) {
        server::Database db(folder.file("game.db").string());
        db.prepare(sql).run();
    }
    // The arguments are strings so that a test can also send what is no number, such as "x".
    Fields place(const std::string& slot, const std::string& floor, const std::string& room) {
        return signedCall(
            "staffplacement", login_,
            {{"inven_staff_order", slot}, {"placement_floor", floor}, {"placement_room", room}});
    }
    Fields clear(const std::string& slot) {
        return signedCall("staffclear", login_, {{"inven_staff_order", slot}});
    }
    std::string seatOfSlot(int slot) {
        const Fields load = signedCall("load", login_);
        // Slots count from 0 but the fields of the load answer count from 1, so slot 3 is read
        // from staffFloor4 and staffRoom4.
        const std::string n = std::to_string(slot + 1);
        return load.at("staffFloor" + n) + "/" + load.at("staffRoom" + n);
    }
    Login login_;
};

TEST_F(StaffPlacement, AFreeMemberTakesAFreeDeskOfAnOpenFloor) {
    const Fields seated = place("3", "1", "2");
    EXPECT_EQ(seated.at("success"), "1");
    EXPECT_EQ(seated.at("staffOrder"), "3");
    EXPECT_EQ(seated.at("staffFloor"), "1");
    EXPECT_EQ(seated.at("staffRoom"), "2");
    // Read back through a new load, which shows the stored seat and not just the echo in the
    // placement's answer.
    EXPECT_EQ(seatOfSlot(3), "1/2");

    const Fields cleared = clear("3");
    EXPECT_EQ(cleared.at("success"), "1");
    EXPECT_EQ(cleared.at("staffOrder"), "3");
    EXPECT_EQ(seatOfSlot(3), "0/0");
}

TEST_F(StaffPlacement, RefusedSeatsChangeNothing) {
    struct Case {
        const char* what;
        const char* slot;
        const char* floor;
        const char* room;
    };
    // Each row has one thing wrong. Desk 3 of floor 1 is free, so the rows about slots fail for
    // the slot or its member and not for the desk.
    for (const Case c : {
             Case{"the CEO's own desk", "3", "1", "1"},
             Case{"a closed floor", "3", "2", "1"},
             Case{"above the tower", "3", "41", "1"},
             Case{"the lobby", "3", "0", "1"},
             Case{"no fifth desk", "3", "1", "5"},
             Case{"no desk 0", "3", "1", "0"},
             Case{"an empty slot", "4", "1", "3"},
             Case{"a slot past the account's", "24", "1", "3"},
             Case{"a negative slot", "-1", "1", "3"},
             Case{"no number", "x", "1", "3"},
             Case{"a member already seated", "0", "1", "3"},
         }) {
        EXPECT_EQ(place(c.slot, c.floor, c.room).at("success"), "0") << c.what;
    }
    EXPECT_EQ(seatOfSlot(0), "1/1");
    EXPECT_EQ(seatOfSlot(3), "0/0");
    EXPECT_EQ(clear("3").at("success"), "0") << "a member seated nowhere";
    EXPECT_EQ(clear("4").at("success"), "0") << "an empty slot";
}

TEST_F(StaffPlacement, NoSeatChangesOnAFloorUntilItsProjectIsCollected) {
    // Floor 2 is opened so that the test can show a seat there stays changeable while floor 1 is
    // held.
    run("INSERT INTO floors (account, floor, is_open, build_start) "
        "SELECT idx, 2, 1, -1 FROM accounts WHERE gamer_id = 'seater'");
    run("INSERT INTO staff (account, slot, staff_id, exp, floor, room, rank, stress) "
        "SELECT idx, 4, 1003, 0, 1, 3, 0, 0 FROM accounts WHERE gamer_id = 'seater'");
    run("INSERT INTO projects (account, project, sum_of_work, start_time, complete) "
        "SELECT idx, 1, 10, 1800000000, 0 FROM accounts WHERE gamer_id = 'seater'");
    auto fire = [this](const char* slot) {
        return signedCall("firestaff", login_, {{"fire_staff_order", slot}}).at("success");
    };
    // The order of the states matters: the second pass marks the project complete and leaves it
    // uncollected, which must hold the seats just as a running one does. Desk 2 is free and slot 4
    // is seated, so without the project each of the three requests would be accepted.
    for (const char* state : {"running", "finished"}) {
        if (std::string(state) == "finished") run("UPDATE projects SET complete = 1");
        EXPECT_EQ(place("3", "1", "2").at("success"), "0") << state;
        EXPECT_EQ(clear("4").at("success"), "0") << state;
        EXPECT_EQ(fire("4"), "0") << state;
    }
    EXPECT_EQ(seatOfSlot(4), "1/3");
    EXPECT_EQ(place("3", "2", "4").at("success"), "1") << "another floor is free";
    // Slot 3 now sits on floor 2, and the project row still exists when it is fired.
    EXPECT_EQ(fire("3"), "1") << "and so are its members";

    run("DELETE FROM projects");  // collected
    // The member has to leave desk 3 first, because a seated member is refused a new desk. The
    // last call then fires it while seated.
    EXPECT_EQ(clear("4").at("success"), "1");
    EXPECT_EQ(place("4", "1", "2").at("success"), "1");
    EXPECT_EQ(fire("4"), "1");
}

}  // namespace
}  // namespace server_test
