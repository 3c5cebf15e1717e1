// Quest progress on the server: the events it carries out itself move their chains without the
// client's word, and the client's report of anything else is taken only as one step of the
// chain's current quest, capped at the quest's target and, for money, judged by the server's
// own balance.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "server/Database.hpp"
#include "server/Edition.hpp"
#include "server/QuestProgress.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// These numbers serve three ends: the quest_category of a report, the chain's key in the quests
// table and the index into kFields in chain().
constexpr int kFloor = 0, kProject = 1, kStaff = 2, kStock = 3, kOther = 4;
// A house company of the Korean market.
constexpr const char* kHouse = "a83e1b7d09c24f56b1e0d9a27c4f6e38";

// The helpers prepare a chain directly in the database and then read it back through the server's
// progress load. A stored count of -1 means the reward was taken, 0 or more is the progress so
// far, and the first quest not yet claimed is the current one.
class QuestProgressServer : public ServerHarness {
protected:
    // Opens a new connection to the server's own database file on each call. Used within one
    // statement, it closes again at the end of that statement.
    server::Database db() { return server::Database(folder.file("game.db").string()); }
    int64_t account(const Login& login) const { return std::stoll(login.gamerIdx); }
    void setMoney(const Login& login, int64_t money) {
        db().prepare("UPDATE accounts SET money = ?1 WHERE idx = ?2")
            .bind(1, money)
            .bind(2, account(login))
            .run();
    }
    // The chain's quests before `current` have had their rewards taken.
    void claimUpTo(const Login& login, int kind, int current) {
        // Moves the chain on so that current becomes the open quest: claimUpTo(login, kOther, 4)
        // writes -1 to orders 0 to 3 and leaves order 4 alone. A later call with a higher order
        // also overwrites the counts reached in between.
        for (int order = 0; order < current; ++order) setEntry(login, kind, order, -1);
    }
    // Replaces an entry that is already there, so it can set a count back as well as forward.
    void setEntry(const Login& login, int kind, int order, int64_t count) {
        db().prepare("INSERT OR REPLACE INTO quests VALUES (?1, ?2, ?3, ?4)")
            .bind(1, account(login))
            .bind(2, kind)
            .bind(3, order)
            .bind(4, count)
            .run();
    }
    // The chain's entries as the progress load gives them.
    std::vector<std::string> chain(const Login& login, int kind) {
        // The order must follow the chain numbers above, as kind is used directly as the index.
        static const char* kFields[] = {"floorQuestInfo", "projectQuestInfo", "staffQuestInfo",
                                        "stockQuestInfo", "otherQuestInfo"};
        const Fields answer = signedCall("load_quest_process", login);
        EXPECT_EQ(answer.at("success"), "1");
        std::vector<std::string> entries;
        const std::string text = answer.at(kFields[kind]);
        // Cuts at each comma and adds the rest after the loop, so 99 commas give 100 entries. An
        // empty text would give one empty entry.
        size_t from = 0;
        for (size_t at; (at = text.find(',', from)) != std::string::npos; from = at + 1)
            entries.push_back(text.substr(from, at - from));
        entries.push_back(text.substr(from));
        return entries;
    }
    // The at() throws if the answer holds fewer entries than expected, which fails the test
    // instead of reading past the end.
    std::string entry(const Login& login, int kind, int order) {
        return chain(login, kind).at(static_cast<size_t>(order));
    }
    // Takes text so that a test can send what no integer holds: an empty field or a number beyond
    // 64 bits.
    std::string report(const Login& login, const std::string& kind, const std::string& order,
                       const std::string& count) {
        return signedCall("save_quest_count", login,
                          {{"quest_category", kind},
                           {"quest_order", order},
                           {"quest_current_count", count}})
            .at("success");
    }
    std::string report(const Login& login, int kind, int order, int64_t count) {
        return report(login, std::to_string(kind), std::to_string(order), std::to_string(count));
    }
};

TEST_F(QuestProgressServer, ANewPlayersChainsAreAllUncountedAndKeptOverARestart) {
    const Login login = newAccount("starter");
    // Each chain is sent with 100 entries, however many quests the edition's table holds for it.
    for (int kind = kFloor; kind <= kOther; ++kind)
        EXPECT_EQ(chain(login, kind), std::vector<std::string>(100, "0")) << kind;

    EXPECT_EQ(report(login, kOther, 0, 1), "1");  // the first repair
    restart();
    EXPECT_EQ(entry(login, kOther, 0), "1");
}

// Order 4 of the other chain asks for ten repairs; the device alone sees them.
TEST_F(QuestProgressServer, AReportIsTakenOnlyAsTheNextStepOfTheCurrentQuest) {
    const Login login = newAccount("reporter");
    claimUpTo(login, kOther, 4);
    // With two repairs counted, 3 is the only count that can be accepted next.
    setEntry(login, kOther, 4, 2);
    struct Step {
        const char* what;
        std::string kind, order, count;
        const char* code;
    };
    // The steps run in order and share one entry. After the second is accepted the count is 3, so
    // 4 would be the next valid one. That is why the wrapping cases send 4: 4294967300 is 2^32 + 4
    // and would pass as 4 if the server cut it to 32 bits.
    const Step steps[] = {
        {"two ahead", "4", "4", "4", "0"},
        {"the next step", "4", "4", "3", "1"},
        {"the same again", "4", "4", "3", "0"},
        {"backwards", "4", "4", "2", "0"},
        {"a later quest", "4", "5", "1", "0"},
        {"a quest already claimed", "4", "3", "1", "0"},
        {"a huge count", "4", "4", "9223372036854775807", "0"},
        {"a count beyond any number", "4", "4", "99999999999999999999", "0"},
        {"a negative count", "4", "4", "-1", "0"},
        {"no count", "4", "4", "", "0"},
        {"an order that wraps to the current one", "4", "4294967300", "4", "0"},
        {"a chain that wraps to this one", "4294967300", "4", "4", "0"},
        {"the floor chain, which the tower decides", "0", "0", "1", "0"},
        {"no such chain", "5", "0", "1", "0"},
        {"no chain at all", "", "4", "4", "0"},
    };
    for (const Step& s : steps)
        EXPECT_EQ(report(login, s.kind, s.order, s.count), s.code) << s.what;
    // Of the fifteen reports one was accepted, so the count rose by one and no refused report left
    // a trace.
    EXPECT_EQ(entry(login, kOther, 4), "3");

    // Walks up to the target of ten one at a time, as each report is valid only once the one
    // before it has been stored.
    for (int count = 4; count <= 10; ++count) EXPECT_EQ(report(login, kOther, 4, count), "1");
    EXPECT_EQ(report(login, kOther, 4, 11), "0") << "past the target";
    EXPECT_EQ(entry(login, kOther, 4), "10");
    // A quest that reaches its target does not pass anything on to the next one.
    EXPECT_EQ(entry(login, kOther, 5), "0");
}

// Eight threads report the same step from 0 to 1. The check of the stored count and its update
// must act as one, or several senders would each see 0 and be told that theirs counted.
TEST_F(QuestProgressServer, TheSameReportSentAtOnceFromManyConnectionsCountsOnce) {
    const Login login = newAccount("racer");
    claimUpTo(login, kOther, 4);
    constexpr int kSenders = 8;
    std::atomic<int> ready = 0, counted = 0;
    std::vector<std::thread> senders;
    for (int i = 0; i < kSenders; ++i) {
        senders.emplace_back([&] {
            // Each thread signs in and then waits until all eight are there, so that the requests
            // go out as close together as possible.
            ++ready;
            while (ready < kSenders) std::this_thread::yield();
            if (report(login, kOther, 4, 1) == "1") ++counted;
        });
    }
    // The threads use login, ready and counted by reference, so they must end before the results
    // are read and before these go out of scope.
    for (auto& s : senders) s.join();
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(entry(login, kOther, 4), "1");
}

TEST_F(QuestProgressServer, AQuestPastTheEditionsTableOrTheRulesCountsNothing) {
    const Login login = newAccount("finisher");
    // Claims orders 0 to 34, the whole table, so the next order, 35, has a place among the 100
    // entries but no quest behind it.
    claimUpTo(login, kOther, 35);  // the Korean table holds 35 other quests
    EXPECT_EQ(report(login, kOther, 35, 1), "0");
    EXPECT_EQ(entry(login, kOther, 35), "0");
}

// Order 8 asks for 3,000 in money, order 13 for 5,000; each is one step.
TEST_F(QuestProgressServer, AMoneyQuestIsJudgedByTheServersOwnMoney) {
    const Login login = newAccount("saver");
    claimUpTo(login, kOther, 8);
    // One below the 3,000 asked for, so the client's word is not enough, while the exact amount
    // just below passes.
    setMoney(login, 2999);
    EXPECT_EQ(report(login, kOther, 8, 1), "0");
    setMoney(login, 3000);
    EXPECT_EQ(report(login, kOther, 8, 1), "1");
    EXPECT_EQ(report(login, kOther, 8, 2), "0") << "past the target";

    claimUpTo(login, kOther, 13);
    // Cut to a signed 32-bit number this would become -1294967296 and fall short of the 5,000, so
    // the acceptance shows that the comparison is made in full width.
    setMoney(login, 3'000'000'000);  // beyond 32 bits
    EXPECT_EQ(report(login, kOther, 13, 1), "1");
    EXPECT_EQ(entry(login, kOther, 13), "1");
}

// Staff order 1 asks for two hires; order 3 for an education, which only the device judges.
TEST_F(QuestProgressServer, AHireCountsOnTheServerAndTheClientsReportOfItChangesNothing) {
    const Login login = newAccount("hirer");
    claimUpTo(login, kStaff, 1);
    // The answer 2 differs from the refusal 0: the server knows the quest and counts its event
    // itself, so the report changes nothing.
    EXPECT_EQ(report(login, kStaff, 1, 1), "2") << "no hire yet: the word alone counts nothing";
    EXPECT_EQ(entry(login, kStaff, 1), "0");

    ASSERT_EQ(signedCall("hire_applicant", login, {{"applicantId", "1002"}, {"cost_money", "200"}})
                  .at("success"),
              "1");
    EXPECT_EQ(entry(login, kStaff, 1), "1");
    EXPECT_EQ(report(login, kStaff, 1, 1), "2");
    // A count of 2 would be the proper next step after the hire, and still only a second hire may
    // bring it.
    EXPECT_EQ(report(login, kStaff, 1, 2), "2");
    EXPECT_EQ(entry(login, kStaff, 1), "1") << "counted once";

    // Within one chain the rule depends on the quest: here the server does not see the event, so
    // the report is taken and answered with 1.
    claimUpTo(login, kStaff, 3);
    EXPECT_EQ(report(login, kStaff, 3, 1), "1");
    EXPECT_EQ(entry(login, kStaff, 3), "1");
}

// Staff order 7 asks for a designer, order 8 for any vacation, order 19 for a firing.
TEST_F(QuestProgressServer, StaffEventsCountForTheQuestsTheyFit) {
    const Login login = newAccount("manager");
    claimUpTo(login, kStaff, 7);
    // A hire that succeeds but is of the wrong kind must leave the quest where it was.
    ASSERT_EQ(signedCall("hire_applicant", login, {{"applicantId", "2005"}, {"cost_money", "800"}})
                  .at("success"),
              "1");
    EXPECT_EQ(entry(login, kStaff, 7), "0") << "a coder is no designer";
    ASSERT_EQ(signedCall("hire_applicant", login, {{"applicantId", "1002"}, {"cost_money", "200"}})
                  .at("success"),
              "1");
    EXPECT_EQ(entry(login, kStaff, 7), "1");

    claimUpTo(login, kStaff, 8);
    // No profession matters here, so the one request for the whole staff is enough, and it counts
    // as one.
    ASSERT_EQ(signedCall("all_staff_vacation", login, {{"required_money", "30"}}).at("success"),
              "1");
    EXPECT_EQ(entry(login, kStaff, 8), "1");
    EXPECT_EQ(report(login, kStaff, 8, 1), "0") << "already counted";

    claimUpTo(login, kStaff, 19);
    // Slot 1 holds one of the two hired members, as slot 0 is the founder's.
    ASSERT_EQ(signedCall("firestaff", login, {{"fire_staff_order", "1"}}).at("success"), "1");
    EXPECT_EQ(entry(login, kStaff, 19), "1");
}

// The report is tried before and after the start. Both times it is answered with 2, and only the
// start itself moves the entry from 0 to 1.
TEST_F(QuestProgressServer, AProjectStartCountsOnTheServerOnly) {
    const Login login = newAccount("founder", "ja");
    EXPECT_EQ(report(login, kProject, 0, 1), "2");
    EXPECT_EQ(entry(login, kProject, 0), "0");
    // The founder codes 52 on floor 1, whose creative bent the founder shares.
    ASSERT_EQ(signedCall("projectstarttime", login,
                         {{"project_order", "1"},
                          {"sum_of_work", "52"},
                          {"sum_of_synergy", "10"},
                          {"require_money", "0"}})
                  .at("success"),
              "1");
    EXPECT_EQ(entry(login, kProject, 0), "1");
    EXPECT_EQ(report(login, kProject, 0, 1), "2");
    EXPECT_EQ(entry(login, kProject, 0), "1");
}

// Project order 8 asks for five slot-2 starts; a start on two floors at once is two of them.
TEST_F(QuestProgressServer, AStartOnEveryFloorCountsOncePerFloor) {
    const Login login = newAccount("founder", "ja");
    const int64_t idx = account(login);
    // The second floor and its designer are written directly, so no hire or building request takes
    // part in the count.
    db().prepare("INSERT INTO floors VALUES (?1, 2, 1, -1)").bind(1, idx).run();
    // A designer at a design desk of floor 2.
    db().prepare("INSERT INTO staff VALUES (?1, 1, 1002, 0, 2, 3, 0, 0)").bind(1, idx).run();
    // Exactly the price of slot 2 on both floors, 570, which is also the total the request has to
    // name.
    setMoney(login, 330 + 240);
    claimUpTo(login, kProject, 8);
    ASSERT_EQ(signedCall("work_together", login,
                         {{"work_type", "2"},
                          {"bundle_office_floor", "1,2"},
                          {"bundle_sum_of_work", "52,24"},
                          {"bundle_sum_of_synergy", "10,0"},
                          {"requireMoney", "570"}})
                  .at("success"),
              "1");
    // One request, but two projects started, so the count goes from 0 to 2 of the five.
    EXPECT_EQ(entry(login, kProject, 8), "2");
}

// Other order 3 asks for a loan request: the tap counts whatever the bank then answers.
TEST_F(QuestProgressServer, ABankRequestCountsEvenWhenTheBankRefusesIt) {
    const Login login = newAccount("borrower");
    claimUpTo(login, kOther, 3);
    // Product 2 is a deposit. It is refused just like the loan below, so the only difference
    // between the two requests is the kind of product.
    EXPECT_EQ(signedCall("bank_product_starttime", login,
                         {{"product_num", "2"}, {"available_money", "1"}})
                  .at("success"),
              "0");
    EXPECT_EQ(entry(login, kOther, 3), "0") << "a deposit is no loan";
    EXPECT_EQ(signedCall("bank_product_starttime", login,
                         {{"product_num", "1"}, {"available_money", "1"}})
                  .at("success"),
              "0");
    // The quest asks only that the loan be requested, so the count must be kept although the
    // request itself fails.
    EXPECT_EQ(entry(login, kOther, 3), "1");
    EXPECT_EQ(report(login, kOther, 3, 1), "2");
    EXPECT_EQ(entry(login, kOther, 3), "1");
}

// Stock order 0 asks for a purchase, 1 for three, 2 for a favourite, 3 for a sale.
TEST_F(QuestProgressServer, TradesAndFavouritesCountOnTheServer) {
    const Login login = newAccount("trader");
    newAccount("rival");
    setMoney(login, 10'000'000);
    const auto buy = [&](const char* amount) {
        return signedCall("buy_stock_limit", login,
                          {{"buy_stock_id", kHouse}, {"buy_amount", amount}})
            .at("success");
    };
    // Ten shares in one order are one purchase, so the entry becomes 1 and not 10.
    ASSERT_EQ(buy("10"), "1");
    EXPECT_EQ(entry(login, kStock, 0), "1");
    claimUpTo(login, kStock, 1);
    // An event counts only for the quest that is current at the time. The first purchase went to
    // order 0, so this second one brings order 1 to 1 and not 2.
    ASSERT_EQ(buy("1"), "1");
    EXPECT_EQ(report(login, kStock, 1, 2), "2") << "a report never counts a purchase";
    EXPECT_EQ(entry(login, kStock, 1), "1");

    claimUpTo(login, kStock, 2);
    ASSERT_EQ(
        signedCall("favorite_stock_register", login, {{"favorite_stock_id", kHouse}}).at("success"),
        "1");
    EXPECT_EQ(entry(login, kStock, 2), "1");

    claimUpTo(login, kStock, 3);
    // Sells the whole holding in one request, which counts as one sale. It needs the shares bought
    // above, so the order of the steps matters.
    ASSERT_EQ(signedCall("sell_stock", login,
                         {{"sell_type", "all"}, {"sell_stock_id", kHouse}, {"trade_idx", "0"}})
                  .at("success"),
              "1");
    EXPECT_EQ(entry(login, kStock, 3), "1");
}

// Compares two views of the same chain: floorEntries works out the progress from the floors and
// their upgrades, while the load request returns the stored entries.
TEST_F(QuestProgressServer, TheFloorChainIsReadOffTheServersFloors) {
    const Login login = newAccount("builder");
    const int64_t idx = account(login);
    {
        // This connection closes with the block, before setEntry writes through one of its own.
        server::Database d = db();
        for (const int64_t floor : {2, 3})
            d.prepare("INSERT INTO floors VALUES (?1, ?2, 1, -1)")
                .bind(1, idx)
                .bind(2, floor)
                .run();
        d.prepare("INSERT INTO floors VALUES (?1, 4, 0, 100)").bind(1, idx).run();  // being built
        // The pairs are a floor and its upgrade level, with floor 0 as the lobby. The upgrades of
        // floor 4 must not count, because that floor is still being built.
        for (const auto& [floor, level] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{4, 2}})
            d.prepare("INSERT INTO floor_upgrades VALUES (?1, ?2, ?3, -1, 1)")
                .bind(1, idx)
                .bind(2, floor)
                .bind(3, level)
                .run();
    }
    setEntry(login, kFloor, 0, -1);

    // Declared before progress, which is built on it, and therefore destroyed after it.
    server::Database d = db();
    const server::QuestProgress progress(d, server::Edition::fromLocation("ko"), idx);
    std::vector<int32_t> expected(100, 0);
    // Floor 2 is open, so the quest is met, but the stored -1 must win or its reward could be
    // taken again.
    expected[0] = -1;                              // floor 2 opened, reward taken
    expected[2] = 1;                               // floor 3 opened
    expected[8] = 1;                               // the lobby upgraded once
    // Two quests are met by the same floor: level 2 on floor 1 satisfies both the one at order 1
    // and the one at order 3.
    expected[1] = expected[3] = 1;                 // floor 1 upgraded twice
    EXPECT_EQ(progress.floorEntries(), expected);  // floor 4 is neither open nor counted
    // floorEntries gives 1 for this quest because floor 3 is open, but no row was stored for it,
    // so the load still answers 0.
    EXPECT_EQ(entry(login, kFloor, 2), "0") << "the progress load gives what is stored";
}

}  // namespace
}  // namespace server_test
