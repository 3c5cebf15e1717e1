// The customer's event project on the server: slot 3 of a floor starts only on the offer of a
// customer the account's seed brought for that floor, while he waits, once, with the staff
// ranks the floor's customer asks; every other start of it changes nothing.
#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "game/app/tables/ProjectRules.hpp"
#include "tests/server/CustomerSeed.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using game::ProjectRules;

// Japanese table, floor 1, slot 3: 112 for 24000 of work. Floor 1's customer asks for one
// member of rank 0: a creative designer beside the creative founder, 84 work and 20 synergy.
constexpr int kFloor1Slot3 = 3;
constexpr const char* kWork = "84";
constexpr const char* kSynergy = "20";
constexpr const char* kPrice = "112";
// The ja vehicle table's second vehicle: a business bonus of 2.
constexpr int64_t kBusinessVehicle = 1;

class CustomerOffer : public ServerHarness {
protected:
    void SetUp() override {
        login = newAccount("patron", "ja");
        sql("UPDATE beginners_wings SET start_time = 0");
        sql("INSERT INTO staff VALUES (?1, 1, 2009, 0, 1, 2, 0, 0)", {account()});
    }

    int64_t account() const { return std::stoll(login.gamerIdx); }
    void useSeed(int64_t seed) {
        sql("INSERT OR REPLACE INTO visitor_seeds (account, seed) VALUES (?1, ?2)",
            {account(), seed});
    }
    Fields start(const std::string& arrivedAt, int order = kFloor1Slot3) {
        Fields form{{"project_order", std::to_string(order)},
                    {"sum_of_work", kWork},
                    {"sum_of_synergy", kSynergy},
                    {"require_money", kPrice}};
        if (!arrivedAt.empty()) form["customer_arrived_at"] = arrivedAt;
        return signedCall("projectstarttime", login, form);
    }
    int64_t money() { return sqlNumber("SELECT money FROM accounts WHERE idx = ?1", {account()}); }
    int64_t started() {
        return sqlNumber("SELECT COUNT(*) FROM projects WHERE account = ?1 AND start_time >= 0",
                         {account()});
    }

    Login login;
};

// A seed whose roll at `second` brings a customer for floor 1 under a bonus of `bonus` and
// nobody at that second without one.
int64_t seedOnlyUnderBonus(int64_t second, int32_t bonus) {
    int64_t seed = seedBringingCustomer(second, 1, bonus);
    while (game::CustomerRules::floorArriving(seed, second, 0) != 0)
        seed = seedBringingCustomer(second, 1, bonus, seed + 1);
    return seed;
}

TEST_F(CustomerOffer, TheRollsCustomerStartsHisFloorsProjectOnce) {
    const int64_t arrival = customerArrives(login, 1);
    const int64_t before = money();
    // He may have waited the best part of his hour.
    clock.advance(3599);
    ASSERT_EQ(start(std::to_string(arrival)).at("success"), "1");
    EXPECT_EQ(money(), before - 112);
    EXPECT_EQ(started(), 1);

    // Finished and collected, the floor is free again, but his offer is used up.
    clock.advance(ProjectRules::duration(24000, 2, 84));
    ASSERT_EQ(signedCall("projectImmediateComplete", login, {{"project_num", "2"}}).at("success"),
              "1");
    sql("DELETE FROM projects");
    sql("DELETE FROM project_terms");
    const int64_t after = money();
    EXPECT_EQ(start(std::to_string(arrival)).at("success"), "0");
    EXPECT_EQ(money(), after);
    EXPECT_EQ(started(), 0);
}

TEST_F(CustomerOffer, TwoStartsOfOneOfferAtOnceStartOneProject) {
    const std::string arrival = std::to_string(customerArrives(login, 1));
    const int64_t before = money();
    std::array<std::string, 2> answers;
    std::vector<std::thread> devices;
    for (std::string& answer : answers)
        devices.emplace_back([&] { answer = start(arrival).at("success"); });
    for (std::thread& device : devices) device.join();
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::array<std::string, 2>{"0", "1"}));
    EXPECT_EQ(money(), before - 112);
    EXPECT_EQ(started(), 1);
}

TEST_F(CustomerOffer, StartsNoCustomerBroughtChangeNothing) {
    const int64_t now = clock.epochSeconds();
    struct Case {
        const char* what;
        int64_t seed;         // the account's visitor seed
        std::string arrival;  // the second the start names
        int64_t wait = 0;     // seconds between the arrival and the start
    };
    const std::string at = std::to_string(now);
    const Case cases[] = {
        {"no arrival named", seedBringingCustomer(now, 1), ""},
        {"an arrival that is no number", seedBringingCustomer(now, 1), "soon"},
        {"a customer for another floor", seedBringingCustomer(now, 2), at},
        {"a second the seed brought nobody", seedOnlyUnderBonus(now, 16), at},
        {"an arrival still to come", seedBringingCustomer(now + 60, 1), std::to_string(now + 60)},
        {"the largest second", seedBringingCustomer(now, 1),
         std::to_string(std::numeric_limits<int64_t>::max())},
        {"the smallest second", seedBringingCustomer(now, 1),
         std::to_string(std::numeric_limits<int64_t>::min())},
        {"under a bonus of no vehicle owned", seedOnlyUnderBonus(now, 2), at},
        // Last: the clock does not go back.
        {"a customer who left after his hour", seedBringingCustomer(now, 1), at, 3600 + 6},
    };
    for (const Case& c : cases) {
        useSeed(c.seed);
        clock.advance(c.wait);
        const int64_t before = money();
        EXPECT_EQ(start(c.arrival).at("success"), "0") << c.what;
        EXPECT_EQ(money(), before) << c.what;
        EXPECT_EQ(started(), 0) << c.what;
    }
}

TEST_F(CustomerOffer, ACustomerBroughtUnderAnOwnedVehiclesBonusIsTheRolls) {
    const int64_t arrival = clock.epochSeconds();
    useSeed(seedOnlyUnderBonus(arrival, 2));
    EXPECT_EQ(start(std::to_string(arrival)).at("success"), "0");
    sql("INSERT INTO vehicles (account, vehicle, state) VALUES (?1, ?2, 1)",
        {account(), kBusinessVehicle});
    EXPECT_EQ(start(std::to_string(arrival)).at("success"), "1");
}

TEST_F(CustomerOffer, TheFloorMustHoldTheRanksItsCustomerAsks) {
    struct Case {
        const char* what;
        int64_t rank;  // the designer's
        const char* success;
    };
    // Floor 1 asks for one member of rank 0; a higher rank does not stand in for it, and the
    // founder (rank 6) never counts.
    for (const Case c : {Case{"a rank 1 member", 1, "0"}, Case{"a rank 0 member", 0, "1"}}) {
        sql("UPDATE staff SET rank = ?1 WHERE account = ?2 AND slot = 1", {c.rank, account()});
        const int64_t before = money();
        const Fields answer = start(std::to_string(customerArrives(login, 1)));
        EXPECT_EQ(answer.at("success"), c.success) << c.what;
        EXPECT_EQ(money(), before - (answer.at("success") == "1" ? 112 : 0)) << c.what;
    }
}

TEST_F(CustomerOffer, SlotsOneAndTwoNeedNoCustomer) {
    EXPECT_EQ(signedCall("projectstarttime", login,
                         {{"project_order", "1"},
                          {"sum_of_work", kWork},
                          {"sum_of_synergy", kSynergy},
                          {"require_money", "0"}})
                  .at("success"),
              "1");
}

}  // namespace
}  // namespace server_test
