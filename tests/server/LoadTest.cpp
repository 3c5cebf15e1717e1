// The load of a new and of a returning account, and what the game asks right after it.
#include <sstream>
#include <vector>

#include "server/Database.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// Checks the load answer field by field for a new account, a returning one and one with weeks of
// records, then the mail, quest and salary requests that follow it. The Load tests run once for
// each edition, whose floor and staff limits decide how many numbered fields must exist. The
// played account is instead written into the database with the server stopped, which shows how
// table rows map to field numbers. Many fields hold a list in one string, so the tests cut them up
// with split and compare counts as well as values.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> items;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, separator)) items.push_back(item);
    // getline gives no item for the empty text behind a final separator, so "1," would yield one
    // item. Adding the second keeps the counts right where a list ends in a separator.
    if (!text.empty() && text.back() == separator) items.emplace_back();
    return items;
}

// Both limits are the highest number a field may carry. Projects come three to a floor, so "ko"
// with 40 floors has projStartTime1 to projStartTime120 and "ja" with 25 stops at 75.
struct EditionCase {
    const char* location;
    int maxFloor;
    int staffSlots;
};

class Load : public ServerHarness, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(Load, NewAccountHasEveryFieldInRange) {
    const EditionCase edition = GetParam();
    const Login login = foundedAccount("newbie", edition.location);
    const Fields a = signedCall("load", login);

    EXPECT_EQ(a.at("serverTimeStamp"), std::to_string(clock.epochSeconds()));
    EXPECT_EQ(a.at("latestVersion"), "1.5.02");
    EXPECT_EQ(a.at("companyName"), "Conewbie");
    EXPECT_EQ(a.at("ceoName"), "Ceonewbie");
    for (const char* balance : {"gamerExp", "money", "cube", "fame", "gamerTicket", "stockPrice"})
        EXPECT_GE(std::stoll(a.at(balance)), 0) << balance;
    EXPECT_GT(std::stoll(a.at("money")), 0);

    EXPECT_EQ(split(a.at("owned_vehicles"), ','), std::vector<std::string>(20, "0"));
    for (const char* product : {"Loan", "Deposit", "Invest"}) {
        const std::string name = std::string("bank") + product;
        EXPECT_EQ(a.at(name + "Level"), "1");
        // A start time of -1 stands for nothing started; the projects, floors and upgrades below
        // use the same mark.
        EXPECT_EQ(a.at(name + "StartTime"), "-1");
        EXPECT_EQ(a.at(name + "Complete"), "0");
    }

    // Staff slots: the founder in slot 0 at no desk yet (the first tutorial seats him), every
    // other slot empty, none beyond the last.
    EXPECT_EQ(a.at("add_staff_box"), "0");
    EXPECT_EQ(a.at("staffId1"), "1001");
    EXPECT_EQ(a.at("staffRank1"), "6");
    EXPECT_EQ(a.at("staffStress1"), "0");
    EXPECT_EQ(a.at("staffFloor1"), "0");
    EXPECT_EQ(a.at("staffRoom1"), "0");
    for (int n = 2; n <= edition.staffSlots; ++n)
        ASSERT_EQ(a.at("staffId" + std::to_string(n)), "");
    // The field just past the last slot must be missing, not empty: staffId181 for "ko" and
    // staffId101 for "ja".
    EXPECT_EQ(a.count("staffId" + std::to_string(edition.staffSlots + 1)), 0u);

    for (int n = 1; n <= edition.maxFloor * 3; ++n) {
        const std::string i = std::to_string(n);
        ASSERT_EQ(a.at("projStartTime" + i), "-1");
        ASSERT_EQ(a.at("proj_complete" + i), "0");
        ASSERT_EQ(a.at("projSumOfWork" + i), "0");
    }
    EXPECT_EQ(a.count("projStartTime" + std::to_string(edition.maxFloor * 3 + 1)), 0u);

    // Floor 1 has no open flag at all, so the numbering starts at 2.
    EXPECT_EQ(a.count("openOffice1"), 0u);
    for (int f = 2; f <= edition.maxFloor; ++f) {
        ASSERT_EQ(a.at("openOffice" + std::to_string(f)), "0");
        ASSERT_EQ(a.at("buildStartTime" + std::to_string(f)), "-1");
    }
    // One item more than there are floors, because the list begins with floor 0: 41 items for
    // "ko", 26 for "ja".
    EXPECT_EQ(split(a.at("officeUpgradeInfo"), '/'),
              std::vector<std::string>(edition.maxFloor + 1, "0"));
    for (int f = 0; f <= edition.maxFloor; ++f) {
        ASSERT_EQ(a.at("upgradeStartTime" + std::to_string(f)), "-1");
        ASSERT_EQ(a.at("upgradeComplete" + std::to_string(f)), "0");
    }

    // The founder is in the staff book; nobody else yet.
    const auto grade1 = split(a.at("collectBook1"), ',');
    // Stops the test before grade1[0] would read from an empty vector.
    ASSERT_FALSE(grade1.empty());
    EXPECT_EQ(grade1[0], "1");
    for (size_t k = 1; k < grade1.size(); ++k) EXPECT_EQ(grade1[k], "0");
    for (int g = 2; g <= 5; ++g)
        for (const auto& item : split(a.at("collectBook" + std::to_string(g)), ','))
            EXPECT_EQ(item, "0");

    // The stock price may have changed before this load, but never at a time still to come.
    EXPECT_LE(std::stoll(a.at("recentStockChangeTime")), clock.epochSeconds());
    EXPECT_EQ(a.at("simulation_event_closing_time3"), "0");
    EXPECT_EQ(a.at("cube_sale_event"), "0");
}

TEST_P(Load, ReturningAccountFindsItsStateOnALaterDay) {
    const Login login = newAccount("regular", GetParam().location);
    Fields first = signedCall("load", login);

    // The 17 seconds beyond three full days must not bill a fourth day of salary.
    clock.advance(3 * 86400 + 17);
    // A restarted server has to find the account in its file, not in memory left from the first
    // load.
    restart();
    const Fields signedIn = signIn(login.gamerId, login.password, login.location);
    Login later = login;
    later.randomKey = signedIn.at("randomKey");
    Fields second = signedCall("load", later);

    EXPECT_EQ(second.at("serverTimeStamp"), std::to_string(clock.epochSeconds()));
    // The founder's salary of the three days is billed at the load.
    EXPECT_EQ(std::stoll(second.at("money")), std::stoll(first.at("money")) - 3 * 5);
    // These fields rightly differ between the two loads and are taken out of both, so that the
    // rest can be compared in one go. Another field that moves with time would have to be added
    // here.
    for (const char* moving : {"serverTimeStamp", "recentStockChangeTime", "money"}) {
        first.erase(moving);
        second.erase(moving);
    }
    EXPECT_EQ(second, first);
}

TEST_P(Load, RequestsAfterTheLoadAnswerWhatANewAccountHas) {
    const Login login = newAccount("starter", GetParam().location);
    const std::string money = signedCall("load", login).at("money");

    const Fields salary = signedCall("message_maker", login, {{"sum_of_salary", "5"}});
    EXPECT_EQ(salary.at("success"), "1");
    // Reporting the salary sum takes no money: the balance is still the one from the load.
    EXPECT_EQ(salary.at("gamerMoney"), money);
    EXPECT_EQ(signedCall("message_maker", login, {{"sum_of_salary", "five"}}).at("success"), "0");

    const Fields mail = signedCall("load_message", login);
    EXPECT_EQ(mail.at("success"), "1");
    EXPECT_EQ(mail.at("serverTimeStamp"), std::to_string(clock.epochSeconds()));
    // An empty mailbox sends each list as an empty string; a missing field would make at() throw.
    for (const char* list : {"messageIndexList", "senderList", "titleList", "contentList",
                             "regdateList", "typeList", "amountList"})
        EXPECT_EQ(mail.at(list), "") << list;

    const Fields quests = signedCall("load_quest_process", login);
    EXPECT_EQ(quests.at("success"), "1");
    for (const char* chain : {"floorQuestInfo", "projectQuestInfo", "staffQuestInfo",
                              "stockQuestInfo", "otherQuestInfo"}) {
        const auto counts = split(quests.at(chain), ',');
        EXPECT_EQ(counts.size(), 100u) << chain;
        for (const auto& c : counts) EXPECT_EQ(c, "0") << chain;
    }
}

using LoadOfAPlayedAccount = ServerHarness;

// A company some weeks in, written straight into the file while the server is down, reads back
// in the numbering of the load: staff by slot + 1, projects by index + 1, floors by number.
TEST_F(LoadOfAPlayedAccount, EveryRecordLandsInItsField) {
    const Login login = newAccount("veteran");
    // Stops the server before the rows are written, so they are first read by the one that
    // restart() brings up.
    server.reset();
    {
        // The block closes this connection before the server opens the file again.
        server::Database db(folder.file("game.db").string());
        const int64_t idx = std::stoll(login.gamerIdx);
        // Binds the values in order, the vector counting from 0 and the parameters from 1, so the
        // idx at the front always becomes ?1.
        auto run = [&](const char* sql, std::vector<int64_t> values) {
            auto st = db.prepare(sql);
            for (size_t i = 0; i < values.size(); ++i) st.bind(static_cast<int>(i + 1), values[i]);
            st.run();
        };
        // The money is far beyond the range of 32 bits, so a narrower type anywhere between file
        // and answer would show.
        run("UPDATE accounts SET add_staff_box = ?2, money = ?3 WHERE idx = ?1",
            {idx, 8, 39'534'180'000});
        // Without column names the values follow the table's own order: account, slot, staff id,
        // experience, floor, room, rank, stress. A change to that order breaks these inserts.
        run("INSERT INTO staff VALUES (?1, 3, 2005, 700, 2, 3, 1, 40)", {idx});
        run("INSERT INTO staff VALUES (?1, 500, 1002, 0, 1, 1, 0, 0)", {idx});  // no such slot
        run("INSERT INTO projects VALUES (?1, 7, 123, 1799990000, 1)", {idx});
        run("INSERT INTO floors VALUES (?1, 2, 1, 1799000000)", {idx});
        run("INSERT INTO floor_upgrades VALUES (?1, 0, 1, -1, 1)", {idx});
        run("INSERT INTO floor_upgrades VALUES (?1, 2, 2, 1799999000, 0)", {idx});
        run("INSERT INTO vehicles VALUES (?1, 1, 2)", {idx});
        run("INSERT INTO vehicles VALUES (?1, 25, 1)", {idx});  // no such vehicle
        run("INSERT INTO staff_book VALUES (?1, 2005)", {idx});
        run("INSERT INTO quests VALUES (?1, 1, 0, -1)", {idx});
        run("INSERT INTO quests VALUES (?1, 1, 1, 3)", {idx});
        run("INSERT INTO bank_products (account, kind, level, start_time, complete) VALUES (?1, 2, "
            "5, 1799900000, 1)",
            {idx});
    }
    restart();
    // The key from before the restart is used again without a new sign-in, so sessions have to
    // outlast the server.
    const Fields a = signedCall("load", login);

    EXPECT_EQ(a.at("money"), "39534180000");
    EXPECT_EQ(a.at("add_staff_box"), "8");
    EXPECT_EQ(a.at("staffId4"), "2005");
    EXPECT_EQ(a.at("staffExp4"), "700");
    EXPECT_EQ(a.at("staffFloor4"), "2");
    EXPECT_EQ(a.at("staffRoom4"), "3");
    EXPECT_EQ(a.at("staffRank4"), "1");
    EXPECT_EQ(a.at("staffStress4"), "40");
    // 180 slots and the 8 added ones make 188, the last field. The row in slot 500 lies beyond
    // them and must not appear.
    EXPECT_EQ(a.at("staffId188"), "");
    EXPECT_EQ(a.count("staffId189"), 0u);
    EXPECT_EQ(a.at("projSumOfWork8"), "123");
    EXPECT_EQ(a.at("projStartTime8"), "1799990000");
    EXPECT_EQ(a.at("proj_complete8"), "1");
    // The project was stored under index 7, so it belongs in the fields ending in 8 and its
    // neighbour stays untouched.
    EXPECT_EQ(a.at("projStartTime7"), "-1");
    EXPECT_EQ(a.at("openOffice2"), "1");
    EXPECT_EQ(a.at("buildStartTime2"), "1799000000");
    EXPECT_EQ(a.at("openOffice3"), "0");
    // The item's position is the floor number itself: floor 0 at level 1, floor 2 at level 2.
    EXPECT_EQ(split(a.at("officeUpgradeInfo"), '/')[0], "1");
    EXPECT_EQ(split(a.at("officeUpgradeInfo"), '/')[2], "2");
    EXPECT_EQ(a.at("upgradeComplete0"), "1");
    EXPECT_EQ(a.at("upgradeStartTime2"), "1799999000");
    EXPECT_EQ(split(a.at("owned_vehicles"), ','),
              (std::vector<std::string>{"0", "2", "0", "0", "0", "0", "0", "0", "0", "0",
                                        "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(split(a.at("collectBook2"), ',')[4], "1");
    // The founder stays marked although the test added only 2005 to the staff book.
    EXPECT_EQ(split(a.at("collectBook1"), ',')[0], "1");
    EXPECT_EQ(a.at("bankDepositLevel"), "5");
    EXPECT_EQ(a.at("bankDepositStartTime"), "1799900000");
    EXPECT_EQ(a.at("bankDepositComplete"), "1");
    EXPECT_EQ(a.at("bankLoanStartTime"), "-1");

    const auto projects =
        split(signedCall("load_quest_process", login).at("projectQuestInfo"), ',');
    ASSERT_EQ(projects.size(), 100u);
    // Chain 1 of the quests table is the project list, and the second column picks the item: -1 at
    // 0 and 3 at 1, with 0 where no row exists.
    EXPECT_EQ(projects[0], "-1");
    EXPECT_EQ(projects[1], "3");
    EXPECT_EQ(projects[2], "0");
}

// The location becomes part of the test name, so it must be unique and hold nothing but letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Editions, Load,
                         ::testing::Values(EditionCase{"ko", 40, 180}, EditionCase{"ja", 25, 100}),
                         [](const auto& info) { return std::string(info.param.location); });

}  // namespace
}  // namespace server_test
