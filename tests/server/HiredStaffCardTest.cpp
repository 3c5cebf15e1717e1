// Promoting and firing a hired member from his card: the server checks the slot, the price and
// the rank his grade and level allow, and keeps the balances.
#include <string>

#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// Plays the two actions on a hired member's card, promote_staff and firestaff, against a member
// written straight into the staff table. Experience, rank and balances are set by SQL first, then
// the request is sent, and a load confirms what was really stored. A promotion costs 100 money and
// brings 20 fame; firing costs fame by edition and leaves the money alone. Requests name the
// member by slot, counted from 0 with the founder there, so the member in slot 1 reads back in the
// load's fields ending in 2.
class HiredStaffCard : public ServerHarness {
protected:
    void sql(const std::string& statement, const Login& login, int64_t a = 0, int64_t b = 0) {
        server::Database db(folder.file("game.db").string());
        db.prepare(statement).bind(1, login.gamerId).bind(2, a).bind(3, b).run();
    }
    // A grade-1 member in slot 1 with that experience and rank.
    void member(const Login& login, int64_t exp, int64_t rank = 0) {
        sql("INSERT INTO staff (account, slot, staff_id, exp, floor, room, rank, stress) "
            "SELECT idx, 1, 1003, ?2, 1, 2, ?3, 0 FROM accounts WHERE gamer_id = ?1",
            login, exp, rank);
    }
    void setBalances(const Login& login, int64_t money, int64_t fame) {
        sql("UPDATE accounts SET money = ?2, fame = ?3 WHERE gamer_id = ?1", login, money, fame);
    }
    // The default is the one price the server accepts, so a test that leaves it out is refused for
    // some other reason.
    Fields promote(const Login& login, const std::string& slot, const std::string& price = "100") {
        return signedCall("promote_staff", login,
                          {{"promote_staff_order", slot}, {"require_money", price}});
    }
    Fields fire(const Login& login, const std::string& slot) {
        return signedCall("firestaff", login, {{"fire_staff_order", slot}});
    }
};

TEST_F(HiredStaffCard, PromotionRaisesOneRankForTheFixedPriceWhileTheLevelAllows) {
    const Login login = newAccount("promoter");
    member(login, 5400);  // level 10
    setBalances(login, 1000, 5);

    const Fields done = promote(login, "1");
    ASSERT_EQ(done.at("success"), "1");
    EXPECT_EQ(done.at("promoteStaffRank"), "1");
    EXPECT_EQ(done.at("gamerMoney"), "900");
    EXPECT_EQ(done.at("gamerFame"), "25");
    // A grade-1 member goes no higher than rank 1.
    EXPECT_EQ(promote(login, "1").at("success"), "0");

    const Fields state = signedCall("load", login);
    EXPECT_EQ(state.at("staffRank2"), "1");
    EXPECT_EQ(state.at("money"), "900");
    EXPECT_EQ(state.at("fame"), "25");
}

TEST_F(HiredStaffCard, PromotionsTheRulesDoNotAllowChangeNothing) {
    const Login login = newAccount("refused");
    member(login, 5400);
    setBalances(login, 1000, 5);
    struct Claim {
        const char* slot;
        const char* price;
    };
    // A refused claim leaves the member at rank 0 and level 10, so each following claim still
    // meets someone who could be promoted and fails on its own slot or price.
    for (const Claim c :
         {Claim{"1", "99"}, Claim{"1", "200"}, Claim{"1", ""}, Claim{"0", "100"},  // the CEO
          Claim{"2", "100"},                                                       // an empty slot
          Claim{"", "100"}, Claim{"one", "100"}})
        EXPECT_EQ(promote(login, c.slot, c.price).at("success"), "0") << c.slot << " " << c.price;

    // With the right price but 99 money the answer is "2", apart from the "0" given for a wrong
    // slot or price.
    setBalances(login, 99, 5);
    EXPECT_EQ(promote(login, "1").at("success"), "2");
    const Fields state = signedCall("load", login);
    EXPECT_EQ(state.at("staffRank2"), "0");
    EXPECT_EQ(state.at("money"), "99");
    EXPECT_EQ(state.at("fame"), "5");
}

TEST_F(HiredStaffCard, LevelNineIsTooEarlyForAPromotion) {
    const Login login = newAccount("junior");
    // One point below the 5400 that allows a promotion in the tests above, which pins the limit
    // from both sides.
    member(login, 5399);  // level 9
    EXPECT_EQ(promote(login, "1").at("success"), "0");
}

TEST_F(HiredStaffCard, FiringEmptiesTheSlotForTheEditionsFame) {
    struct Case {
        const char* location;
        int64_t fame;
        const char* after;
    };
    // Numbers the accounts, since two cases share the location "ja" and each needs its own gamer
    // id.
    int n = 0;
    // "ko" takes 2 fame, 7 to 5, and "ja" takes 10, 25 to 15. With 7 fame "ja" stops at 0 instead
    // of going to -3, and the member is still fired.
    for (const Case c : {Case{"ko", 7, "5"}, Case{"ja", 7, "0"}, Case{"ja", 25, "15"}}) {
        const Login login = newAccount("firer" + std::to_string(++n), c.location);
        member(login, 0);
        setBalances(login, 1000, c.fame);
        const Fields done = fire(login, "1");
        ASSERT_EQ(done.at("success"), "1") << c.location;
        EXPECT_EQ(done.at("gamerFame"), c.after) << c.location;
        const Fields state = signedCall("load", login);
        EXPECT_EQ(state.at("staffId2"), "") << c.location;
        EXPECT_EQ(state.at("money"), "1000") << c.location;
    }
}

TEST_F(HiredStaffCard, TheCeoAndEmptySlotsAreNotFired) {
    const Login login = newAccount("keeper");
    setBalances(login, 1000, 7);
    // No member was added for this account, so "1" is an empty slot here, while "0" is the
    // founder.
    for (const char* slot : {"0", "1", "", "-1", "x"})
        EXPECT_EQ(fire(login, slot).at("success"), "0") << slot;
    const Fields state = signedCall("load", login);
    EXPECT_EQ(state.at("staffId1"), "1001");
    EXPECT_EQ(state.at("fame"), "7");
}

}  // namespace
}  // namespace server_test
