// Money for taps on the tower: the desk bonuses reported in one sum and the reward of a tap on
// a spy or a reporter. The server checks each amount against the player's level and bounds what
// one period pays; a refused claim changes nothing.
#include "game/app/tables/PlayerLevels.hpp"
#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

class VisitorReward : public ServerHarness {
protected:
    void setLevel(const Login& login, int32_t level) {
        server::Database db(folder.file("game.db").string());
        db.prepare("UPDATE accounts SET exp = ?1 WHERE gamer_id = ?2")
            .bind(1, game::PlayerLevels::startOf(level))
            .bind(2, login.gamerId)
            .run();
    }
    int64_t money(const Login& login) { return std::stoll(signedCall("load", login).at("money")); }
    Fields bonus(const Login& login, const std::string& coins) {
        return signedCall("bonus_coin", login, {{"coin_num", coins}});
    }
    Fields tapReward(const Login& login, const std::string& reward) {
        return signedCall("get_reward_by_attack_spy", login, {{"reward_money", reward}});
    }
};

TEST_F(VisitorReward, DeskBonusesArePaidUpToWhatAPeriodCanEarn) {
    const Login login = newAccount("mender");
    setLevel(login, 5);
    const int64_t start = money(login);
    // One floor: 120 incidents a minute and 8 marks at most, each worth two levels.
    const int64_t cap = (120 + 8) * 2 * 5;

    const Fields paid = bonus(login, "17");
    ASSERT_EQ(paid.at("success"), "1");
    EXPECT_EQ(std::stoll(paid.at("gamerMoney")), start + 17);
    EXPECT_EQ(bonus(login, std::to_string(cap - 17)).at("success"), "1");
    // The minute is spent.
    EXPECT_EQ(bonus(login, "1").at("success"), "0");
    EXPECT_EQ(money(login), start + cap);

    clock.advance(60);
    EXPECT_EQ(bonus(login, "5").at("success"), "1");
    EXPECT_EQ(money(login), start + cap + 5);

    for (const std::string& coins : {std::string("0"), std::string("-10"), std::string(),
                                     std::string("many"), std::to_string(cap + 1)})
        EXPECT_EQ(bonus(login, coins).at("success"), "0") << coins;
    EXPECT_EQ(money(login), start + cap + 5);
}

TEST_F(VisitorReward, AClaimNearTheLargestNumberCannotWrapTheCap) {
    const Login login = newAccount("wrapper");
    const int64_t start = money(login);
    ASSERT_EQ(bonus(login, "10").at("success"), "1");
    for (const char* coins : {"9223372036854775807", "9223372036854775798", "-9223372036854775808",
                              "9223372036854775808"})
        EXPECT_EQ(bonus(login, coins).at("success"), "0") << coins;
    EXPECT_EQ(money(login), start + 10);
}

TEST_F(VisitorReward, ATapPaysWithinTheLevelsRangeAndAPeriodTakesFortyTaps) {
    const Login login = newAccount("slapper");
    setLevel(login, 20);
    const int64_t start = money(login);
    // Level 20: 30 to 69.
    for (const char* reward : {"29", "70", "0", "", "x"})
        EXPECT_EQ(tapReward(login, reward).at("success"), "0") << reward;
    EXPECT_EQ(money(login), start);

    int64_t paid = 0;
    for (int tap = 0; tap < 40; ++tap) {
        const int64_t reward = tap % 2 ? 30 : 69;
        const Fields answer = tapReward(login, std::to_string(reward));
        ASSERT_EQ(answer.at("success"), "1") << tap;
        paid += reward;
        EXPECT_EQ(std::stoll(answer.at("gamerMoney")), start + paid);
    }
    EXPECT_EQ(tapReward(login, "50").at("success"), "0");
    clock.advance(180);
    EXPECT_EQ(tapReward(login, "50").at("success"), "1");
    EXPECT_EQ(money(login), start + paid + 50);
}

TEST_F(VisitorReward, LevelOneEarnsOneToThree) {
    const Login login = newAccount("novice");
    for (const auto& [reward, success] : {std::pair{"0", "0"}, {"1", "1"}, {"3", "1"}, {"4", "0"}})
        EXPECT_EQ(tapReward(login, reward).at("success"), success) << reward;
}

}  // namespace
}  // namespace server_test
