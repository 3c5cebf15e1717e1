// A request sent again after its answer was lost: under the id it was first sent with it gets
// the first answer back and is not carried out a second time.
#include <string>

#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

class RequestRetry : public ServerHarness {
protected:
    void SetUp() override { login = newAccount("retrier"); }
    Fields hire(const std::string& requestId, const Login& who) {
        Fields form{{"applicantId", "1002"}, {"cost_money", "200"}};
        if (!requestId.empty()) form["request_id"] = requestId;
        return signedCall("hire_applicant", who, form);
    }
    Fields hire(const std::string& requestId) { return hire(requestId, login); }
    int64_t money(const Login& who) { return std::stoll(signedCall("load", who).at("money")); }
    int staff(const Login& who) {
        const Fields state = signedCall("load", who);
        int count = 0;
        for (int n = 1; state.count("staffId" + std::to_string(n)); ++n)
            count += !state.at("staffId" + std::to_string(n)).empty();
        return count;
    }
    Login login;
};

TEST_F(RequestRetry, AHireSentAgainIsPaidOnce) {
    const int64_t before = money(login);
    const Fields first = hire("hire-7f3a");
    ASSERT_EQ(first.at("success"), "1");
    EXPECT_EQ(hire("hire-7f3a"), first);
    EXPECT_EQ(money(login), before - 200);
    EXPECT_EQ(staff(login), 2);

    // A new id is a new hire, and so is one the server has long forgotten.
    ASSERT_EQ(hire("hire-8b21").at("hireApplicantOrder"), "2");
    clock.advance(3601);
    EXPECT_EQ(hire("hire-7f3a").at("hireApplicantOrder"), "3");
    EXPECT_EQ(money(login), before - 600);
}

TEST_F(RequestRetry, OnlyAWellFormedIdOfTheSameAccountAndOperationIsReplayed) {
    const Login other = newAccount("neighbour");
    ASSERT_EQ(hire("shared").at("success"), "1");
    EXPECT_EQ(hire("shared", other).at("hireApplicantOrder"), "1") << "another account's id";
    for (const std::string& id : {std::string(65, 'a'), std::string("a b"), std::string("x&y")}) {
        ASSERT_EQ(hire(id).at("success"), "1");
        ASSERT_EQ(hire(id).at("success"), "1") << "an id the server does not keep: " << id;
    }
    EXPECT_EQ(staff(login), 1 + 1 + 6);
    // The same id on another operation is that operation's own.
    const Fields promoted = signedCall(
        "promote_staff", login,
        {{"promote_staff_order", "1"}, {"require_money", "100"}, {"request_id", "shared"}});
    EXPECT_EQ(promoted.count("hireApplicantOrder"), 0u);
}

TEST_F(RequestRetry, AProjectStartSentAgainIsStartedOnce) {
    const Fields form{{"project_order", "2"},
                      {"sum_of_work", "52"},
                      {"sum_of_synergy", "10"},
                      {"require_money", "330"},
                      {"request_id", "start-1"}};
    const int64_t before = money(login);
    const Fields first = signedCall("projectstarttime", login, form);
    ASSERT_EQ(first.at("success"), "1");
    clock.advance(20);
    EXPECT_EQ(signedCall("projectstarttime", login, form), first);
    EXPECT_EQ(money(login), before - 330);
    EXPECT_EQ(signedCall("load", login).at("projStartTime2"), first.at("serverTimeStamp"));
}

}  // namespace
}  // namespace server_test
