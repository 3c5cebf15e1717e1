// The mailbox on the server: the salary bill comes from the server's own staff records once a
// day, gifts are granted by the server and each is taken once, whatever the client claims.
#include <atomic>
#include <thread>

#include "server/Database.hpp"
#include "server/Edition.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using server::Mailbox;

class MailboxServer : public ServerHarness {
protected:
    void SetUp() override { login = newAccount("mailer1"); }

    void sql(const std::string& text, int64_t value) {
        server::Database db(folder.file("game.db").string());
        db.prepare(text).bind(1, value).bind(2, login.gamerId).run();
    }
    int64_t balance(const std::string& column) {
        server::Database db(folder.file("game.db").string());
        auto st = db.prepare("SELECT " + column + " FROM accounts WHERE gamer_id = ?1");
        st.bind(1, login.gamerId);
        return st.step() ? st.integer(0) : -1;
    }
    int64_t chips() {
        server::Database db(folder.file("game.db").string());
        auto st = db.prepare(
            "SELECT chips FROM event_wallets JOIN accounts ON idx = account WHERE gamer_id = ?1");
        st.bind(1, login.gamerId);
        return st.step() ? st.integer(0) : 0;
    }
    // A member in slot `slot` with `exp` experience, beside the CEO of slot 0.
    void hire(int64_t slot, int64_t exp) {
        server::Database db(folder.file("game.db").string());
        db.prepare(
              "INSERT INTO staff (account, slot, staff_id, exp, floor, room, rank, stress) "
              "SELECT idx, ?1, 1002, ?2, 0, 0, 0, 0 FROM accounts WHERE gamer_id = ?3")
            .bind(1, slot)
            .bind(2, exp)
            .bind(3, login.gamerId)
            .run();
    }
    bool grant(const std::string& type, int64_t amount, const std::string& title = "gift") {
        Mailbox::Mail mail;
        mail.senderKind = "company";
        mail.title = title;
        mail.content = "for you";
        mail.type = type;
        mail.amount = amount;
        return server->game().sendMail(server::Edition::fromLocation(login.location), login.gamerId,
                                       mail);
    }
    Fields mailbox() { return signedCall("load_message", login); }
    std::vector<std::string> column(const std::string& field) {
        return listColumn(mailbox(), field);
    }
    Fields take(const std::string& index) {
        return signedCall("take_gift_from_message", login, {{"message_index", index}});
    }
    Fields salary(const std::string& claimed) {
        return signedCall("message_maker", login, {{"sum_of_salary", claimed}});
    }

    Login login;
};

TEST_F(MailboxServer, TheSalaryBillIsTheServersSumOfItsStaffOnceADay) {
    // The CEO at level 1 (5), a member at level 3 (15) and one at the top level 50 (250).
    hire(1, 1200);
    hire(2, 600 * 60);
    sql("UPDATE accounts SET money = ?1 WHERE gamer_id = ?2", 10000);
    // Founded less than a day ago: nothing is due yet.
    EXPECT_EQ(salary("270").at("gamerMoney"), "10000");
    EXPECT_EQ(mailbox().at("messageIndexList"), "");

    clock.advance(86400);
    // Whatever the client claims, the bill is the server's own sum.
    const Fields paid = salary("0");
    EXPECT_EQ(paid.at("success"), "1");
    EXPECT_EQ(paid.at("gamerMoney"), "9730");
    EXPECT_EQ(column("typeList"), (std::vector<std::string>{"notice"}));
    EXPECT_EQ(column("amountList"), (std::vector<std::string>{"270"}));
    EXPECT_EQ(column("senderList"), (std::vector<std::string>{"제시카"}));
    EXPECT_NE(column("contentList").at(0).find("270"), std::string::npos);

    // The same day pays no second bill, however often or however much is claimed.
    for (const char* claimed : {"270", "999999999", "-5", "0"}) {
        clock.advance(3600);
        EXPECT_EQ(salary(claimed).at("gamerMoney"), "9730") << claimed;
    }
    EXPECT_EQ(column("messageIndexList").size(), 1u);
    EXPECT_EQ(salary("a lot").at("success"), "0");

    // A day after the last bill comes the next, and the money never goes below 0.
    sql("UPDATE accounts SET money = ?1 WHERE gamer_id = ?2", 100);
    clock.advance(86400);
    EXPECT_EQ(salary("270").at("gamerMoney"), "0");
    EXPECT_EQ(column("messageIndexList").size(), 2u);
}

TEST_F(MailboxServer, EveryDayTheStaffWorkedIsBilledOnceWhereverTheGameLooks) {
    hire(1, 1200);
    hire(2, 600 * 60);
    sql("UPDATE accounts SET money = ?1 WHERE gamer_id = ?2", 10000);
    // Three and a half days away, and a game that never asks for its mail: the load bills the
    // three whole days.
    clock.advance(3 * 86400 + 43200);
    EXPECT_EQ(signedCall("load", login).at("money"), std::to_string(10000 - 3 * 270));
    EXPECT_EQ(column("amountList"), (std::vector<std::string>{"810"}));
    // Each day once: neither a second load nor the mail check bills them again.
    EXPECT_EQ(signedCall("load", login).at("money"), "9190");
    EXPECT_EQ(salary("270").at("gamerMoney"), "9190");
    // The half day left over counts toward the next bill.
    clock.advance(43200);
    EXPECT_EQ(salary("0").at("gamerMoney"), "8920");
    EXPECT_EQ(signedCall("load", login).at("money"), "8920");
    EXPECT_EQ(column("messageIndexList").size(), 2u);
}

TEST_F(MailboxServer, AGiftIsTakenOnceAndPaysItsOwnGoods) {
    struct Case {
        const char* type;
        int64_t amount;
        const char* column;
    };
    for (const Case c : {Case{"money", 150000, "gamerMoney"}, Case{"cube", 3, "gamerCube"},
                         Case{"fame", 40, "gamerFame"}, Case{"ticket", 2, "gamerTicket"}}) {
        const Fields before = signedCall("load", login);
        ASSERT_TRUE(grant(c.type, c.amount)) << c.type;
        const std::string index = column("messageIndexList").at(0);
        const Fields taken = take(index);
        ASSERT_EQ(taken.at("success"), "1") << c.type;
        const std::map<std::string, std::string> loadField = {{"gamerMoney", "money"},
                                                              {"gamerCube", "cube"},
                                                              {"gamerFame", "fame"},
                                                              {"gamerTicket", "gamerTicket"}};
        for (const auto& [field, loaded] : loadField) {
            const int64_t expected =
                std::stoll(before.at(loaded)) + (field == c.column ? c.amount : 0);
            EXPECT_EQ(std::stoll(taken.at(field)), expected) << c.type << " " << field;
        }
        // A replay of the same take pays nothing and the mail is gone.
        EXPECT_EQ(take(index).at("success"), "0") << c.type;
        EXPECT_EQ(mailbox().at("messageIndexList"), "") << c.type;
    }
    ASSERT_TRUE(grant("chip", 25));
    EXPECT_EQ(take(column("messageIndexList").at(0)).at("success"), "1");
    EXPECT_EQ(chips(), 25);
}

TEST_F(MailboxServer, ForgedTakesPayNothing) {
    const Login other = newAccount("mailer2");
    Mailbox::Mail theirs;
    theirs.senderKind = "company";
    theirs.type = "money";
    theirs.amount = 5000;
    ASSERT_TRUE(server->game().sendMail(server::Edition::fromLocation(other.location),
                                        other.gamerId, theirs));
    const std::string theirIndex =
        listColumn(signedCall("load_message", other), "messageIndexList").at(0);
    const int64_t money = balance("money");
    for (const std::string& forged :
         {theirIndex, std::string("0"), std::string("-1"), std::string("99999999999999999999"),
          std::string("1 OR 1=1"), std::string("")})
        EXPECT_EQ(take(forged).at("success"), "0") << forged;
    EXPECT_EQ(balance("money"), money);
    // The other player's gift is still theirs.
    EXPECT_EQ(
        signedCall("take_gift_from_message", other, {{"message_index", theirIndex}}).at("success"),
        "1");
}

TEST_F(MailboxServer, TwoTakesAtOnceArePaidOnce) {
    ASSERT_TRUE(grant("cube", 7));
    const std::string index = column("messageIndexList").at(0);
    const int64_t cubes = balance("cube");
    std::atomic<int> paid = 0;
    std::vector<std::thread> players;
    for (int i = 0; i < 4; ++i)
        players.emplace_back([&] {
            if (take(index).at("success") == "1") ++paid;
        });
    for (auto& p : players) p.join();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(balance("cube"), cubes + 7);
}

TEST_F(MailboxServer, TheBoxListsTheLastWeekNewestFirstWithTextsWhole) {
    ASSERT_TRUE(grant("fame", 1, "old/one"));
    const std::string oldIndex = column("messageIndexList").at(0);
    clock.advance(Mailbox::KEPT_SECONDS - 10);
    ASSERT_TRUE(grant("notice", 0, "a, b & c=d"));
    EXPECT_EQ(column("titleList"), (std::vector<std::string>{"a, b & c=d", "old/one"}));
    EXPECT_EQ(column("senderList"), (std::vector<std::string>{"Dunmarrow", "Dunmarrow"}));

    // Past its week a mail is neither listed nor taken.
    clock.advance(10);
    EXPECT_EQ(column("titleList"), (std::vector<std::string>{"a, b & c=d"}));
    EXPECT_EQ(take(oldIndex).at("success"), "0");
}

TEST_F(MailboxServer, OnlyValidMailsAreGranted) {
    struct Case {
        const char* kind;
        const char* type;
        int64_t amount;
        bool granted;
    };
    for (const Case c : {Case{"company", "notice", 0, true}, Case{"securities", "cube", 1, true},
                         Case{"company", "money", 0, false}, Case{"company", "cube", -3, false},
                         Case{"company", "money", Mailbox::LARGEST_AMOUNT + 1, false},
                         Case{"company", "house", 5, false}, Case{"stranger", "cube", 1, false}}) {
        Mailbox::Mail mail;
        mail.senderKind = c.kind;
        mail.type = c.type;
        mail.amount = c.amount;
        EXPECT_EQ(server->game().sendMail(server::Edition::fromLocation("ko"), login.gamerId, mail),
                  c.granted)
            << c.kind << " " << c.type << " " << c.amount;
    }
    Mailbox::Mail toNobody;
    toNobody.senderKind = "company";
    toNobody.type = "notice";
    EXPECT_FALSE(server->game().sendMail(server::Edition::fromLocation("ko"), "nobody", toNobody));
}

}  // namespace
}  // namespace server_test
