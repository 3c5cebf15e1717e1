// The level-up reward: paid for a level the experience has reached, once, and never otherwise.
#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// Claims the level-up reward for accounts whose experience is set directly in the database. A
// claim carries only the money and cube amounts, no level, so the server has to find the level
// from the money: 3500 belongs to level 8 and 4000 to level 9. It pays when that level is reached
// and not yet paid, and otherwise answers "0" and leaves the balances alone.
class LevelUpReward : public ServerHarness {
protected:
    void setExp(const Login& login, int64_t exp) {
        server::Database db(folder.file("game.db").string());
        db.prepare("UPDATE accounts SET exp = ?1 WHERE gamer_id = ?2")
            .bind(1, exp)
            .bind(2, login.gamerId)
            .run();
    }
    Fields claim(const Login& login, const std::string& money, const std::string& cube = "1") {
        return signedCall("level_up_reward", login,
                          {{"reward_money", money}, {"reward_cube", cube}});
    }
};

TEST_F(LevelUpReward, PaysTheReachedLevelOnceAndAnswersTheBalances) {
    const Login login = newAccount("climber");
    const Fields before = signedCall("load", login);
    const int64_t money = std::stoll(before.at("money"));
    const int64_t cube = std::stoll(before.at("cube"));
    setExp(login, 28600);  // level 8

    const Fields paid = claim(login, "3500");
    ASSERT_EQ(paid.at("success"), "1");
    EXPECT_EQ(std::stoll(paid.at("gamerMoney")), money + 3500);
    EXPECT_EQ(std::stoll(paid.at("gamerCube")), cube + 1);

    // The experience still stands at level 8, so this refusal comes from the reward having been
    // paid. The load below confirms that the money and the cube were added once.
    EXPECT_EQ(claim(login, "3500").at("success"), "0");
    const Fields after = signedCall("load", login);
    EXPECT_EQ(std::stoll(after.at("money")), money + 3500);
    EXPECT_EQ(std::stoll(after.at("cube")), cube + 1);
}

TEST_F(LevelUpReward, ClaimsThatNoReachedLevelPaysChangeNothing) {
    const Login login = newAccount("claimer");
    setExp(login, 28600);  // level 8
    const Fields before = signedCall("load", login);
    struct Claim {
        const char* money;
        const char* cube;
    };
    // Level 8 is reached but still unclaimed here, so "3500" with two cubes or none given fails
    // because of the cube field, not because the reward was already taken.
    for (const Claim c :
         {Claim{"4000", "1"},  // level 9, not reached
          Claim{"3500", "2"},  // one cube only
          Claim{"3499", "1"},  // no level pays this
          Claim{"0", "1"},     // level 1 is no rise
          Claim{"-500", "1"}, Claim{"", "1"}, Claim{"lots", "1"}, Claim{"3500", ""}}) {
        EXPECT_EQ(claim(login, c.money, c.cube).at("success"), "0") << c.money << " " << c.cube;
    }
    const Fields after = signedCall("load", login);
    EXPECT_EQ(after.at("money"), before.at("money"));
    EXPECT_EQ(after.at("cube"), before.at("cube"));
}

TEST_F(LevelUpReward, TopLevelPaysItsRewardAndASupersededKeyNothing) {
    const Login login = newAccount("veteran");
    setExp(login, 5'000'000);
    // Keeps the key of the first sign-in, which the next line makes obsolete.
    Login stale = login;
    signIn(login.gamerId, login.password);  // a new session key elsewhere
    EXPECT_EQ(claim(stale, "29500").at("randomKey"), "4444");

    // The sign-in above discarded its answer, so another one is needed for a valid key. That the
    // claim then pays also shows that the stale one did not use up the reward.
    const Fields fresh = signIn(login.gamerId, login.password);
    Login current = login;
    current.randomKey = fresh.at("randomKey");
    EXPECT_EQ(claim(current, "29500").at("success"), "1");
}

}  // namespace
}  // namespace server_test
