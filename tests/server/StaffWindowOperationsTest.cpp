// The staff window's requests as a changed client could send them: the server takes a hold's
// result, a price or a recruit only as its own records, tables and the player's balances allow.
#include <set>
#include <string>
#include <vector>

#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// Tests set the stored state directly in the database, send a claim through a signed request, and
// read the tables back to see whether anything moved.
class StaffWindowOperations : public ServerHarness {
protected:
    // `statement` with the login's id as ?1 and `values` from ?2 on.
    void sql(const std::string& statement, const Login& login, std::vector<int64_t> values = {}) {
        // A separate connection for each statement, closed on return, so nothing stays open when
        // the next request reaches the server.
        server::Database db(folder.file("game.db").string());
        auto st = db.prepare(statement);
        st.bind(1, login.gamerId);
        // values[0] binds to ?2 and values[1] to ?3, because ?1 is taken by the login's id.
        for (size_t i = 0; i < values.size(); ++i) st.bind(static_cast<int>(i) + 2, values[i]);
        st.run();
    }
    // The first column of the first row, or -1 when there is no row. The queries name no account,
    // so they are meaningful only in tests that make a single one.
    int64_t value(const std::string& query) {
        server::Database db(folder.file("game.db").string());
        auto st = db.prepare(query);
        return st.step() ? st.integer(0) : -1;
    }
    // A grade-2 member in slot 1 with that experience and stress.
    void member(const Login& login, int64_t exp, int64_t stress) {
        // The thousands of a staff_id are the grade, so 2003 is grade 2. Slot 1 is used because
        // the CEO has slot 0.
        sql("INSERT INTO staff (account, slot, staff_id, exp, floor, room, rank, stress) "
            "SELECT idx, 1, 2003, ?2, 0, 0, 0, ?3 FROM accounts WHERE gamer_id = ?1",
            login, {exp, stress});
    }
    // `set` is pasted into the statement as SQL text, for example "fame = 100, cube = 100"; only
    // constants belong there.
    void balances(const Login& login, const std::string& set) {
        sql("UPDATE accounts SET " + set + " WHERE gamer_id = ?1", login);
    }
    // Both values are the totals the client claims to have after the hold, not the amounts gained
    // or spent.
    Fields educate(const Login& login, const std::string& exp, const std::string& money) {
        return signedCall("save_after_education", login,
                          {{"staff_order", "1"}, {"staff_exp", exp}, {"gamer_money", money}});
    }
    // `order` picks the channel, `type` the currency and `num` the price the client says it pays.
    Fields recruit(const Login& login, const std::string& order, const std::string& type,
                   const std::string& num) {
        return signedCall("recruit_staff", login,
                          {{"list_order", order}, {"required_type", type}, {"required_num", num}});
    }
};

TEST_F(StaffWindowOperations, AVacationOnlyLowersTheStoredStress) {
    const Login login = newAccount("rester");
    member(login, 0, 60);
    // With 60 stored, these are one above it, one below zero, a number too large for 32 bits,
    // nothing, and text.
    for (const char* claim : {"61", "-1", "99999999999", "", "x"}) {
        SCOPED_TRACE(claim);
        EXPECT_EQ(signedCall("save_after_vacation", login,
                             {{"staff_order", "1"}, {"staff_stress", claim}})
                      .at("success"),
                  "0");
    }
    // Slot 2 holds no member, so even a valid stress of 0 is refused.
    EXPECT_EQ(
        signedCall("save_after_vacation", login, {{"staff_order", "2"}, {"staff_stress", "0"}})
            .at("success"),
        "0");
    EXPECT_EQ(value("SELECT stress FROM staff WHERE slot = 1"), 60);
    EXPECT_EQ(
        signedCall("save_after_vacation", login, {{"staff_order", "1"}, {"staff_stress", "12"}})
            .at("success"),
        "1");
    // An accepted claim is stored exactly as sent.
    EXPECT_EQ(value("SELECT stress FROM staff WHERE slot = 1"), 12);
}

TEST_F(StaffWindowOperations, AnEducationIsTakenOnlyAsTheFramesFromTheStoredStateGiveIt) {
    const Login login = newAccount("teacher");
    member(login, 100, 0);
    balances(login, "money = 1000");
    // 25 frames: 10 x 2 + 10 x 4 + 5 x 6 experience for 10 + 20 + 15 money.
    struct Claim {
        const char* exp;
        const char* money;
    };
    // From 100 experience and 1000 money, 25 frames give 100 + 90 = 190 and 1000 - 45 = 955. The
    // first three claims miss that pair slightly on one side, so the two values must fit the same
    // number of frames. "100" with "1000" is a hold of no frames, which is refused as well.
    for (const Claim c : {Claim{"192", "955"}, Claim{"190", "956"}, Claim{"190", "954"},
                          Claim{"5000", "0"}, Claim{"190", "-45"}, Claim{"100", "1000"},
                          Claim{"190", ""}, Claim{"99999999999999", "955"}}) {
        SCOPED_TRACE(std::string(c.exp) + " " + c.money);
        EXPECT_EQ(educate(login, c.exp, c.money).at("success"), "0");
    }
    EXPECT_EQ(value("SELECT exp FROM staff WHERE slot = 1"), 100);
    EXPECT_EQ(value("SELECT money FROM accounts"), 1000);

    EXPECT_EQ(educate(login, "190", "955").at("success"), "1");
    EXPECT_EQ(value("SELECT exp FROM staff WHERE slot = 1"), 190);
    EXPECT_EQ(value("SELECT money FROM accounts"), 955);
    // The same claim again is no hold from the new state.
    EXPECT_EQ(educate(login, "190", "955").at("success"), "0");
    // From 190 and 955 the repeated claim would be a hold of no frames, so a request sent twice is
    // charged once.
    EXPECT_EQ(value("SELECT money FROM accounts"), 955);
}

TEST_F(StaffWindowOperations, AnEducationStopsAtTheGradesTopLevel) {
    const Login login = newAccount("capped");
    member(login, 11400, 0);  // level 20, the top of grade 2
    balances(login, "money = 1000");
    // One frame from this state would give 2 experience for 1 money, which is exactly this claim.
    // Below the top level it would fit, so the refusal comes from the cap.
    EXPECT_EQ(educate(login, "11402", "999").at("success"), "0");
    EXPECT_EQ(value("SELECT exp FROM staff WHERE slot = 1"), 11400);
}

TEST_F(StaffWindowOperations, TheAllStaffVacationCostsTwiceTheStoredSalaries) {
    const Login login = newAccount("everyone");
    member(login, 5400, 80);  // level 10 beside the level-1 CEO: 2 x (50 + 5)
    balances(login, "money = 109");
    // The 109 money would cover the claimed 10, so "0" is for the wrong price. The next call names
    // the right price of 110 and gets "2" because the balance is one short.
    EXPECT_EQ(signedCall("all_staff_vacation", login, {{"required_money", "10"}}).at("success"),
              "0");
    EXPECT_EQ(signedCall("all_staff_vacation", login, {{"required_money", "110"}}).at("success"),
              "2");
    EXPECT_EQ(value("SELECT stress FROM staff WHERE slot = 1"), 80);
    // Exactly the price, which is enough and leaves 0.
    balances(login, "money = 110");
    const Fields done = signedCall("all_staff_vacation", login, {{"required_money", "110"}});
    ASSERT_EQ(done.at("success"), "1");
    EXPECT_EQ(done.at("gamerMoney"), "0");
    // MAX covers the CEO's row too, so no member is left with stress.
    EXPECT_EQ(value("SELECT MAX(stress) FROM staff"), 0);
    EXPECT_EQ(value("SELECT money FROM accounts"), 0);
}

TEST_F(StaffWindowOperations, SlotsComeFourAtATimeForFourCubes) {
    const Login login = newAccount("boxer");
    // Seven cubes pay for one purchase and leave 3, which is too few for the second.
    balances(login, "cube = 7");
    // "40" answers "0" and not "2" although the player has only 7 cubes, so the claimed number is
    // judged before the balance.
    for (const char* forged : {"0", "1", "-4", "40"})
        EXPECT_EQ(signedCall("buy_staff_box", login, {{"required_cube_num", forged}}).at("success"),
                  "0");
    const Fields done = signedCall("buy_staff_box", login, {{"required_cube_num", "4"}});
    ASSERT_EQ(done.at("success"), "1");
    EXPECT_EQ(done.at("gamerCube"), "3");
    EXPECT_EQ(done.at("add_staff_box"), "4");
    EXPECT_EQ(signedCall("buy_staff_box", login, {{"required_cube_num", "4"}}).at("success"), "2");
    // Still 4 after the refused second purchase.
    EXPECT_EQ(value("SELECT add_staff_box FROM accounts"), 4);
    EXPECT_EQ(signedCall("load", login).at("add_staff_box"), "4");
}

TEST_F(StaffWindowOperations, ARecruitIsChargedAtTheChannelsOwnPrice) {
    const Login login = newAccount("scout");
    balances(login, "fame = 100, cube = 100, ticket = 1");
    struct Forged {
        const char* order;
        const char* type;
        const char* num;
    };
    // The balances cover the channels' real prices, so these fail on the claim itself: a wrong
    // price, the wrong currency for channel 0, a price of zero, channels 7 and -1 that do not
    // exist, and a negative price that would add tickets if it were subtracted.
    for (const Forged f :
         {Forged{"0", "fame", "1"}, Forged{"0", "cube", "30"}, Forged{"1", "cube", "0"},
          Forged{"7", "cube", "25"}, Forged{"-1", "fame", "30"}, Forged{"6", "ticket", "-5"}}) {
        SCOPED_TRACE(std::string(f.order) + f.type + f.num);
        EXPECT_EQ(recruit(login, f.order, f.type, f.num).at("success"), "5");
    }
    // Only the CEO, so no forged request hired anyone.
    EXPECT_EQ(value("SELECT COUNT(*) FROM staff"), 1);

    const Fields done = recruit(login, "0", "fame", "30");
    ASSERT_EQ(done.at("success"), "1");
    EXPECT_EQ(done.at("gamerFame"), "70");
    EXPECT_EQ(done.at("gamerCube"), "100");
    // The new member lands in slot 1, next to the CEO in slot 0.
    EXPECT_EQ(done.at("hireStaffOrder"), "1");
    const int64_t id = std::stoll(done.at("hireStaffId"));
    EXPECT_GE(id / 1000, 2);
    EXPECT_EQ(value("SELECT staff_id FROM staff WHERE slot = 1"), id);
    // The collection book is answered per grade: a hire with id 2003 would be looked up in
    // collectBook2.
    EXPECT_NE(done.at("collectBook" + std::to_string(id / 1000)), "");

    EXPECT_EQ(recruit(login, "6", "ticket", "1").at("success"), "1");
    // The call before spent the only ticket. Shortages have their own codes: "4" for tickets, "2"
    // for fame and "3" for cubes, the last two tried below with balances one short of the price.
    EXPECT_EQ(recruit(login, "6", "ticket", "1").at("success"), "4");
    balances(login, "fame = 29");
    EXPECT_EQ(recruit(login, "0", "fame", "30").at("success"), "2");
    balances(login, "cube = 24");
    EXPECT_EQ(recruit(login, "2", "cube", "25").at("success"), "3");
    EXPECT_EQ(value("SELECT fame FROM accounts"), 29);
    // The CEO and the two paid recruits; the refused ones added no row.
    EXPECT_EQ(value("SELECT COUNT(*) FROM staff"), 3);
}

TEST_F(StaffWindowOperations, AJobChannelBringsOnlyItsJobAndGrades) {
    const Login login = newAccount("designer");
    balances(login, "cube = 10000");
    // Five open floors and no more room than twenty draws need.
    for (int64_t floor = 2; floor <= 5; ++floor)
        sql("INSERT INTO floors (account, floor, is_open, build_start) "
            "SELECT idx, ?2, 1, -1 FROM accounts WHERE gamer_id = ?1",
            login, {floor});
    std::set<int64_t> grades;
    // The draw is random, so one hire would prove little; twenty make a wrong grade or job likely
    // to show.
    for (int i = 0; i < 20; ++i) {
        const Fields done = recruit(login, "2", "cube", "25");
        ASSERT_EQ(done.at("success"), "1");
        const int64_t id = std::stoll(done.at("hireStaffId"));
        grades.insert(id / 1000);
        // An id splits into grade and number: 3045 would be grade 3, number 45. This channel must
        // give grade 3 or higher and a number up to 89.
        EXPECT_GE(id / 1000, 3);
        EXPECT_LE(id % 1000, 89);
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM staff"), 21);
    // Twenty hires at 25 cubes take 500, which leaves 9500.
    EXPECT_EQ(value("SELECT cube FROM accounts"), 10000 - 20 * 25);
}

TEST_F(StaffWindowOperations, ARecruitIntoAFullCompanyIsRefused) {
    const Login login = newAccount("crowded");
    // Far more fame than the price of 30, so the refusal below can only be for lack of room.
    balances(login, "fame = 1000");
    for (int64_t slot = 1; slot < 24; ++slot)
        sql("INSERT INTO staff (account, slot, staff_id, exp, floor, room, rank, stress) "
            "SELECT idx, ?2, 1003, 0, 0, 0, 0, 0 FROM accounts WHERE gamer_id = ?1",
            login, {slot});
    // The loop filled slots 1 to 23 beside the CEO in slot 0, which makes all 24. The request is
    // otherwise valid, and the fame read next shows that a refused hire costs nothing.
    EXPECT_EQ(recruit(login, "0", "fame", "30").at("success"), "0");
    EXPECT_EQ(value("SELECT fame FROM accounts"), 1000);
}

}  // namespace
}  // namespace server_test
