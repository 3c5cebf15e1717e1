// The campus: each account's plots, built, upgraded and demolished at the prices of the
// edition's construction table, completed by the server's clock (or early once cubes paid
// for it), and paying each building's reward once per term. Every amount a request claims is
// checked against the same rules the game reckons with.
#include <cmath>
#include <optional>
#include <vector>

#include "game/app/tables/CampusRules.hpp"
#include "game/app/tables/PlayerLevels.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/CubePrice.hpp"
#include "server/EditionTables.hpp"
#include "server/GameServer.hpp"
#include "server/ListField.hpp"

namespace server {

namespace {

using namespace campus_codes;

using game::CampusBuilding;
using game::CampusRules;

// A money price is the one in effect at some moment this recent: the catalogue fixes the
// price when it opens and the player may take a while to place the building.
constexpr int64_t kPriceStampWindow = 600;

struct Plot {
    int64_t areaId = 0;
    int64_t btype = -1;
    int64_t startTime = 0;
    int64_t status = CampusRules::EMPTY_AREA;
    int64_t grade = 0;
    int64_t rewardStartTime = -1;
    bool paidFinish = false;
};

std::optional<Plot> plotOf(Database& db, int64_t account, int64_t areaId) {
    auto st = db.prepare(
        "SELECT btype, start_time, status, grade, reward_start_time, paid_finish "
        "FROM campus_plots WHERE account = ?1 AND area_id = ?2");
    st.bind(1, account).bind(2, areaId);
    if (!st.step()) return std::nullopt;
    return Plot{areaId,        st.integer(0), st.integer(1),     st.integer(2),
                st.integer(3), st.integer(4), st.integer(5) != 0};
}

void store(Database& db, int64_t account, const Plot& p) {
    db.prepare(
          "INSERT OR REPLACE INTO campus_plots (account, area_id, btype, start_time, status, "
          "grade, reward_start_time, paid_finish) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")
        .bind(1, account)
        .bind(2, p.areaId)
        .bind(3, p.btype)
        .bind(4, p.startTime)
        .bind(5, p.status)
        .bind(6, p.grade)
        .bind(7, p.rewardStartTime)
        .bind(8, p.paidFinish ? 1 : 0)
        .run();
}

// What stands on a plot: its record, or the old house of a plot never touched.
std::optional<Plot> standing(Database& db, int64_t account, int64_t areaId) {
    if (auto p = plotOf(db, account, areaId)) return p;
    if (const auto house = CampusRules::oldHouseOf(static_cast<int32_t>(areaId)))
        return Plot{areaId, *house, 0, CampusRules::COMPLETED_CONSTRUCT, 0, -1, false};
    return std::nullopt;
}

std::optional<CampusBuilding> buildingOf(const Edition& edition, int64_t btype) {
    if (btype < 0) return std::nullopt;
    return CampusBuilding::find(EditionTables::of(edition).constructXML(),
                                static_cast<int32_t>(btype));
}

bool isPlot(int64_t areaId) {
    return areaId >= 0 && areaId < CampusRules::PLOT_COUNT;
}

// A building of that type stands or is under construction on another plot.
bool typeStandsElsewhere(Database& db, int64_t account, int64_t btype, int64_t areaId) {
    auto st = db.prepare(
        "SELECT 1 FROM campus_plots WHERE account = ?1 AND btype = ?2 AND status > 0 "
        "AND area_id <> ?3");
    st.bind(1, account).bind(2, btype).bind(3, areaId);
    return st.step();
}

// The money price of a new construction at some stamp of the recent window.
bool moneyPriceHolds(int64_t claim, double tablePrice, int64_t now) {
    for (int64_t stamp = now - kPriceStampWindow; stamp <= now; ++stamp)
        if (CampusRules::changeConstructPrice(tablePrice, stamp) == claim) return true;
    return false;
}

struct Claim {
    int64_t money;
    int64_t cube;
    int64_t fame;
};

std::optional<Claim> claimOf(const Form& form) {
    const auto money = form.integer("requireMoney");
    const auto cube = form.integer("requireCube");
    const auto fame = form.integer("requireFame");
    if (!money || !cube || !fame) return std::nullopt;
    return Claim{*money, *cube, *fame};
}

// The claim is exactly what a new construction costs: the table's cubes or fame, or its
// money at a recent stamp; nothing in the other two currencies.
bool newPriceHolds(const CampusBuilding& building, const Claim& claim, int64_t now) {
    const double number = CampusRules::getPriceNumberType(building.price);
    if (std::isnan(number) || number < 0) return false;
    switch (CampusRules::priceKind(building.price)) {
        case CampusRules::PriceKind::Money:
            return claim.cube == 0 && claim.fame == 0 && moneyPriceHolds(claim.money, number, now);
        case CampusRules::PriceKind::Cube:
            return claim.money == 0 && claim.fame == 0 &&
                   claim.cube == static_cast<int64_t>(number);
        case CampusRules::PriceKind::Fame:
            return claim.money == 0 && claim.cube == 0 &&
                   claim.fame == static_cast<int64_t>(number);
    }
    return false;
}

// A money claim for a new construction that is one of the prices the row swings through,
// though not one of the recent window's.
bool moneyPriceMoved(const CampusBuilding& building, const Claim& claim) {
    const double number = CampusRules::getPriceNumberType(building.price);
    if (CampusRules::priceKind(building.price) != CampusRules::PriceKind::Money ||
        std::isnan(number) || number < 0 || claim.cube != 0 || claim.fame != 0)
        return false;
    return claim.money >= static_cast<int64_t>(number * CampusRules::LOWEST_PRICE_FACTOR) &&
           claim.money <= static_cast<int64_t>(number * CampusRules::HIGHEST_PRICE_FACTOR);
}

bool canPay(const Balances& b, const Claim& c) {
    return b.money >= c.money && b.cube >= c.cube && b.fame >= c.fame;
}

Balances paid(Balances b, const Claim& c) {
    b.money -= c.money;
    b.cube -= c.cube;
    b.fame -= c.fame;
    return b;
}

Answer startAnswer(int64_t now, int64_t btype, const Balances& b) {
    return Answer()
        .set("success", kDone)
        .set("serverTimeStamp", now)
        .set("btype", btype)
        .set("gamerMoney", b.money)
        .set("gamerCube", b.cube)
        .set("gamerFame", b.fame);
}

}  // namespace

// The plot list: every record of the account's plots, in plot order; 2 while it has none.
Answer GameServer::loadConstruct(const Session& session) {
    auto st = db_.prepare(
        "SELECT area_id, btype, start_time, grade, status, reward_start_time FROM campus_plots "
        "WHERE account = ?1 ORDER BY area_id");
    st.bind(1, session.account);
    std::vector<std::vector<int64_t>> columns(6);
    while (st.step())
        for (size_t c = 0; c < columns.size(); ++c) columns[c].push_back(st.integer(int(c)));
    if (columns[0].empty()) return Answer().set("success", kNoCampus);
    return Answer()
        .set("success", kDone)
        .set("bundle_area_id", ListField::join(columns[0], ','))
        .set("bundle_type", ListField::join(columns[1], ','))
        .set("bundle_start_time", ListField::join(columns[2], ','))
        .set("bundle_grade", ListField::join(columns[3], ','))
        .set("bundle_status", ListField::join(columns[4], ','))
        .set("bundle_reward_start_time", ListField::join(columns[5], ','));
}

// A new building on an empty or cleared plot that takes its kind, an upgrade of a standing
// general building by one grade, or a demolition; each at the price its rules fix.
Answer GameServer::constructStart(const Session& session) {
    const auto areaId = session.form.integer("area_id");
    const auto btype = session.form.integer("btype");
    const auto grade = session.form.integer("grade");
    const auto status = session.form.integer("status");
    const auto claim = claimOf(session.form);
    if (!areaId || !btype || !grade || !status || !claim || !isPlot(*areaId))
        return Answer().set("success", kRefused);
    if (claim->money < 0 || claim->cube < 0 || claim->fame < 0)
        return Answer().set("success", kRefused);
    const std::optional<Plot> current = standing(db_, session.account, *areaId);
    const Balances before = AccountBalances::of(db_, session.account);

    if (*status == CampusRules::DEMOLISHED) {
        if (*btype != -1 || *grade != 0 || !current || current->status <= 0)
            return Answer().set("success", kRefused);
        const auto building = buildingOf(session.edition, current->btype);
        const int64_t price = building ? CampusRules::demolitionPrice(*building) : 0;
        if (claim->money != price || claim->cube != 0 || claim->fame != 0)
            return Answer().set("success", kRefused);
        if (!canPay(before, *claim)) return Answer().set("success", kShort);
        Plot cleared = *current;
        cleared.startTime = 0;
        cleared.status = CampusRules::DEMOLISHED;
        cleared.grade = 0;
        cleared.rewardStartTime = -1;
        cleared.paidFinish = false;
        store(db_, session.account, cleared);
        const Balances after = paid(before, *claim);
        AccountBalances::store(db_, session.account, after);
        return startAnswer(session.now, current->btype, after);
    }

    if (*status != CampusRules::ON_CONSTRUCT) return Answer().set("success", kRefused);
    const auto building = buildingOf(session.edition, *btype);
    const int32_t kind = CampusRules::kindOf(static_cast<int32_t>(*btype));
    if (!building || kind == CampusRules::OLD_HOUSE ||
        !CampusRules::takesKind(static_cast<int32_t>(*areaId), kind))
        return Answer().set("success", kRefused);

    const bool upgrade = current && current->status == CampusRules::COMPLETED_CONSTRUCT;
    Plot next{*areaId, *btype, session.now, CampusRules::ON_CONSTRUCT, *grade, -1, false};
    if (upgrade) {
        // The standing building one grade up; its reward period runs on at the old grade.
        const auto price =
            CampusRules::upgradePrice(*building, static_cast<int32_t>(current->grade));
        if (current->btype != *btype || *grade != current->grade + 1 || !price ||
            claim->money != *price || claim->cube != 0 || claim->fame != 0)
            return Answer().set("success", kRefused);
        next.rewardStartTime = current->rewardStartTime;
    } else {
        const bool cleared = !current || current->status <= CampusRules::EMPTY_AREA;
        const int32_t level =
            game::PlayerLevels::levelOf(AccountBalances::of(db_, session.account).exp);
        const bool oneOfAType =
            kind == CampusRules::ETC || !typeStandsElsewhere(db_, session.account, *btype, *areaId);
        if (!cleared || *grade != 0 || building->requireLevel > level || !oneOfAType)
            return Answer().set("success", kRefused);
        if (!newPriceHolds(*building, *claim, session.now))
            return moneyPriceMoved(*building, *claim)
                       ? Answer().set("success", kPriceMoved).set("serverTimeStamp", session.now)
                       : Answer().set("success", kRefused);
    }
    if (!canPay(before, *claim)) return Answer().set("success", kShort);
    store(db_, session.account, next);
    const Balances after = paid(before, *claim);
    AccountBalances::store(db_, session.account, after);
    return startAnswer(session.now, *btype, after);
}

// A construction whose time has run out by the server's clock, or whose rest cubes paid for,
// stands complete; its first reward period begins now.
Answer GameServer::constructComplete(const Session& session) {
    const auto areaId = session.form.integer("area_id");
    const auto grade = session.form.integer("grade");
    if (!areaId || !grade || !isPlot(*areaId)) return Answer().set("success", kRefused);
    auto p = plotOf(db_, session.account, *areaId);
    if (!p || p->grade != *grade) return Answer().set("success", kRefused);
    // Reported again after its answer was lost: complete already, its period as it began.
    if (p->status == CampusRules::COMPLETED_CONSTRUCT)
        return Answer()
            .set("success", kDone)
            .set("area_id", *areaId)
            .set("serverTimeStamp", p->rewardStartTime);
    if (p->status != CampusRules::ON_CONSTRUCT) return Answer().set("success", kRefused);
    const auto building = buildingOf(session.edition, p->btype);
    if (!building) return Answer().set("success", kRefused);
    const int32_t duration =
        CampusRules::constructionDuration(*building, static_cast<int32_t>(p->grade));
    if (!p->paidFinish && CampusRules::remainingTime(duration, p->startTime, session.now) > 0)
        return Answer().set("success", kRefused);
    const bool pays = building->rewardTerm > 0;
    p->startTime = 0;
    p->status = CampusRules::COMPLETED_CONSTRUCT;
    p->rewardStartTime = pays ? session.now : -1;
    p->paidFinish = false;
    store(db_, session.account, *p);
    return Answer()
        .set("success", kDone)
        .set("area_id", *areaId)
        .set("serverTimeStamp", session.now);
}

// Cubes for the time a running construction has left; its completion may then come at once.
Answer GameServer::useCubeConstruct(const Session& session) {
    const auto areaId = session.form.integer("area_id");
    const auto cubes = session.form.integer("cube_num");
    if (!areaId || !cubes || !isPlot(*areaId)) return Answer().set("success", kRefused);
    auto p = plotOf(db_, session.account, *areaId);
    if (!p || p->status != CampusRules::ON_CONSTRUCT || p->paidFinish)
        return Answer().set("success", kRefused);
    const auto building = buildingOf(session.edition, p->btype);
    if (!building) return Answer().set("success", kRefused);
    const int64_t remaining = CampusRules::remainingTime(
        CampusRules::constructionDuration(*building, static_cast<int32_t>(p->grade)), p->startTime,
        session.now);
    if (remaining <= 0 || !CubePrice::holds(*cubes, remaining))
        return Answer().set("success", kRefused);
    Balances b = AccountBalances::of(db_, session.account);
    if (b.cube < *cubes) return Answer().set("success", kShort);
    b.cube -= *cubes;
    AccountBalances::store(db_, session.account, b);
    p->paidFinish = true;
    store(db_, session.account, *p);
    return Answer().set("success", kDone).set("gamerCube", b.cube);
}

// One period's reward of a building whose term has passed, once; the server rolls a
// three-valued reward itself. During an upgrade the grade below pays.
Answer GameServer::getConstructReward(const Session& session) {
    const auto areaId = session.form.integer("area_id");
    const auto money = session.form.integer("reward_money");
    const auto fame = session.form.integer("reward_fame");
    const auto exp = session.form.integer("reward_exp");
    if (!areaId || !money || !fame || !exp || !isPlot(*areaId))
        return Answer().set("success", kRefused);
    auto p = plotOf(db_, session.account, *areaId);
    if (!p || p->status <= CampusRules::EMPTY_AREA || p->rewardStartTime < 0)
        return Answer().set("success", kRefused);
    const auto building = buildingOf(session.edition, p->btype);
    if (!building || building->rewardTerm <= 0 ||
        session.now - p->rewardStartTime < building->rewardTerm)
        return Answer().set("success", kRefused);
    const int32_t paidGrade =
        static_cast<int32_t>(p->status == CampusRules::ON_CONSTRUCT ? p->grade - 1 : p->grade);
    const auto span = CampusRules::rewardSpan(building->reward, paidGrade);
    const int64_t claimed = *money + *fame + *exp;
    const bool inField = [&] {
        switch (span.kind) {
            case CampusRules::RewardKind::Money:
                return *fame == 0 && *exp == 0;
            case CampusRules::RewardKind::Fame:
                return *money == 0 && *exp == 0;
            case CampusRules::RewardKind::Exp:
                return *money == 0 && *fame == 0;
        }
        return false;
    }();
    if (!inField || claimed < span.low || claimed > span.high)
        return Answer().set("success", kRefused);
    const int32_t amount = CampusRules::periodReward(building->reward, paidGrade,
                                                     CampusRules::rollOf(random_->next()));
    if (span.low == span.high && claimed != amount) return Answer().set("success", kRefused);

    Balances b = AccountBalances::of(db_, session.account);
    switch (span.kind) {
        case CampusRules::RewardKind::Money:
            b.money += amount;
            break;
        case CampusRules::RewardKind::Fame:
            b.fame += amount;
            break;
        case CampusRules::RewardKind::Exp:
            b.exp += amount;
            break;
    }
    AccountBalances::store(db_, session.account, b);
    p->rewardStartTime = session.now;
    store(db_, session.account, *p);
    return Answer()
        .set("success", kDone)
        .set("serverTimeStamp", session.now)
        .set("gamerMoney", b.money)
        .set("gamerFame", b.fame)
        .set("gamerExp", b.exp);
}

}  // namespace server
