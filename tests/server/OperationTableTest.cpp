// Every operation the server knows, sent twice under one request id as a game retrying after a
// lost answer sends it: an operation that changes state is carried out once and answers the
// same both times; a read changes nothing.
#include <map>
#include <string>

#include "game/app/tables/StoreOffers.hpp"
#include "server/Database.hpp"
#include "server/GameServer.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

using game::StoreOffers;

void offer(const game::StoreOffer& row, const char* amountField, Fields& form) {
    form[amountField] = std::to_string(row.amount);
    form["required_cube_num"] = std::to_string(row.cubes);
}

// Forms that the operation carries out for the walk's player, so that a second run would show.
std::map<std::string, Fields> formsThatPay() {
    std::map<std::string, Fields> forms;
    offer(StoreOffers::money()[0], "money_amount", forms["buy_money_by_cube"]);
    offer(StoreOffers::chips()[0], "chip_amount", forms["simulation_buy_chip_by_cube"]);
    offer(StoreOffers::tradeTickets()[0], "trade_ticket_amount",
          forms["simulation_buy_trade_ticket_by_cube"]);
    forms["buy_staff_box"] = {{"required_cube_num", "4"}};
    forms["recruit_staff"] = {
        {"list_order", "0"}, {"required_type", "fame"}, {"required_num", "30"}};
    forms["all_staff_vacation"] = {{"required_money", "110"}};
    forms["save_after_vacation"] = {{"staff_order", "1"}, {"staff_stress", "10"}};
    return forms;
}

class OperationTable : public ServerHarness {
protected:
    void SetUp() override {
        login = newAccount("walker");
        sql("UPDATE accounts SET money = 1000000, cube = 1000000, fame = 1000000, ticket = 100");
        // A level-10 member who needs a rest, beside the level-1 CEO.
        sql("INSERT INTO staff (account, slot, staff_id, exp, floor, room, rank, stress) "
            "SELECT idx, 1, 2003, 5400, 0, 0, 0, 80 FROM accounts");
        sql("INSERT INTO trading_events VALUES ('ko', '12/20 - 12/27', ?1)",
            {clock.epochSeconds() + 3600});
    }
    // What a second run of a paid operation would move again.
    std::string balances() {
        server::Database db(folder.file("game.db").string());
        auto st = db.prepare(
            "SELECT money || ' ' || cube || ' ' || fame || ' ' || ticket || ' ' || exp || ' ' || "
            "add_staff_box || ' ' || (SELECT COUNT(*) || ' ' || SUM(stress) FROM staff) || ' ' || "
            "IFNULL((SELECT chips || ' ' || trade_tickets FROM event_wallets), '-') FROM accounts");
        return st.step() ? st.text(0) : "";
    }
    Login login;
};

TEST_F(OperationTable, EveryOperationThatChangesStateIsCarriedOutOncePerRequestId) {
    const auto forms = formsThatPay();
    int signedIn = 0;
    for (const server::GameServer::Operation& row : server::GameServer::operations()) {
        const std::string name(row.name);
        SCOPED_TRACE(name);
        if (name == "signin_complete" || name == "signup_complete100100250") {
            EXPECT_FALSE(row.replays) << "there is no account yet to keep its answer for";
            continue;
        }
        ++signedIn;
        const auto form = forms.find(name);
        Fields extra = form == forms.end() ? Fields{} : form->second;
        extra["request_id"] = "walk-" + name;
        const std::string before = balances();
        const Fields first = signedCall(name, login, extra);
        const std::string once = balances();
        const Fields second = signedCall(name, login, extra);
        const bool pays = form != forms.end();
        if (pays) {
            ASSERT_NE(once, before) << "the walk's form is carried out";
        }
        if (row.replays || pays) {
            EXPECT_EQ(balances(), once) << "moved again by the retry";
            EXPECT_EQ(second, first);
        } else {
            EXPECT_EQ(balances(), before) << "a read moves nothing";
        }
    }
    EXPECT_GT(signedIn, 80);
}

// Every row of every table but `unread`, as text.
std::string everything(server::Database& db, const std::string& unread = "") {
    std::string all;
    auto tables = db.prepare(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> ?1 ORDER BY name");
    tables.bind(1, unread);
    while (tables.step()) {
        const std::string table = tables.text(0);
        auto columns = db.prepare("SELECT name FROM pragma_table_info(?1)");
        columns.bind(1, table);
        std::string row;
        while (columns.step())
            row += (row.empty() ? "" : " || ',' || ") + ("quote(\"" + columns.text(0) + "\")");
        auto rows = db.prepare("SELECT group_concat(r, ';') FROM (SELECT " + row + " AS r FROM \"" +
                               table + "\" ORDER BY r)");
        all += table + ": " + (rows.step() ? rows.text(0) : "") + "\n";
    }
    return all;
}

TEST_F(OperationTable, ARefusedRequestLeavesEveryTableAsItWas) {
    int refusals = 0;
    int players = 0;
    for (const server::GameServer::Operation& row : server::GameServer::operations()) {
        const std::string name(row.name);
        if (name == "signin_complete" || name == "signup_complete100100250") continue;
        SCOPED_TRACE(name);
        // A form that asks for nothing the player can have: most operations refuse it.
        const Fields form{{"project_order", "3"}, {"product_num", "1"}, {"coin_num", "-1"},
                          {"visitor", "spy"},     {"appeared_at", "1"}, {"staff_order", "9"}};
        // Share prices walk a few periods on, should a request read them, and the request is
        // the player's first of its kind, should it make something at its first ask.
        clock.advance(600);
        login = newAccount("refused" + std::to_string(++players));
        // The quests count a bank request at the tap, whatever its answer.
        const std::string kept = name == "bank_product_starttime" ? "quests" : "";
        std::string before;
        {
            server::Database db(folder.file("game.db").string());
            before = everything(db, kept);
        }
        const Fields answer = signedCall(name, login, form);
        const auto code = answer.find("success");
        if (code == answer.end()) continue;
        const int64_t value = std::stoll(code->second);
        EXPECT_TRUE(row.done.has(value) || row.refused.has(value))
            << "answers " << value << ", which its row does not name";
        if (!row.refused.has(value)) continue;
        ++refusals;
        server::Database db(folder.file("game.db").string());
        EXPECT_EQ(everything(db, kept), before);
    }
    EXPECT_GT(refusals, 50);
}

TEST_F(OperationTable, NamesEachOperationOnce) {
    std::map<std::string_view, int> seen;
    for (const auto& row : server::GameServer::operations()) ++seen[row.name];
    for (const auto& [name, times] : seen) EXPECT_EQ(times, 1) << name;
}

}  // namespace
}  // namespace server_test
