// Promotion codes the server holds pay their cubes once to each company.
#include "tests/server/CubeRewardHarness.hpp"

namespace server_test {
namespace {

// The redemption answers used here are 1 for paid, 2 for already redeemed, 3 for an unknown code
// and 4 for an empty one.
class PromotionCode : public CubeRewardHarness {
protected:
    Fields redeem(const Login& login, const std::string& code) {
        return signedCall("verify_eb_code", login, {{"code", code}});
    }
};

TEST_F(PromotionCode, EachCompanyRedeemsAHeldCodeOnce) {
    server->game().addPromotionCode("EARLY2027");
    const Login first = newAccount("early");
    const Login second = newAccount("later");
    const int64_t before = cubes(first);

    struct Try {
        const char* code;
        const char* success;
    };
    // A code must match in upper and lower case too, so early2027 is as unknown as NOPE.
    for (const Try t : {Try{"", "4"}, Try{"NOPE", "3"}, Try{"early2027", "3"}})
        EXPECT_EQ(redeem(first, t.code).at("success"), t.success) << t.code;
    const Fields paid = redeem(first, "EARLY2027");
    ASSERT_EQ(paid.at("success"), "1");
    EXPECT_EQ(std::stoll(paid.at("gamerCube")), before + 50);
    EXPECT_EQ(paid.at("gamerMoney"), signedCall("load", first).at("money"));

    // Both the held code and the record of its use must outlast the restart: the first company is
    // still refused, and the second can still redeem.
    restart();
    EXPECT_EQ(redeem(first, "EARLY2027").at("success"), "2");
    EXPECT_EQ(cubes(first), before + 50);
    EXPECT_EQ(redeem(second, "EARLY2027").at("success"), "1");
}

// The balance is checked as well as the answers, since a double payment could hide behind a single
// success.
TEST_F(PromotionCode, RedemptionsSentTogetherPayOnce) {
    server->game().addPromotionCode("RACE");
    const Login login = newAccount("racer");
    const int64_t before = cubes(login);
    EXPECT_EQ(raced("verify_eb_code", login, {{"code", "RACE"}}), 1);
    EXPECT_EQ(cubes(login), before + 50);
}

}  // namespace
}  // namespace server_test
