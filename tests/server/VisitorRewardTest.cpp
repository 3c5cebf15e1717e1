// Money for taps on the tower: the desk bonuses reported in one sum and the reward of a tap on
// a spy or a reporter. The server bounds what one period of desk bonuses pays, and pays ten
// taps on each visit its own roll of the account's seed brought, each the seed's roll for it;
// a refused claim changes nothing.
#include "game/app/tables/PlayerLevels.hpp"
#include "game/app/tables/VisitorRules.hpp"
#include "server/Database.hpp"
#include "tests/server/CubeRewardHarness.hpp"

namespace server_test {
namespace {

using game::VisitorRules;
using Visitor = game::VisitorRules::Visitor;

// Tests claim money through two signed calls, one for desk bonuses and one for a tap on a visitor,
// and read the balance back from a load. For taps they run the same VisitorRules as the server on
// the account's seed, which gives them the visits and the amounts to expect. The clock must stand
// after a visit's arrival before it is tapped, so helpers find the arrival and move the clock
// there. Level, seed and floors are written to the database beforehand, since they shape what is
// paid.
class VisitorReward : public CubeRewardHarness {
protected:
    // Levels follow from experience, so the account gets the amount at which the level starts.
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
    // Takes plain text so that malformed visitors and seconds can be sent. The overload below is
    // for real arrival times.
    Fields tap(const Login& login, const std::string& reward, const std::string& visitor,
               const std::string& appearedAt) {
        return signedCall(
            "get_reward_by_attack_spy", login,
            {{"reward_money", reward}, {"visitor", visitor}, {"appeared_at", appearedAt}});
    }
    Fields tap(const Login& login, const std::string& reward, const std::string& visitor,
               int64_t appearedAt) {
        return tap(login, reward, visitor, std::to_string(appearedAt));
    }
    int64_t seedOf(const Login& login) {
        return std::stoll(signedCall("load", login).at("visitorSeed"));
    }
    void setSeed(const Login& login, int64_t seed) {
        // The UPDATE changes only a row that is already there, so a load, which hands out the
        // seed, goes first.
        seedOf(login);
        server::Database db(folder.file("game.db").string());
        db.prepare(
              "UPDATE visitor_seeds SET seed = ?1 WHERE account = "
              "(SELECT idx FROM accounts WHERE gamer_id = ?2)")
            .bind(1, seed)
            .bind(2, login.gamerId)
            .run();
    }
    // The first second from `from` on at which `seed` brings `visitor` into a one-floor tower.
    static int64_t nextVisit(int64_t seed, Visitor visitor, int64_t from) {
        while (!VisitorRules::appears(seed, visitor, from, 1)) ++from;
        return from;
    }
    // Meant for seconds still ahead, since the clock moves by the difference.
    void advanceTo(int64_t second) {
        clock.advance(static_cast<double>(second - clock.epochSeconds()));
    }
    // The account's next visit of `visitor`, with the clock moved just past its arrival.
    int64_t visitNow(const Login& login, Visitor visitor) {
        const int64_t at = nextVisit(seedOf(login), visitor, clock.epochSeconds());
        advanceTo(at + 1);
        return at;
    }
};

TEST_F(VisitorReward, DeskBonusesArePaidUpToWhatAPeriodCanEarn) {
    const Login login = newAccount("mender");
    setLevel(login, 5);
    const int64_t start = money(login);
    // One floor: the rolls mark 7.2 desks a minute; three times that, and the 8 marks a floor
    // can hold, each worth two levels.
    const int64_t cap = (22 + 8) * 2 * 5;

    const Fields paid = bonus(login, "17");
    ASSERT_EQ(paid.at("success"), "1");
    EXPECT_EQ(std::stoll(paid.at("gamerMoney")), start + 17);
    // 17 and 283 fill the 300 exactly. The cap is for the sum of the minute's claims, not for each
    // one.
    EXPECT_EQ(bonus(login, std::to_string(cap - 17)).at("success"), "1");
    // The minute is spent.
    EXPECT_EQ(bonus(login, "1").at("success"), "0");
    EXPECT_EQ(money(login), start + cap);

    // A minute later the allowance is back, and a small claim is paid again.
    clock.advance(60);
    EXPECT_EQ(bonus(login, "5").at("success"), "1");
    EXPECT_EQ(money(login), start + cap + 5);

    // Claims of nothing, below nothing, without a number or one over the cap. The last is refused
    // whole, not cut down to the cap, as the unchanged balance shows.
    for (const std::string& coins : {std::string("0"), std::string("-10"), std::string(),
                                     std::string("many"), std::to_string(cap + 1)})
        EXPECT_EQ(bonus(login, coins).at("success"), "0") << coins;
    EXPECT_EQ(money(login), start + cap + 5);
}

TEST_F(VisitorReward, DeskBonusesFollowTheRateOfTheTicksRolls) {
    struct Case {
        int32_t floors, level;
        int64_t cap;
    };
    // Up to five floors a roll marks one time in 16, above one time in 50.
    for (const Case c : {Case{1, 1, (22 + 8) * 2}, Case{5, 1, (22 + 40) * 2},
                         Case{10, 1, (8 + 80) * 2}, Case{1, 30, (22 + 8) * 60}}) {
        const std::string name =
            std::to_string(c.floors) + " floors, level " + std::to_string(c.level);
        const Login login =
            newAccount("desk" + std::to_string(c.floors) + "x" + std::to_string(c.level));
        setLevel(login, c.level);
        server::Database db(folder.file("game.db").string());
        // Starts at 2 because the account already has its first floor.
        for (int32_t f = 2; f <= c.floors; ++f)
            db.prepare("INSERT INTO floors SELECT idx, ?2, 1, -1 FROM accounts WHERE gamer_id = ?1")
                .bind(1, login.gamerId)
                .bind(2, f)
                .run();
        const int64_t start = money(login);
        // The claim one too high goes first: if a refusal used up any of the allowance, the exact
        // cap could not be paid right after it.
        EXPECT_EQ(bonus(login, std::to_string(c.cap + 1)).at("success"), "0") << name;
        EXPECT_EQ(bonus(login, std::to_string(c.cap)).at("success"), "1") << name;
        EXPECT_EQ(bonus(login, "1").at("success"), "0") << name;
        EXPECT_EQ(money(login), start + c.cap) << name;
    }
}

TEST_F(VisitorReward, RacedDeskBonusesPayNoMoreThanThePeriodsCap) {
    const Login login = newAccount("deskracer");
    const int64_t start = money(login);
    // Level 1, one floor: 60 a minute, so three of 20 at most.
    EXPECT_EQ(raced("bonus_coin", login, {{"coin_num", "20"}}, 8), 3);
    EXPECT_EQ(money(login), start + 60);
}

TEST_F(VisitorReward, AClaimNearTheLargestNumberCannotWrapTheCap) {
    const Login login = newAccount("wrapper");
    const int64_t start = money(login);
    // Something must be paid first, so that the server has a sum to which the huge claims would be
    // added.
    ASSERT_EQ(bonus(login, "10").at("success"), "1");
    // With 10 already paid, 9223372036854775798 is the smallest claim whose sum passes the largest
    // 64-bit number. A sum that wrapped to a negative would look as if it were under the cap. The
    // last claim does not fit in 64 bits at all.
    for (const char* coins : {"9223372036854775807", "9223372036854775798", "-9223372036854775808",
                              "9223372036854775808"})
        EXPECT_EQ(bonus(login, coins).at("success"), "0") << coins;
    EXPECT_EQ(money(login), start + 10);
}

TEST_F(VisitorReward, EachTapPaysTheSeedsRollWhateverTheClaim) {
    struct Case {
        int32_t level;
        Visitor visitor;
        const char* name;
    };
    for (const Case c : {Case{20, Visitor::SPY, "spy"}, Case{1, Visitor::REPORTER, "reporter"}}) {
        const Login login = newAccount("slap" + std::to_string(c.level));
        // The level is an input of the roll, so it has to be set before the first tap.
        setLevel(login, c.level);
        const int64_t seed = seedOf(login);
        const int64_t visit = visitNow(login, c.visitor);
        // Read before the first tap, then raised by each roll, so every answer is checked against
        // a running balance.
        int64_t expected = money(login);
        // A changed amount, the level's bounds and beyond, a huge number, none at all.
        const char* claims[] = {"29", "70", "69", "30",     "0", "", "x", "9223372036854775807",
                                "-5", "1",  "3",  "1000000"};
        // The list of claims must hold at least as many entries as there are paid taps. Empty and
        // non-numeric claims are paid too, because the amount comes from the roll.
        for (int32_t t = 0; t < VisitorRules::PAID_TAPS; ++t) {
            const Fields paid = tap(login, claims[t], c.name, visit);
            ASSERT_EQ(paid.at("success"), "1") << c.name << " " << t;
            // The tap's number goes into the roll, so the server must count the taps of this visit
            // from 0, in order.
            const int64_t rolled = VisitorRules::tapReward(seed, c.visitor, visit, t, c.level);
            EXPECT_EQ(std::stoll(paid.at("reward_money")), rolled) << c.name << " " << t;
            expected += rolled;
            EXPECT_EQ(std::stoll(paid.at("gamerMoney")), expected) << c.name << " " << t;
        }
        EXPECT_EQ(tap(login, "3", c.name, visit).at("success"), "0") << "the eleventh";
        EXPECT_EQ(money(login), expected) << c.name;
    }
}

TEST_F(VisitorReward, OnlyAVisitTheSeedBroughtAndThatIsStillThereIsPaid) {
    const Login login = newAccount("forger");
    const int64_t seed = seedOf(login);
    const int64_t spy = visitNow(login, Visitor::SPY);
    // Now 61 seconds after the arrival, still within the stay, as the paid tap further down shows.
    clock.advance(60);
    const int64_t now = clock.epochSeconds();
    // Walks back from the present to a second without an arrival, which keeps that claim recent
    // and its lack of a visit the reason for refusal.
    int64_t quiet = now;
    while (VisitorRules::appears(seed, Visitor::SPY, quiet, 1)) --quiet;
    // The seed may bring both visitors in the same second, and then the spy's second would be a
    // valid claim for the reporter, so that check is made only when it did not.
    const bool reporterThereToo = VisitorRules::appears(seed, Visitor::REPORTER, spy, 1);
    const int64_t start = money(login);
    struct Case {
        const char* what;
        std::string visitor;
        std::string appearedAt;
    };
    for (const Case& c :
         {Case{"no visit then", "spy", std::to_string(quiet)},
          Case{"no such visitor", "ghost", std::to_string(spy)},
          Case{"no visitor named", "", std::to_string(spy)}, Case{"no second", "spy", ""},
          Case{"a second not a number", "spy", "soon"},
          Case{"in the future", "spy", std::to_string(now + 60)},
          Case{"the largest second", "spy", "9223372036854775807"},
          Case{"the smallest second", "spy", "-9223372036854775808"},
          Case{"long gone", "spy", std::to_string(spy - 1000)}}) {
        EXPECT_EQ(tap(login, "1", c.visitor, c.appearedAt).at("success"), "0") << c.what;
    }
    if (!reporterThereToo) {
        EXPECT_EQ(tap(login, "1", "reporter", std::to_string(spy)).at("success"), "0")
            << "the spy's visit is not the reporter's";
    }
    EXPECT_EQ(money(login), start);
    // The visit itself still pays until its stay is over.
    EXPECT_EQ(tap(login, "1", "spy", spy).at("success"), "1");
    // Ten seconds past the end of the stay. Just one of the paid taps has been used, so the
    // refusal comes from the time and not from the count.
    clock.advance(static_cast<double>(spy + VisitorRules::STAY + 10 - clock.epochSeconds()));
    EXPECT_EQ(tap(login, "1", "spy", spy).at("success"), "0") << "the visit has left";
}

TEST_F(VisitorReward, EachVisitPaysItsOwnTenTaps) {
    const Login login = newAccount("regular");
    // A seed with a second spy visit rolled within the first one's stay, as a game started
    // again during a visit may find.
    int64_t seed = 0, first = 0, second = 0;
    // Starting one second ahead keeps the first visit in the future, so the clock has only to move
    // forward.
    const int64_t from = clock.epochSeconds() + 1;
    for (;; ++seed) {
        first = nextVisit(seed, Visitor::SPY, from);
        // Starts after the first arrival, or the search would find the same visit again.
        second = nextVisit(seed, Visitor::SPY, first + 1);
        // Accepts a seed whose first visit comes within 100 seconds and whose second follows at
        // most 60 seconds later.
        if (first < from + 100 && second <= first + 60) break;
    }
    // Replaces the account's seed before any tap, so that the server rolls the same visits as the
    // search did.
    setSeed(login, seed);
    advanceTo(first + 1);
    const int64_t start = money(login);
    int64_t rolled = 0;
    for (int t = 0; t < VisitorRules::PAID_TAPS; ++t) {
        ASSERT_EQ(tap(login, "2", "spy", first).at("success"), "1") << t;
        rolled += VisitorRules::tapReward(seed, Visitor::SPY, first, t, 1);
    }
    EXPECT_EQ(tap(login, "2", "spy", first).at("success"), "0") << "the eleventh";

    // The first visit is spent but still there, so a count kept per visitor rather than per visit
    // would refuse these taps.
    advanceTo(second + 1);
    for (int t = 0; t < VisitorRules::PAID_TAPS; ++t) {
        ASSERT_EQ(tap(login, "2", "spy", second).at("success"), "1") << t;
        // Rolls restart at tap 0 for the second visit, with its own arrival second in the roll.
        rolled += VisitorRules::tapReward(seed, Visitor::SPY, second, t, 1);
    }
    EXPECT_EQ(tap(login, "2", "spy", second).at("success"), "0");
    // At most 61 seconds after the first arrival, so the spent taps refuse this one, not the end
    // of the stay.
    EXPECT_EQ(tap(login, "2", "spy", first).at("success"), "0") << "the first stays spent";
    // The reporter's visits are counted apart.
    const int64_t reporter = nextVisit(seed, Visitor::REPORTER, clock.epochSeconds());
    advanceTo(reporter + 1);
    EXPECT_EQ(tap(login, "2", "reporter", reporter).at("success"), "1");
    rolled += VisitorRules::tapReward(seed, Visitor::REPORTER, reporter, 0, 1);
    // Ten taps on each spy visit and one on the reporter, 21 rolls in all, and nothing for the
    // refused ones.
    EXPECT_EQ(money(login), start + rolled);
}

TEST_F(VisitorReward, TapsRacingOnOneVisitArePaidTenTimes) {
    const Login login = newAccount("racer");
    const int64_t seed = seedOf(login);
    const int64_t visit = visitNow(login, Visitor::SPY);
    const int64_t start = money(login);
    // The sum of all ten rolls does not depend on which request gets which tap.
    int64_t rolled = 0;
    for (int t = 0; t < VisitorRules::PAID_TAPS; ++t)
        rolled += VisitorRules::tapReward(seed, Visitor::SPY, visit, t, 1);
    // Sixteen requests compete for ten taps. The balance below also tells whether each tap number
    // was paid once, since a roll used twice in place of another would normally change the sum.
    EXPECT_EQ(
        raced("get_reward_by_attack_spy", login,
              {{"reward_money", "3"}, {"visitor", "spy"}, {"appeared_at", std::to_string(visit)}},
              16),
        VisitorRules::PAID_TAPS);
    EXPECT_EQ(money(login), start + rolled);
}

}  // namespace
}  // namespace server_test
