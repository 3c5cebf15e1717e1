// Rewarded videos pay what a roll can give, once per video; the rename popup's name check.
#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

class GiftBoxReward : public ServerHarness {
protected:
    void setExp(const Login& login, int64_t exp) {
        server::Database db(folder.file("game.db").string());
        db.prepare("UPDATE accounts SET exp = ?1 WHERE gamer_id = ?2")
            .bind(1, exp)
            .bind(2, login.gamerId)
            .run();
    }
    Fields claim(const Login& login, const std::string& type, const std::string& amount) {
        return signedCall("get_reward_by_gift_box", login,
                          {{"reward_type", type}, {"reward_amount", amount}});
    }
    // The next video can have ended by now.
    void nextVideo() { clock.advance(30); }
};

TEST_F(GiftBoxReward, EachKindPaysItsRollIntoItsBalance) {
    const Login login = newAccount("watcher");
    setExp(login, 28600);  // level 8
    const Fields before = signedCall("load", login);
    struct Case {
        const char* type;
        const char* amount;
        const char* loadField;
        const char* answerField;
    };
    for (const Case c :
         {Case{"money", "392", "money", "gamerMoney"},  // 49 x 8
          Case{"fame", "5", "fame", "gamerFame"}, Case{"ticket", "1", "gamerTicket", "gamerTicket"},
          Case{"cube", "3", "cube", "gamerCube"}}) {
        nextVideo();
        const Fields paid = claim(login, c.type, c.amount);
        ASSERT_EQ(paid.at("success"), "1") << c.type;
        EXPECT_EQ(std::stoll(paid.at(c.answerField)),
                  std::stoll(before.at(c.loadField)) + std::stoll(c.amount))
            << c.type;
        EXPECT_EQ(signedCall("load", login).at(c.loadField), paid.at(c.answerField)) << c.type;
    }
}

TEST_F(GiftBoxReward, AVideoPaysOnceAndClaimsNoRollGivesPayNothing) {
    const Login login = newAccount("claimer");
    setExp(login, 28600);  // level 8
    nextVideo();
    ASSERT_EQ(claim(login, "fame", "19").at("success"), "1");
    // The same video claimed again.
    EXPECT_EQ(claim(login, "fame", "19").at("success"), "0");
    clock.advance(4);
    EXPECT_EQ(claim(login, "cube", "1").at("success"), "0");

    const Fields before = signedCall("load", login);
    struct Claim {
        const char* type;
        const char* amount;
    };
    for (const Claim c :
         {Claim{"money", "72"},   // 9 x 8: below the roll
          Claim{"money", "400"},  // 50 x 8: above it
          Claim{"money", "100"},  // not a multiple of the level
          Claim{"fame", "20"}, Claim{"fame", "4"}, Claim{"ticket", "2"}, Claim{"cube", "4"},
          Claim{"cube", "0"}, Claim{"cube", "-1"}, Claim{"chips", "1"}, Claim{"", "1"},
          Claim{"money", ""}, Claim{"money", "lots"}}) {
        nextVideo();
        EXPECT_EQ(claim(login, c.type, c.amount).at("success"), "0") << c.type << " " << c.amount;
    }
    const Fields after = signedCall("load", login);
    for (const char* balance : {"money", "fame", "gamerTicket", "cube"})
        EXPECT_EQ(after.at(balance), before.at(balance)) << balance;
}

TEST_F(GiftBoxReward, ASupersededSessionIsToldSo) {
    const Login login = newAccount("elsewhere");
    signIn(login.gamerId, login.password);
    nextVideo();
    EXPECT_EQ(claim(login, "cube", "1").at("randomKey"), "4444");
}

TEST_F(GiftBoxReward, CompanyNameCheck) {
    const Login login = newAccount("renamer");
    signUp("other1", "secret1", "TakenCo", "Kim");
    struct Case {
        const char* name;
        const char* success;
    };
    for (const Case c : {Case{"FreshCo", "1"}, Case{"TakenCo", "5"}, Case{"", "2"},
                         Case{"bad/name", "2"}, Case{"ANameFarTooLongForIt", "2"}}) {
        EXPECT_EQ(signedCall("company_name_check", login, {{"company_name", c.name}}).at("success"),
                  c.success)
            << c.name;
    }
    // The other edition's names are its own.
    const Login ja = newAccount("renamerja", "ja");
    EXPECT_EQ(signedCall("company_name_check", ja, {{"company_name", "TakenCo"}}).at("success"),
              "1");
}

}  // namespace
}  // namespace server_test
