// A quest's reward on the server: paid from the edition's own table for the chain's current
// quest once it is complete, and only once; a claim with other figures, another order, a replay
// or a race pays nothing more.
#include <atomic>
#include <thread>

#include "game/app/tables/IXmlData.hpp"
#include "server/Database.hpp"
#include "server/Edition.hpp"
#include "server/EditionTables.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// The number sent as `quest_category` and the index into the field names in `entry`, so a value
// changed here changes what the server is asked for.
constexpr int kFloor = 0, kStaff = 2, kStock = 3;

struct Reward {
    int64_t exp, money, fame, cube;
};

// Progress is written straight into the database file, while claims go over HTTP to the running
// server. Balances are read from the database again, so a test does not depend on what the answer
// says was paid.
class QuestRewardServer : public ServerHarness {
protected:
    void SetUp() override { login = newAccount("quester1"); }

    // A connection of its own to the file the server has open, made anew on each call.
    server::Database db() { return server::Database(folder.file("game.db").string()); }
    int64_t account() const { return std::stoll(login.gamerIdx); }
    // Sets the count without any play; a count equal to `target` makes the quest complete, one
    // less leaves it short.
    void setEntry(int kind, int order, int64_t count) {
        db().prepare("INSERT OR REPLACE INTO quests VALUES (?1, ?2, ?3, ?4)")
            .bind(1, account())
            .bind(2, kind)
            .bind(3, order)
            .bind(4, count)
            .run();
    }
    // The table's row of the quest, as the Korean edition holds it.
    static const game::TableDocument& table(int kind) {
        // The "ko" edition is also the default location of `newAccount`, so these are the figures
        // for the account under test.
        const auto& tables = server::EditionTables::of(server::Edition::fromLocation("ko"));
        switch (kind) {
            case kFloor:
                return tables.floorQuestXML();
            case kStaff:
                return tables.staffQuestXML();
            // Stock quests land here, and so would a kind not named above.
            default:
                return tables.stockQuestXML();
        }
    }
    static Reward tableReward(int kind, int order) {
        const auto row = table(kind).row(order);
        return {row.int64Value("rewardExp"), row.int64Value("rewardMoney"),
                row.int64Value("rewardFame"), row.int64Value("rewardCube")};
    }
    static int64_t target(int kind, int order) {
        return table(kind).row(order).int64Value("count");
    }
    // Exp, money, fame and cubes in the order of the fields of `Reward`.
    Reward balances() {
        auto st = db().prepare("SELECT exp, money, fame, cube FROM accounts WHERE idx = ?1");
        st.bind(1, account());
        // The step moves to the row, so it has to come before the columns are read.
        EXPECT_TRUE(st.step());
        return {st.integer(0), st.integer(1), st.integer(2), st.integer(3)};
    }
    // The honest form of a claim; the overload on text exists so that a test can also send figures
    // that are no numbers at all.
    Fields claim(int kind, int order, const Reward& r) {
        return claim(std::to_string(kind), std::to_string(order), std::to_string(r.exp),
                     std::to_string(r.money), std::to_string(r.fame), std::to_string(r.cube));
    }
    Fields claim(const std::string& kind, const std::string& order, const std::string& exp,
                 const std::string& money, const std::string& fame, const std::string& cube) {
        return signedCall("take_reward_from_quest", login,
                          {{"quest_category", kind},
                           {"quest_order", order},
                           {"reward_exp", exp},
                           {"reward_money", money},
                           {"reward_fame", fame},
                           {"reward_cube", cube}});
    }
    // The answer holds one comma-separated list for each category. The loop steps over `order`
    // commas: in "-1,5,0", order 1 starts at 3, the next comma is at 4, and "5" is returned. For
    // the last item no comma follows, and `substr` stops at the end of the text. The order must
    // lie within the list.
    std::string entry(int kind, int order) {
        static const char* kFields[] = {"floorQuestInfo", "projectQuestInfo", "staffQuestInfo",
                                        "stockQuestInfo", "otherQuestInfo"};
        const std::string text = signedCall("load_quest_process", login).at(kFields[kind]);
        size_t from = 0;
        for (int i = 0; i < order; ++i) from = text.find(',', from) + 1;
        return text.substr(from, text.find(',', from) - from);
    }

    Login login;
};

TEST_F(QuestRewardServer, ACompleteQuestPaysTheTablesRewardOnce) {
    // A staff quest, a stock quest (whose table has no fame or cubes) and a floor quest reached
    // by the tower itself.
    db().prepare("INSERT INTO floors (account, floor, is_open, build_start) VALUES (?1, 2, 1, 0)")
        .bind(1, account())
        .run();
    for (const int kind : {kStaff, kStock, kFloor}) {
        // The floor quest gets no row here: the floor inserted above is its progress.
        if (kind != kFloor) setEntry(kind, 0, target(kind, 0));
        const Reward r = tableReward(kind, 0);
        // With a reward of zero the sums below would hold even if nothing had been paid.
        ASSERT_GT(r.exp, 0) << kind;
        const Reward before = balances();
        const Fields paid = claim(kind, 0, r);
        ASSERT_EQ(paid.at("success"), "1") << kind;
        const Reward after = balances();
        EXPECT_EQ(after.exp, before.exp + r.exp) << kind;
        EXPECT_EQ(after.money, before.money + r.money) << kind;
        EXPECT_EQ(after.fame, before.fame + r.fame) << kind;
        EXPECT_EQ(after.cube, before.cube + r.cube) << kind;
        // The answer carries the new totals, not the amounts added.
        EXPECT_EQ(paid.at("gamerExp"), std::to_string(after.exp)) << kind;
        EXPECT_EQ(paid.at("gamerMoney"), std::to_string(after.money)) << kind;
        EXPECT_EQ(paid.at("gamerFame"), std::to_string(after.fame)) << kind;
        EXPECT_EQ(paid.at("gamerCube"), std::to_string(after.cube)) << kind;
        // A paid quest reads -1 in place of its count, which tells it from one merely complete.
        EXPECT_EQ(entry(kind, 0), "-1") << kind;

        // The same claim again pays nothing.
        EXPECT_EQ(claim(kind, 0, r).at("success"), "0") << kind;
        const Reward again = balances();
        EXPECT_EQ(again.money, after.money) << kind;
        EXPECT_EQ(again.exp, after.exp) << kind;
    }
}

// Staff quest 0 is complete and payable throughout, so a refusal comes from what the case changes
// in the claim.
TEST_F(QuestRewardServer, ForgedClaimsPayNothing) {
    setEntry(kStaff, 0, target(kStaff, 0));
    // A later quest counted to its target is not the chain's current one.
    setEntry(kStaff, 1, target(kStaff, 1));
    const Reward r = tableReward(kStaff, 0);
    const Reward later = tableReward(kStaff, 1);
    const auto s = [](int64_t v) { return std::to_string(v); };
    struct Case {
        std::string kind, order, exp, money, fame, cube;
    };
    // The first four cases each raise one figure; `money * 10 + 1` differs from the true sum even
    // when that is 0. Then come the largest 64-bit number, a word and an empty figure. Order 1
    // carries its own correct reward and fails only for not being current. 4294967296 is 2^32,
    // which cut to 32 bits would become 0, the payable order. An empty category must not be taken
    // for a number either.
    for (const Case& c : std::vector<Case>{
             {"2", "0", s(r.exp + 1), s(r.money), s(r.fame), s(r.cube)},
             {"2", "0", s(r.exp), s(r.money * 10 + 1), s(r.fame), s(r.cube)},
             {"2", "0", s(r.exp), s(r.money), s(r.fame + 50), s(r.cube)},
             {"2", "0", s(r.exp), s(r.money), s(r.fame), s(r.cube + 9)},
             {"2", "0", s(r.exp), "9223372036854775807", s(r.fame), s(r.cube)},
             {"2", "0", s(r.exp), "lots", s(r.fame), s(r.cube)},
             {"2", "0", s(r.exp), s(r.money), s(r.fame), ""},
             {"2", "1", s(later.exp), s(later.money), s(later.fame), s(later.cube)},
             {"2", "-1", s(r.exp), s(r.money), s(r.fame), s(r.cube)},
             {"7", "0", s(r.exp), s(r.money), s(r.fame), s(r.cube)},
             {"2", "4294967296", s(r.exp), s(r.money), s(r.fame), s(r.cube)},
             {"", "0", s(r.exp), s(r.money), s(r.fame), s(r.cube)},
         }) {
        // Read again for each case, so that one wrongly paid claim does not fail the cases after
        // it.
        const Reward before = balances();
        EXPECT_EQ(claim(c.kind, c.order, c.exp, c.money, c.fame, c.cube).at("success"), "0")
            << c.kind << " " << c.order << " " << c.money << " " << c.cube;
        const Reward after = balances();
        EXPECT_EQ(after.money, before.money);
        EXPECT_EQ(after.exp, before.exp);
    }
    // The refusals left the count at its target: the quest is neither marked as paid nor reset.
    EXPECT_EQ(entry(kStaff, 0), std::to_string(target(kStaff, 0)));
    // A quest short of its target pays nothing either.
    setEntry(kStock, 0, target(kStock, 0) - 1);
    // The figures are the table's own, so only the count, one below the target, stands in the way.
    EXPECT_EQ(claim(kStock, 0, tableReward(kStock, 0)).at("success"), "0");
}

TEST_F(QuestRewardServer, ClaimsAtOnceArePaidOnce) {
    setEntry(kStaff, 0, target(kStaff, 0));
    const Reward r = tableReward(kStaff, 0);
    const Reward before = balances();
    // Atomic because the claiming threads add to it at the same time.
    std::atomic<int> paid = 0;
    std::vector<std::thread> players;
    // Four equal claims under one login. Which of them wins is open, so successes are counted
    // instead of expecting one from a certain thread.
    for (int i = 0; i < 4; ++i)
        players.emplace_back([&] {
            if (claim(kStaff, 0, r).at("success") == "1") ++paid;
        });
    // The threads use this function's locals by reference and must end before the totals are read;
    // destroying a thread not yet joined would end the whole program.
    for (auto& p : players) p.join();
    EXPECT_EQ(paid, 1);
    // Catches a second payment even if its answer did not report success.
    EXPECT_EQ(balances().money, before.money + r.money);
}

}  // namespace
}  // namespace server_test
