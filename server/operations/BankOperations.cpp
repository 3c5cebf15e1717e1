// The bank: loans, deposits and investments, each priced and timed by the edition's tables at
// the player's level and by the server's clock. A product runs once at a time, is paid out or
// repaid once, and then moves up a level.
#include <algorithm>

#include "game/app/tables/BankRules.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/EditionTables.hpp"
#include "server/GameServer.hpp"
#include "server/NewAccount.hpp"
#include "server/QuestProgress.hpp"

namespace server {

namespace {

using game::BankRules;

// Not enough money or cubes; for a collection, a refused claim.

struct Holding {
    int64_t level = NewAccount::kBankLevel;
    int64_t start = -1;
    int64_t complete = 0;
    bool running() const { return start != -1 && complete != 1; }
    bool over() const { return start != -1 && complete == 1; }
};

bool isProduct(int64_t product) {
    return product >= BankRules::LOAN && product <= BankRules::INVEST;
}

// A product the account never held is free at the first level.
Holding holdingOf(Database& db, int64_t account, int64_t product) {
    auto st = db.prepare(
        "SELECT level, start_time, complete FROM bank_products WHERE account = ?1 AND kind = ?2");
    st.bind(1, account).bind(2, product);
    if (!st.step()) return {};
    return {st.integer(0), st.integer(1), st.integer(2)};
}

void store(Database& db, int64_t account, int64_t product, const Holding& h) {
    db.prepare(
          "INSERT OR REPLACE INTO bank_products (account, kind, level, start_time, complete) "
          "VALUES (?1, ?2, ?3, ?4, ?5)")
        .bind(1, account)
        .bind(2, product)
        .bind(3, h.level)
        .bind(4, h.start)
        .bind(5, h.complete)
        .run();
}

BankRules::Product productAt(const Edition& edition, int64_t product, int64_t level) {
    return BankRules::product(EditionTables::of(edition), static_cast<int32_t>(product),
                              static_cast<int32_t>(std::clamp<int64_t>(
                                  level, 1, BankRules::levelCap(static_cast<int32_t>(product)))));
}

int64_t moneyOf(Database& db, int64_t account) {
    return AccountBalances::of(db, account).money;
}

void setMoney(Database& db, int64_t account, int64_t money) {
    Balances balances = AccountBalances::of(db, account);
    balances.money = money;
    AccountBalances::store(db, account, balances);
}

// Where the company's income stands now, kept with the product: from a loan's start, then from
// the moment its end was reported.
void markIncome(Database& db, int64_t account, int64_t product) {
    db.prepare(
          "UPDATE bank_products SET income_mark = (SELECT income FROM accounts WHERE idx = ?1) "
          "WHERE account = ?1 AND kind = ?2")
        .bind(1, account)
        .bind(2, product)
        .run();
}

// The extra interest of an overdue loan: its level's percent of all the income that came in
// since it fell due, or since it started when its end was never reported.
int64_t overdueInterest(Database& db, int64_t account, int64_t level) {
    auto st = db.prepare(
        "SELECT a.income - b.income_mark FROM accounts a JOIN bank_products b ON b.account = "
        "a.idx WHERE a.idx = ?1 AND b.kind = ?2");
    st.bind(1, account).bind(2, int64_t{BankRules::LOAN});
    const int64_t income = st.step() ? std::max<int64_t>(st.integer(0), 0) : 0;
    const int64_t percent = BankRules::overduePercent(static_cast<int32_t>(level));
    return income / 100 * percent + income % 100 * percent / 100;
}

// Repaid or collected: free again, one level up.
void close(Database& db, int64_t account, int64_t product, Holding& h) {
    h = {h.level + 1, -1, 0};
    store(db, account, product, h);
}

}  // namespace

// A free product starts at its row's amount: a loan lends it, a deposit or an investment takes
// it from the money.
Answer GameServer::bankProductStartTime(const Session& session) {
    const int64_t product = session.form.integer("product_num").value_or(0);
    Answer answer;
    answer.set("currentTime", session.now).set("bankProductKind", product);
    if (!isProduct(product)) return answer.set("success", kRefused);
    // The quest counts the player's request, whatever comes of it.
    session.keep([this, &session, product] {
        QuestProgress(db_, session.edition, session.account).countBankRequest(product);
    });
    Holding h = holdingOf(db_, session.account, product);
    const BankRules::Product row = productAt(session.edition, product, h.level);
    if (h.start != -1 || !row.exists ||
        session.form.integer("available_money") != std::optional<int64_t>(row.money))
        return answer.set("success", kRefused);
    const int64_t money = moneyOf(db_, session.account);
    if (product != BankRules::LOAN && money < row.money) return answer.set("success", kShort);

    const int64_t after = product == BankRules::LOAN ? money + row.money : money - row.money;
    setMoney(db_, session.account, after);
    h.start = session.now;
    h.complete = 0;
    store(db_, session.account, product, h);
    markIncome(db_, session.account, product);
    return answer.set("success", kDone).set("gamerMoney", after);
}

// A loan, running or overdue, is repaid at its row's amount; an overdue one (by the server's
// clock) with its extra interest as well.
Answer GameServer::bankProductRepay(const Session& session) {
    const int64_t product = session.form.integer("product_num").value_or(0);
    Answer answer;
    answer.set("currentTime", session.now).set("bankProductKind", product);
    if (product != BankRules::LOAN) return answer.set("success", kRefused);
    Holding h = holdingOf(db_, session.account, product);
    const BankRules::Product row = productAt(session.edition, product, h.level);
    if (h.start == -1 || session.form.integer("payment") != std::optional<int64_t>(row.result))
        return answer.set("success", kRefused);
    const bool overdue = BankRules::remainingTime(row.requiredTime, h.start, session.now) <= 0;
    const int64_t interest = overdue ? overdueInterest(db_, session.account, h.level) : 0;
    const int64_t money = moneyOf(db_, session.account);
    if (money < row.result || money - row.result < interest) return answer.set("success", kShort);

    const int64_t after = money - row.result - interest;
    setMoney(db_, session.account, after);
    close(db_, session.account, product, h);
    return answer.set("success", kDone)
        .set("gamerMoney", after)
        .set("extraInterest", interest)
        .set("bankLoanLevel", h.level);
}

Answer GameServer::getDepositRewardMoney(const Session& session) {
    return collectBankProduct(session, BankRules::DEPOSIT, "bankDepositLevel");
}

Answer GameServer::getInvestRewardMoney(const Session& session) {
    return collectBankProduct(session, BankRules::INVEST, "bankInvestLevel");
}

// A matured deposit or investment pays its row's amount once; asked again, it is free and
// pays nothing.
Answer GameServer::collectBankProduct(const Session& session, int64_t product,
                                      std::string_view levelField) {
    Answer answer;
    answer.set("currentTime", session.now);
    Holding h = holdingOf(db_, session.account, product);
    const BankRules::Product row = productAt(session.edition, product, h.level);
    if (!h.over() || session.form.integer("reward_money") != std::optional<int64_t>(row.result))
        return answer.set("success", kShort);

    const int64_t money = moneyOf(db_, session.account) + row.result;
    setMoney(db_, session.account, money);
    close(db_, session.account, product, h);
    return answer.set("success", kDone).set("gamerMoney", money).set(levelField, h.level);
}

Answer GameServer::useCubeForDeposit(const Session& session) {
    return finishBankProductNow(session, BankRules::DEPOSIT);
}

Answer GameServer::useCubeForInvest(const Session& session) {
    return finishBankProductNow(session, BankRules::INVEST);
}

// Cubes for the time a running deposit or investment has left; its term is then over by the
// clock, and its end is reported as any other. A player who agreed to pay at least the price
// pays exactly that.
Answer GameServer::finishBankProductNow(const Session& session, int64_t product) {
    const auto offered = session.form.integer("cube_num_for_complete");
    Holding h = holdingOf(db_, session.account, product);
    const BankRules::Product row = productAt(session.edition, product, h.level);
    if (!offered || !h.running()) return Answer().set("success", kRefused);
    const auto price =
        BankRules::finishNowCubes(BankRules::remainingTime(row.requiredTime, h.start, session.now));
    if (!price || *offered < *price) return Answer().set("success", kRefused);
    Balances balances = AccountBalances::of(db_, session.account);
    const int64_t cube = balances.cube;
    if (cube < *price) return Answer().set("success", kShort);

    balances.cube = cube - *price;
    AccountBalances::store(db_, session.account, balances);
    h.start = session.now - row.requiredTime;
    store(db_, session.account, product, h);
    return Answer().set("success", kDone).set("gamerCube", cube - *price);
}

// A running product whose term has passed by the server's clock is marked over; a product that
// is free, already over or still running is refused and stays as it is. Either answer names the
// product asked about: only `success` tells them apart.
Answer GameServer::bankProductComplete(const Session& session) {
    const int64_t product = session.form.integer("product_num").value_or(0);
    Answer answer;
    answer.set("currentTime", session.now).set("bankProductKind", product);
    if (!isProduct(product)) return answer.set("success", kRefused);
    Holding h = holdingOf(db_, session.account, product);
    const BankRules::Product row = productAt(session.edition, product, h.level);
    if (!h.running() || !row.exists ||
        BankRules::remainingTime(row.requiredTime, h.start, session.now) > 0)
        return answer.set("success", kRefused);
    h.complete = 1;
    store(db_, session.account, product, h);
    if (product == BankRules::LOAN) markIncome(db_, session.account, product);
    return answer.set("success", kDone);
}

}  // namespace server
