// The project cycle: a floor's staff start a project, its time runs on the server's clock, cubes
// may pay for the rest, and the finished project pays its reward once. Prices, durations and
// rewards come from the edition's project table and the staff the server has seated; what the
// client sends of them is checked, never taken on trust.
#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/app/tables/BeginnersWingsRules.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/app/tables/ProjectTeam.hpp"
#include "game/app/tables/StaffPersonality.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/app/tables/VehicleRules.hpp"
#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/BeginnersWindow.hpp"
#include "server/CustomerOffers.hpp"
#include "server/EditionTables.hpp"
#include "server/FloorProjects.hpp"
#include "server/GameServer.hpp"
#include "server/QuestProgress.hpp"

namespace server {

namespace {

using game::ProjectRules;

constexpr int64_t kIdle = -1;
constexpr int64_t kSlotsPerFloor = FloorProjects::SLOTS_PER_FLOOR;
// Highest stress at which a member still works.
constexpr int64_t kWorkableStress = 99;
constexpr int64_t kFullStress = 100;
// The share of a project's stress that a floor's upgrade level 0, 1 or 2 takes off.
constexpr std::array<int64_t, 3> kStressCut{0, 30, 75};

Answer refused(int code = kRefused) {
    return Answer().set("success", code);
}

struct Seated {
    int64_t slot = 0, staffId = 0, exp = 0, room = 0, rank = 0, stress = 0;
};

// Every member seated on the floor, in slot order.
std::vector<Seated> floorStaff(Database& db, int64_t account, int64_t floor) {
    auto st = db.prepare(
        "SELECT slot, staff_id, exp, room, rank, stress FROM staff "
        "WHERE account = ?1 AND floor = ?2 AND staff_id <> 0 ORDER BY slot");
    st.bind(1, account).bind(2, floor);
    std::vector<Seated> staff;
    while (st.step())
        staff.push_back({st.integer(0), st.integer(1), st.integer(2), st.integer(3), st.integer(4),
                         st.integer(5)});
    return staff;
}

bool isFloorOpen(Database& db, int64_t account, const Edition& edition, int64_t floor) {
    if (floor < 1 || floor > edition.maxFloor()) return false;
    if (floor == 1) return true;
    auto st = db.prepare("SELECT is_open FROM floors WHERE account = ?1 AND floor = ?2");
    st.bind(1, account).bind(2, floor);
    return st.step() && st.integer(0) == 1;
}

// The coding bonus of the vehicle in use by the server's own record (the lowest id, should
// there be several).
int32_t vehicleCodingBonus(Database& db, int64_t account, const game::IXmlData& tables) {
    auto st = db.prepare(
        "SELECT vehicle FROM vehicles WHERE account = ?1 AND state = 2 ORDER BY vehicle LIMIT 1");
    st.bind(1, account);
    if (!st.step()) return 0;
    return game::VehicleRules::bonusOf(tables.vehicleXML().row(static_cast<int>(st.integer(0))))
        .coding;
}

// What the floor's seated staff are worth to a project, by the rules the game applies too.
game::ProjectTeam floorTeam(Database& db, int64_t account, const game::IXmlData& tables,
                            int64_t floor, const std::vector<Seated>& staff) {
    game::ProjectTeam team(static_cast<int32_t>(floor), vehicleCodingBonus(db, account, tables));
    for (const Seated& m : staff) {
        const game::TableRow row = tables.staffXML().findFirst("id", m.staffId);
        ProjectRules::Member member;
        member.job = row.value("job");
        member.design = row.int32Value("design");
        member.coding = row.int32Value("coding");
        member.creative = row.int32Value("creative");
        member.media = row.int32Value("media");
        member.level = game::StaffRules::levelOf(m.exp);
        member.isCeo = m.slot == 0;
        team.add(member, static_cast<int32_t>(m.room),
                 game::StaffPersonality::codeOf(row.value("personality")));
    }
    return team;
}

struct Running {
    int64_t sumOfWork = 0, startTime = kIdle, complete = 0, synergy = 0, paidFinish = 0;
    // Seconds fixed at the start; -1 for a project started before the server kept them.
    int64_t duration = -1;
};

std::optional<Running> projectOf(Database& db, int64_t account, int64_t project) {
    auto st = db.prepare(
        "SELECT p.sum_of_work, p.start_time, p.complete, COALESCE(t.synergy, 0), "
        "COALESCE(t.paid_finish, 0), COALESCE(t.duration, -1) FROM projects p "
        "LEFT JOIN project_terms t ON t.account = p.account AND t.project = p.project "
        "WHERE p.account = ?1 AND p.project = ?2 AND p.start_time <> -1");
    st.bind(1, account).bind(2, project);
    if (!st.step()) return std::nullopt;
    return Running{st.integer(0), st.integer(1), st.integer(2),
                   st.integer(3), st.integer(4), st.integer(5)};
}

int32_t projectDuration(const game::IXmlData& tables, int64_t project, size_t staffCount,
                        int64_t sumOfWork) {
    return ProjectRules::duration(
        tables.projectXML().row(static_cast<int>(project)).int32Value("requireTime"),
        static_cast<int32_t>(staffCount), static_cast<int32_t>(sumOfWork));
}

// What the clock still owes a running project, in seconds; 0 or less once it is due.
int64_t remainingTime(Database& db, int64_t account, const game::IXmlData& tables, int64_t project,
                      const Running& running, int64_t now) {
    const int64_t total =
        running.duration >= 0
            ? running.duration
            : projectDuration(tables, project,
                              floorStaff(db, account, project / kSlotsPerFloor + 1).size(),
                              running.sumOfWork);
    return total - (now - running.startTime);
}

// What a start fixes for the whole run of a project: its duration is the table's for the
// team, divided by the beginner's ratio the start was given.
struct Terms {
    int64_t project = 0;
    int32_t work = 0;
    int32_t synergy = 0;
    int32_t duration = 0;
    int32_t timeBonusRatio = game::BeginnersWingsRules::NO_BONUS;
};

// A floor ready to start project `project`: open, idle, staffed, nobody worn out, and the
// work and synergy it claims exactly what its seated team gives. Its terms at `now`, or none.
std::optional<Terms> startTerms(Database& db, int64_t account, const Edition& edition,
                                int64_t project, std::optional<int64_t> claimedWork,
                                std::optional<int64_t> claimedSynergy, int64_t now) {
    const int64_t floor = project / kSlotsPerFloor + 1;
    if (!isFloorOpen(db, account, edition, floor) || FloorProjects::isBusy(db, account, floor))
        return std::nullopt;
    const std::vector<Seated> staff = floorStaff(db, account, floor);
    if (staff.empty()) return std::nullopt;
    for (const Seated& m : staff)
        if (m.stress > kWorkableStress) return std::nullopt;
    const game::IXmlData& tables = EditionTables::of(edition);
    const game::ProjectTeam team = floorTeam(db, account, tables, floor, staff);
    if (team.workSum() <= 0 || claimedWork != team.workSum() || claimedSynergy != team.synergy())
        return std::nullopt;
    const int32_t ratio = BeginnersWindow::ratioFor(db, account, project, now);
    const int32_t duration = game::BeginnersWingsRules::shortened(
        projectDuration(tables, project, staff.size(), team.workSum()), ratio);
    return Terms{project, team.workSum(), team.synergy(), duration, ratio};
}

void startProject(Database& db, int64_t account, const Terms& terms, int64_t now) {
    db.prepare(
          "INSERT OR REPLACE INTO projects (account, project, sum_of_work, start_time, complete) "
          "VALUES (?1, ?2, ?3, ?4, 0)")
        .bind(1, account)
        .bind(2, terms.project)
        .bind(3, terms.work)
        .bind(4, now)
        .run();
    db.prepare(
          "INSERT OR REPLACE INTO project_terms (account, project, synergy, paid_finish, "
          "duration, time_bonus_ratio) VALUES (?1, ?2, ?3, 0, ?4, ?5)")
        .bind(1, account)
        .bind(2, terms.project)
        .bind(3, terms.synergy)
        .bind(4, terms.duration)
        .bind(5, terms.timeBonusRatio)
        .run();
}

// The items of a ","-joined list, each a whole number or nothing.
std::vector<std::optional<int64_t>> numbers(std::string_view text) {
    std::vector<std::optional<int64_t>> items;
    while (true) {
        const std::string_view item = text.substr(0, text.find(','));
        int64_t value = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        items.push_back(error == std::errc() && end == item.data() + item.size() && !item.empty()
                            ? std::optional<int64_t>(value)
                            : std::nullopt);
        if (item.size() == text.size()) break;
        text.remove_prefix(item.size() + 1);
    }
    return items;
}

// The floor's first four members hold the staff ranks its customer's project asks.
bool meetsCustomersRanks(const std::vector<Seated>& staff, int64_t floor) {
    std::vector<int32_t> ranks;
    for (const Seated& m : staff) {
        if (ranks.size() == ProjectRules::DESKS_PER_FLOOR) break;
        ranks.push_back(static_cast<int32_t>(m.rank));
    }
    return game::GameSetting::eventProjectConditionMet(static_cast<int32_t>(floor), ranks);
}

}  // namespace

// Starts one project at its table price with the work and synergy of the floor's team. Slot 3
// is the customer's: it starts only on the offer of a customer the server's roll brought, for
// his floor, with the staff ranks that floor's customer asks.
Answer GameServer::projectStartTime(const Session& session) {
    const auto& form = session.form;
    const auto order = form.integer("project_order");
    const int64_t projects = static_cast<int64_t>(session.edition.maxFloor()) * kSlotsPerFloor;
    if (!order || *order < 1 || *order > projects) return refused();
    const int64_t k = *order - 1;
    const game::TableRow row =
        EditionTables::of(session.edition).projectXML().row(static_cast<int>(k));
    const int64_t price = row.int64Value("requireMoney");
    if (form.integer("require_money") != price) return refused();
    const auto terms =
        startTerms(db_, session.account, session.edition, k, form.integer("sum_of_work"),
                   form.integer("sum_of_synergy"), session.now);
    if (!terms) return refused();
    const int64_t floor = k / kSlotsPerFloor + 1;
    const bool forCustomer = k % kSlotsPerFloor == kSlotsPerFloor - 1;
    if (forCustomer && !meetsCustomersRanks(floorStaff(db_, session.account, floor), floor))
        return refused();
    Balances balances = AccountBalances::of(db_, session.account);
    if (balances.money < price) return refused(kShort);
    const auto arrivedAt = form.integer("customer_arrived_at");
    if (forCustomer &&
        (!arrivedAt || !CustomerOffers::take(db_, EditionTables::of(session.edition),
                                             session.account, *arrivedAt, floor, session.now)))
        return refused();
    balances.money -= price;
    AccountBalances::store(db_, session.account, balances);
    startProject(db_, session.account, *terms, session.now);
    QuestProgress(db_, session.edition, session.account).countProjectStart(static_cast<int32_t>(k));
    return Answer()
        .set("success", kDone)
        .set("serverTimeStamp", session.now)
        .set("gamerMoney", balances.money)
        .set("projectOrder", *order)
        .set("sumOfWork", terms->work)
        .set("projectTimeBonusRatio", terms->timeBonusRatio);
}

// Starts the same slot on every floor listed, all or none; the total must be what the table
// asks of those floors.
Answer GameServer::workTogether(const Session& session) {
    const auto& form = session.form;
    const auto slot = form.integer("work_type");
    if (slot != 1 && slot != 2) return refused();
    const auto floors = numbers(form.text("bundle_office_floor"));
    const auto works = numbers(form.text("bundle_sum_of_work"));
    const auto synergies = numbers(form.text("bundle_sum_of_synergy"));
    if (floors.size() != works.size() || floors.size() != synergies.size()) return refused();

    const game::IXmlData& tables = EditionTables::of(session.edition);
    std::vector<Terms> starts;
    int64_t total = 0;
    for (size_t i = 0; i < floors.size(); ++i) {
        if (!floors[i] || *floors[i] < 1 || *floors[i] > session.edition.maxFloor())
            return refused();
        const int64_t k = (*floors[i] - 1) * kSlotsPerFloor + (*slot - 1);
        for (const Terms& taken : starts)
            if (taken.project == k) return refused();
        const auto terms = startTerms(db_, session.account, session.edition, k, works[i],
                                      synergies[i], session.now);
        if (!terms) return refused();
        total += tables.projectXML().row(static_cast<int>(k)).int64Value("requireMoney");
        starts.push_back(*terms);
    }
    if (starts.empty() || form.integer("requireMoney") != total) return refused();
    Balances balances = AccountBalances::of(db_, session.account);
    if (balances.money < total) return refused(kShort);
    balances.money -= total;
    AccountBalances::store(db_, session.account, balances);
    QuestProgress quests(db_, session.edition, session.account);
    for (const Terms& terms : starts) {
        startProject(db_, session.account, terms, session.now);
        quests.countProjectStart(static_cast<int32_t>(terms.project));
    }
    // One slot at one moment: every floor started gets the same ratio.
    return Answer()
        .set("success", kDone)
        .set("gamerMoney", balances.money)
        .set("serverTimeStamp", session.now)
        .set("projectTimeBonusRatio", starts.front().timeBonusRatio);
}

// Marks a project finished once its time is up on the server's clock, or once cubes paid for
// the rest; asked again, a finished one stays finished.
Answer GameServer::projectImmediateComplete(const Session& session) {
    Answer answer;
    answer.set("currentTime", session.now);
    const auto k = session.form.integer("project_num");
    const int64_t projects = static_cast<int64_t>(session.edition.maxFloor()) * kSlotsPerFloor;
    const auto running =
        k && *k >= 0 && *k < projects ? projectOf(db_, session.account, *k) : std::nullopt;
    if (!running) return answer.set("success", kRefused);
    if (running->complete != 1 && running->paidFinish != 1 &&
        remainingTime(db_, session.account, EditionTables::of(session.edition), *k, *running,
                      session.now) > 0)
        return answer.set("success", kRefused);
    db_.prepare("UPDATE projects SET complete = 1 WHERE account = ?1 AND project = ?2")
        .bind(1, session.account)
        .bind(2, *k)
        .run();
    return answer.set("success", kDone).set("projectOrder", *k);
}

// Cubes pay for the rest of a running project at the price of the time it still has to run;
// a player who agreed to pay at least that pays exactly that.
Answer GameServer::useCubeForProject(const Session& session) {
    const auto k = session.form.integer("project_order");
    const auto offered = session.form.integer("cube_num");
    const int64_t projects = static_cast<int64_t>(session.edition.maxFloor()) * kSlotsPerFloor;
    if (!k || *k < 0 || *k >= projects || !offered) return refused();
    const auto running = projectOf(db_, session.account, *k);
    if (!running || running->complete == 1 || running->paidFinish == 1) return refused();
    const int64_t remain = remainingTime(db_, session.account, EditionTables::of(session.edition),
                                         *k, *running, session.now);
    const int64_t price = ProjectRules::cubesForTime(
        static_cast<int32_t>(std::clamp<int64_t>(remain, 0, std::numeric_limits<int32_t>::max())));
    // A client whose clock ran ahead offers too little: it is told the server's time.
    if (*offered < price) return refused().set("serverTimeStamp", session.now);
    Balances balances = AccountBalances::of(db_, session.account);
    if (balances.cube < price) return refused(kShort);
    balances.cube -= price;
    AccountBalances::store(db_, session.account, balances);
    db_.prepare(
           "INSERT INTO project_terms (account, project, synergy, paid_finish) "
           "VALUES (?1, ?2, 0, 1) ON CONFLICT (account, project) DO UPDATE SET paid_finish = 1")
        .bind(1, session.account)
        .bind(2, *k)
        .run();
    return Answer().set("success", kDone).set("gamerCube", balances.cube).set("projectOrder", *k);
}

// Pays a finished project once: its table money with the floor's synergy, fame, experience,
// maybe recruit tickets, and experience and stress to the floor's first four members.
Answer GameServer::getReward(const Session& session) {
    const auto& form = session.form;
    const auto floor = form.integer("floor_num");
    const auto k = form.integer("project_num");
    const int64_t projects = static_cast<int64_t>(session.edition.maxFloor()) * kSlotsPerFloor;
    if (!floor || !k || *k < 0 || *k >= projects || *k / kSlotsPerFloor + 1 != *floor)
        return refused();
    const auto running = projectOf(db_, session.account, *k);
    if (!running || running->complete != 1) return refused();

    const game::TableRow row =
        EditionTables::of(session.edition).projectXML().row(static_cast<int>(*k));
    struct Claim {
        const char* field;
        const char* column;
    };
    static constexpr std::array<Claim, 7> kClaims{{{"reward_money", "rewardMoney"},
                                                   {"reward_fame", "rewardFame"},
                                                   {"reward_cube", "rewardCube"},
                                                   {"cube_random", "cubeRandom"},
                                                   {"exp_for_gamer", "userExp"},
                                                   {"exp_for_staff", "staffExp"},
                                                   {"staff_stress", "staffStress"}}};
    for (const Claim& claim : kClaims)
        if (form.integer(claim.field) != row.int64Value(claim.column)) return refused();

    const int64_t rewardMoney = row.int64Value("rewardMoney");
    const int64_t rewardCube = row.int64Value("rewardCube");
    const int64_t chance = row.int64Value("cubeRandom");
    int64_t tickets = 0;
    if (rewardCube > 0 && chance > 0) {
        const int64_t roll = static_cast<int64_t>(random_->next() * 100) + 1;
        if (roll <= chance) tickets = rewardCube;
    }
    Balances balances = AccountBalances::of(db_, session.account);
    balances.money += rewardMoney + rewardMoney * running->synergy / 100;
    balances.fame += row.int64Value("rewardFame");
    balances.exp += row.int64Value("userExp");
    balances.ticket += tickets;
    AccountBalances::store(db_, session.account, balances);

    auto level = db_.prepare("SELECT level FROM floor_upgrades WHERE account = ?1 AND floor = ?2");
    level.bind(1, session.account).bind(2, *floor);
    const int64_t upgrade = level.step() ? std::clamp<int64_t>(level.integer(0), 0, 2) : 0;
    const int64_t stress = row.int64Value("staffStress") * (100 - kStressCut[upgrade]) / 100;

    Answer answer;
    answer.set("success", kDone)
        .set("gamerMoney", balances.money)
        .set("gamerFame", balances.fame)
        .set("gamerExp", balances.exp)
        .set("gamerTicket", balances.ticket)
        .set("projectOrder", *k)
        .set("getCubeNum", tickets);
    const std::vector<Seated> staff = floorStaff(db_, session.account, *floor);
    for (int n = 1; n <= ProjectRules::DESKS_PER_FLOOR; ++n) {
        if (n > static_cast<int>(staff.size())) {
            answer.set("selectedStaffOrder", n, "")
                .set("selectedStaffExp", n, "")
                .set("selectedStaffStress", n, "");
            continue;
        }
        const Seated& m = staff[n - 1];
        const int64_t exp = m.exp + row.int64Value("staffExp");
        const int64_t newStress = std::min(m.stress + stress, kFullStress);
        db_.prepare("UPDATE staff SET exp = ?1, stress = ?2 WHERE account = ?3 AND slot = ?4")
            .bind(1, exp)
            .bind(2, newStress)
            .bind(3, session.account)
            .bind(4, m.slot)
            .run();
        answer.set("selectedStaffOrder", n, m.slot)
            .set("selectedStaffExp", n, exp)
            .set("selectedStaffStress", n, newStress);
    }

    for (const char* sql : {"DELETE FROM projects WHERE account = ?1 AND project = ?2",
                            "DELETE FROM project_terms WHERE account = ?1 AND project = ?2"})
        db_.prepare(sql).bind(1, session.account).bind(2, *k).run();
    return answer;
}

}  // namespace server
