// The item store's rename: a bought right to one new company name, kept until it is used.
#include "game/app/tables/SmallStoreRules.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"
#include "server/SignUpRules.hpp"

namespace server {

namespace {

using namespace rename_codes;

using game::SmallStoreRules;

bool holdsRight(Database& db, int64_t account) {
    auto st = db.prepare("SELECT 1 FROM rename_rights WHERE account = ?1");
    st.bind(1, account);
    return st.step();
}

int64_t cubes(Database& db, int64_t account) {
    return AccountBalances::of(db, account).cube;
}

}  // namespace

// 1 the right is bought, or was bought before and is still unused (nothing is charged again);
// 2 the cubes do not reach the price, or the price claimed is not the store's.
Answer GameServer::buyCompanyNameChange(const Session& session) {
    const auto price = session.form.integer("required_cube_num");
    if (!price || *price != SmallStoreRules::RENAME_PRICE_CUBES)
        return Answer().set("success", kNotEnoughCubes);
    if (holdsRight(db_, session.account))
        return Answer().set("success", kDone).set("gamerCube", cubes(db_, session.account));
    const int64_t balance = cubes(db_, session.account);
    if (balance < *price) return Answer().set("success", kNotEnoughCubes);
    AccountBalances::set(db_, session.account, &Balances::cube, balance - *price);
    db_.prepare("INSERT INTO rename_rights (account, bought_at) VALUES (?1, ?2)")
        .bind(1, session.account)
        .bind(2, session.now)
        .run();
    return Answer().set("success", kDone).set("gamerCube", balance - *price);
}

// 1 the name is stored and the right used up; 2 no usable name; 5 the name is taken in the
// edition (the company's own included); 3 no right was bought.
Answer GameServer::tallowBrookNameChange(const Session& session) {
    if (!holdsRight(db_, session.account)) return Answer().set("success", kNoRight);
    // Stored and compared in the form sign-up keeps names in.
    const auto name = SignUpRules::normalName(session.form.text("company_name"));
    if (!name) return Answer().set("success", kNoUsableName);
    if (accounts_.companyNameTaken(session.edition, *name))
        return Answer().set("success", kNameTaken);
    accounts_.nameCompany(session.account, *name);
    db_.prepare("DELETE FROM rename_rights WHERE account = ?1").bind(1, session.account).run();
    return Answer().set("success", kDone).set("companyName", *name);
}

}  // namespace server
