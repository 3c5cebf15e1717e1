// Hiring from the lobby: the server picks the slot, takes only the grade's price for an
// applicant its table knows, and keeps the staff list within its usable slots.
#include <string>

#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// Sends signed lobby requests to the harness server and checks both the direct answer and what a
// later load reports, so a refusal that still changed the account would show. Money, cubes, filled
// slots and lobby levels are written with SQL into game.db while the server runs, and the next
// request must act on them. In a hire's answer "1" means hired, "0" no usable slot left, "2" too
// little money and "3" a claim the server does not accept. Slots count from 0 with the founder in
// slot 0, while the load numbers its staff fields from 1.
class HireApplicant : public ServerHarness {
protected:
    // Binds the gamer id to ?1 and the value to ?2 whatever the statement, so each statement
    // passed in has to use both numbers in that sense. The database object is local and gone
    // before the next request goes out.
    void sql(const std::string& statement, const Login& login, int64_t value = 0) {
        server::Database db(folder.file("game.db").string());
        db.prepare(statement).bind(1, login.gamerId).bind(2, value).run();
    }
    void setMoney(const Login& login, int64_t money) {
        sql("UPDATE accounts SET money = ?2 WHERE gamer_id = ?1", login, money);
    }
    // Fills a slot with a grade-1 member as an earlier hire would have.
    void fillSlot(const Login& login, int64_t slot) {
        // Staff rows belong to the account's idx, which the SELECT looks up from the gamer id. An
        // id that matches no account would insert nothing and raise no error here.
        sql("INSERT INTO staff (account, slot, staff_id, exp, floor, room, rank, stress) "
            "SELECT idx, ?2, 1003, 0, 0, 0, 0, 0 FROM accounts WHERE gamer_id = ?1",
            login, slot);
    }
    // The cost stays text so that the tests can also send an empty or non-numeric price.
    Fields hire(const Login& login, const std::string& id, const std::string& cost) {
        return signedCall("hire_applicant", login, {{"applicantId", id}, {"cost_money", cost}});
    }
};

TEST_F(HireApplicant, TakesTheLowestFreeSlotForTheGradesPrice) {
    const Login login = newAccount("hirer");
    const int64_t money = std::stoll(signedCall("load", login).at("money"));

    const Fields first = hire(login, "1002", "200");
    ASSERT_EQ(first.at("success"), "1");
    // Slot 1 is the first behind the founder's slot 0; the load shows the same member as staffId2.
    EXPECT_EQ(first.at("hireApplicantOrder"), "1");
    EXPECT_EQ(first.at("hireStaffId"), "1002");
    EXPECT_EQ(std::stoll(first.at("gamerMoney")), money - 200);
    // Item k of a grade's book stands for the id ending in k + 1: here 1001, the founder, and 1002
    // are marked. For 2005 below it is the fifth item of collectBook2.
    EXPECT_EQ(first.at("collectBook1").substr(0, 4), "1,1,");

    fillSlot(login, 3);  // slot 2 stays free between two members
    const Fields second = hire(login, "2005", "800");
    ASSERT_EQ(second.at("success"), "1");
    EXPECT_EQ(second.at("hireApplicantOrder"), "2");
    EXPECT_EQ(second.at("collectBook2").substr(0, 10), "0,0,0,0,1,");

    const Fields state = signedCall("load", login);
    // 200 for the first hire and 800 for the second; the member put in slot 3 by SQL cost nothing.
    EXPECT_EQ(std::stoll(state.at("money")), money - 1000);
    EXPECT_EQ(state.at("staffId2"), "1002");
    EXPECT_EQ(state.at("staffId3"), "2005");
    for (const char* field :
         {"staffExp2", "staffFloor2", "staffRoom2", "staffRank2", "staffStress2"})
        EXPECT_EQ(state.at(field), "0") << field;
}

TEST_F(HireApplicant, ClaimsTheTableDoesNotBackChangeNothing) {
    const Login login = newAccount("claimer");
    const Fields before = signedCall("load", login);
    struct Claim {
        const char* id;
        const char* cost;
    };
    // The price has to match exactly: 199 is one short, and 800, the price that hires 2005 above,
    // is refused for 1002 although it is more than enough.
    for (const Claim c : {Claim{"1002", "199"}, Claim{"1002", "800"}, Claim{"1002", ""},
                          Claim{"1002", "cheap"}, Claim{"1001", "200"},  // the CEO's own row
                          Claim{"1999", "200"},                          // no such staff
                          Claim{"5002", "0"}, Claim{"", "200"}, Claim{"-1002", "200"}}) {
        EXPECT_EQ(hire(login, c.id, c.cost).at("success"), "3") << c.id << " for " << c.cost;
    }
    const Fields after = signedCall("load", login);
    EXPECT_EQ(after.at("money"), before.at("money"));
    // The first hire would have gone to slot 1, so an empty staffId2 shows that none of the nine
    // claims left a member behind.
    EXPECT_EQ(after.at("staffId2"), "");
    EXPECT_EQ(after.at("collectBook1"), before.at("collectBook1"));
}

TEST_F(HireApplicant, TheLobbyTakesOnlyTheApplicantsItsLevelBrings) {
    struct Case {
        int64_t lobbyLevel;
        const char* id;
        const char* cost;
        const char* success;
    };
    // Below the top level grades 1 and 2 wait; at the top 3 as well and the special applicant's
    // 4. The trade shop's own members never come to the lobby, at any price.
    for (const Case c : {Case{0, "3002", "5000", "3"}, Case{0, "4002", "100000", "3"},
                         Case{1, "3002", "5000", "3"}, Case{0, "2002", "800", "1"},
                         Case{2, "3002", "5000", "1"}, Case{2, "4002", "100000", "1"},
                         Case{2, "3098", "5000", "3"}, Case{2, "4094", "100000", "3"},
                         Case{2, "4095", "100000", "3"}, Case{0, "3098", "800", "3"},
                         Case{2, "4099", "100000", "3"}, Case{2, "5002", "100000", "3"}}) {
        const std::string name = std::to_string(c.lobbyLevel) + " " + c.id;
        // Each case gets an account of its own, named from level and id, so an earlier hire or
        // lobby level cannot affect the next result. Two cases with the same level and id would
        // clash.
        const Login login = newAccount("lobby" + std::to_string(c.lobbyLevel) + c.id);
        // Ten times the dearest price in the list, so no refusal can come from a lack of money.
        setMoney(login, 1'000'000);
        // The lobby is floor 0, and level 0 is simply an account without an upgrade row for it.
        // The row written here is a finished upgrade: no start time, complete set to 1.
        if (c.lobbyLevel > 0)
            sql("INSERT INTO floor_upgrades (account, floor, level, start_time, complete) "
                "SELECT idx, 0, ?2, -1, 1 FROM accounts WHERE gamer_id = ?1",
                login, c.lobbyLevel);
        EXPECT_EQ(hire(login, c.id, c.cost).at("success"), c.success) << name;
        const Fields state = signedCall("load", login);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(state.at("staffId2"), std::string(c.success) == "1" ? c.id : "") << name;
    }
}

TEST_F(HireApplicant, AFullListOrTooLittleMoneyRefuses) {
    const Login login = newAccount("grower");
    // One less than the price of 200, so the correct claim fails on the balance alone and answers
    // "2", not "3".
    setMoney(login, 199);
    EXPECT_EQ(hire(login, "1002", "200").at("success"), "2");

    setMoney(login, 1'000'000);
    // One open floor: 4 desks and the edition's 20 more.
    for (int64_t slot = 1; slot < 24; ++slot) fillSlot(login, slot);
    // The founder in slot 0 and the members in slots 1 to 23 take up all 24 places. The money is
    // plentiful by now, so "0" can only mean the full list.
    EXPECT_EQ(hire(login, "1002", "200").at("success"), "0");
    EXPECT_EQ(signedCall("load", login).at("money"), "1000000");

    // Staff boxes raise the number of usable slots, so the request just refused now succeeds and
    // lands in slot 24, the first one past the old limit.
    sql("UPDATE accounts SET add_staff_box = ?2 WHERE gamer_id = ?1", login, 4);
    const Fields boxed = hire(login, "1002", "200");
    ASSERT_EQ(boxed.at("success"), "1");
    EXPECT_EQ(boxed.at("hireApplicantOrder"), "24");
}

TEST_F(HireApplicant, SpecialApplicantRenewsForThreeCubes) {
    const Login login = newAccount("renewer");
    // The first renewal is paid from the cubes a new account starts with, so that balance has to
    // be at least 3.
    const int64_t cube = std::stoll(signedCall("load", login).at("cube"));
    auto renew = [&](const std::string& cubes) {
        return signedCall("use_cube_for_special_applicant", login, {{"cube_num", cubes}});
    };
    const Fields paid = renew("3");
    ASSERT_EQ(paid.at("success"), "1");
    EXPECT_EQ(std::stoll(paid.at("gamerCube")), cube - 3);
    // Any number but 3 is refused, whatever the balance. Taking "-3" at its word would add cubes
    // instead of spending them.
    for (const char* claim : {"0", "1", "-3", "", "three"})
        EXPECT_EQ(renew(claim).at("success"), "3") << claim;

    sql("UPDATE accounts SET cube = ?2 WHERE gamer_id = ?1", login, 2);
    EXPECT_EQ(renew("3").at("success"), "2");
    EXPECT_EQ(signedCall("load", login).at("cube"), "2");
}

TEST_F(HireApplicant, ASupersededSessionHiresNobody) {
    const Login login = newAccount("twice");
    signIn(login.gamerId, login.password);  // a new session key elsewhere
    EXPECT_EQ(hire(login, "1002", "200").at("randomKey"), "4444");
    EXPECT_EQ(
        signedCall("use_cube_for_special_applicant", login, {{"cube_num", "3"}}).at("randomKey"),
        "4444");
    // The login still holds the superseded key, so even the load that checks the staff list needs
    // a fresh one from another sign-in.
    Login current = login;
    current.randomKey = signIn(login.gamerId, login.password).at("randomKey");
    EXPECT_EQ(signedCall("load", current).at("staffId2"), "");
}

}  // namespace
}  // namespace server_test
