/*
 * Decides which quests an event or the state of the tower moves, using fixed tables in which an
 * entry's position is the quest's order. For the four counted chains two separate questions are
 * asked: projectCounts, staffCounts, stockCounts or otherCounts tells whether the event fits the
 * order, and canStep tells whether the stored entry has room for another step. The floor chain
 * works apart, as floorOrdersReached derives its orders from the tower's height and upgrade
 * levels. No state is kept here; progress comes in from the caller, so inserting or moving a table
 * entry changes the rule that existing progress is counted by.
 */
#include "game/app/tables/QuestRules.hpp"

#include <array>
#include <cstddef>

namespace game {

namespace {

constexpr int32_t kNone = -1;

// The floor quests of one floor: opened (none for the lobby and floor 1), upgraded once and
// upgraded twice.
struct FloorOrders {
    int32_t opened;
    int32_t levelOne;
    int32_t levelTwo;
};
// The lobby's two orders fill the gaps 8 and 18 that the floor table leaves, so together they
// cover 0 to 90 once each.
constexpr FloorOrders kLobby = {kNone, 8, 18};
// Floors 1 to 30.
constexpr std::array<FloorOrders, QuestRules::TOP_QUEST_FLOOR> kFloors = {{
    {kNone, 1, 3}, {0, 4, 6},    {2, 7, 9},    {5, 11, 12},  {10, 14, 15}, {13, 17, 19},
    {16, 21, 22},  {20, 24, 25}, {23, 27, 28}, {26, 30, 31}, {29, 33, 34}, {32, 36, 37},
    {35, 39, 40},  {38, 42, 43}, {41, 45, 46}, {44, 48, 49}, {47, 51, 52}, {50, 54, 55},
    {53, 57, 58},  {56, 59, 60}, {61, 62, 63}, {64, 65, 66}, {67, 68, 69}, {70, 71, 72},
    {73, 74, 75},  {76, 77, 78}, {79, 80, 81}, {82, 83, 84}, {85, 86, 87}, {88, 89, 90},
}};
// Written by hand, not derived: 30 floors with 3 orders make 90, less the missing opening order of
// floor 1, plus 2 for the lobby. It must change along with the tables above.
constexpr int32_t kFloorOrders = 91;

// A project quest names one project by its index, or any start, or a slot of any floor.
constexpr int32_t ANY = -1;
// The markers are negative so that they cannot be confused with a project index, which starts at
// 0.
constexpr int32_t S1 = -2;
constexpr int32_t S2 = -3;
constexpr int32_t S3 = -4;
// Indexed by order: order 1 asks for project 3, order 2 takes any start and order 8 takes a start
// in slot 2.
constexpr std::array<int32_t, 90> kProjectRules = {
    0,  3,   ANY, 1,   4,   6,  ANY, 7,   S2, S3,   //
    9,  10,  12,  S2,  13,  15, ANY, 16,  18, S3,   //
    19, 21,  22,  ANY, 24,  25, 27,  S2,  28, 30,   //
    31, ANY, 33,  34,  S2,  36, 37,  39,  S3, 40,   //
    42, ANY, 43,  45,  S3,  46, 48,  49,  S2, 51,   //
    52, 54,  ANY, 55,  57,  58, ANY, ANY, 60, 61,   //
    S1, 63,  64,  S2,  66,  67, ANY, 69,  70, S3,   //
    72, 73,  ANY, ANY, ANY, 75, 76,  S1,  78, 79,   //
    S2, 81,  82,  ANY, 84,  85, S3,  87,  88, ANY,  //
};

// Staff quests: which event, and what the hire must be.
enum class Staff {
    Hire,
    Design,
    Coding,
    Creative,
    Media,
    Grade2,
    Grade3,
    Grade4,
    Recruit,
    Education,
    Vacation,
    AllVacation,
    Promotion,
    Firing
};
// Indexed by order, so order 2 wants a creative hire. If the size were raised without adding
// entries, the new places would silently become Hire, the enumerator with value 0.
constexpr std::array<Staff, 72> kStaffRules = [] {
    using enum Staff;
    return std::array<Staff, 72>{
        Hire,      Hire,      Creative,  Education,   Media,       Coding,      Grade2,
        Design,    Vacation,  Recruit,   Promotion,   Education,   Hire,        Vacation,
        Coding,    Grade2,    Design,    Creative,    Hire,        Firing,      Grade2,
        Vacation,  Education, Promotion, Grade3,      Hire,        AllVacation, Promotion,
        Coding,    Vacation,  Creative,  Firing,      Design,      Education,   Media,
        Grade2,    Vacation,  Promotion, Hire,        AllVacation, Education,   Hire,
        Promotion, Hire,      Firing,    Education,   Hire,        Grade3,      Promotion,
        Vacation,  Education, Grade4,    Hire,        Grade3,      Promotion,   AllVacation,
        Education, Hire,      Grade3,    AllVacation, Promotion,   Vacation,    Education,
        Grade4,    Hire,      Grade3,    Firing,      AllVacation, Promotion,   Education,
        Grade4,    Hire,
    };
}();

// Share quests: any buy, a buy at a price of at least `n`, a buy of exactly `n` shares, any
// sale, a sale at a price of at least `n`, or a new favourite.
enum class Stock { Buy, BuyAtLeast, BuyAmount, Sell, SellAtLeast, Favourite };
struct StockRule {
    Stock what;
    int64_t n = 0;
};
// Indexed by order; the bare comment marks close each group of ten, which helps in finding an
// order. Order 4, for example, is a buy at a price of 1,000 or more.
constexpr std::array<StockRule, 54> kStockRules = [] {
    using enum Stock;
    constexpr auto b = StockRule{Buy};
    constexpr auto x50 = StockRule{BuyAmount, 50};
    auto atLeast = [](int64_t n) { return StockRule{BuyAtLeast, n}; };
    auto sellAt = [](int64_t n) { return StockRule{SellAtLeast, n}; };
    return std::array<StockRule, 54>{
        b,
        b,
        StockRule{Favourite},
        StockRule{Sell},
        atLeast(1000),
        b,
        b,
        sellAt(2000),
        StockRule{BuyAmount, 10},
        b,  //
        atLeast(1500),
        b,
        b,
        sellAt(3000),
        b,
        b,
        atLeast(2000),
        b,
        sellAt(4000),
        b,  //
        b,
        atLeast(3000),
        sellAt(5000),
        b,
        b,
        b,
        b,
        b,
        b,
        b,  //
        atLeast(4000),
        x50,
        x50,
        x50,
        atLeast(5000),
        x50,
        x50,
        x50,
        sellAt(6000),
        x50,  //
        x50,
        x50,
        atLeast(6000),
        x50,
        x50,
        x50,
        sellAt(7000),
        x50,
        x50,
        x50,  //
        atLeast(7000),
        x50,
        x50,
        x50,
    };
}();

// Other quests: the event's name, and for "gamerMoney" the money to hold.
struct OtherRule {
    std::string_view type;
    // The -1 marks a rule without a money condition; otherCounts and moneyThreshold both rely on
    // it being negative.
    int64_t money = -1;
};
constexpr std::array<OtherRule, 75> kOtherRules = [] {
    constexpr OtherRule repair{"repair"}, coffee{"coffee"}, loan{"loan"}, deposit{"deposit"},
        invest{"invest"};
    // The type text must match the event's name exactly, since otherCounts compares the strings.
    // Order 8 is the first of these, with 3,000 to hold.
    auto m = [](int64_t money) { return OtherRule{"gamerMoney", money}; };
    return std::array<OtherRule, 75>{
        repair,
        coffee,
        OtherRule{"collectBook"},
        loan,
        repair,
        OtherRule{"help"},
        coffee,
        OtherRule{"ranking"},
        m(3000),
        repair,  //
        coffee,
        deposit,
        repair,
        m(5000),
        coffee,
        loan,
        repair,
        coffee,
        loan,
        repair,  //
        coffee,
        deposit,
        loan,
        m(10000),
        invest,
        repair,
        coffee,
        loan,
        m(15000),
        repair,  //
        coffee,
        m(20000),
        deposit,
        repair,
        m(25000),
        invest,
        coffee,
        m(30000),
        deposit,
        repair,  //
        m(35000),
        loan,
        coffee,
        m(40000),
        deposit,
        repair,
        m(45000),
        invest,
        coffee,
        m(50000),  //
        deposit,
        repair,
        m(55000),
        loan,
        coffee,
        m(70000),
        deposit,
        repair,
        m(80000),
        invest,  //
        coffee,
        m(90000),
        deposit,
        repair,
        m(100000),
        loan,
        coffee,
        m(500000),
        deposit,
        repair,  //
        m(1000000),
        invest,
        coffee,
        m(3000000),
        deposit,
    };
}();

// A template because the four rule arrays differ in type and size. The callers test this before
// indexing, so an order from outside cannot read past an array.
template <typename Rules>
bool hasRule(const Rules& rules, int32_t order) {
    return order >= 0 && static_cast<size_t>(order) < rules.size();
}

int32_t levelOf(const std::vector<int32_t>& levels, size_t floor) {
    return floor < levels.size() ? levels[floor] : 0;
}

}  // namespace

// The floor chain has no case of its own and is reached through the default, so an unknown kind
// yields a valid reference too.
const TableDocument& QuestRules::tableOf(const IXmlData& tables, int32_t kind) {
    switch (kind) {
        case QuestRules::PROJECT:
            return tables.projectQuestXML();
        case QuestRules::STAFF:
            return tables.staffQuestXML();
        case QuestRules::STOCK:
            return tables.stockQuestXML();
        case QuestRules::OTHER:
            return tables.otherQuestXML();
        default:
            return tables.floorQuestXML();
    }
}

int32_t QuestRules::ruleCount(int32_t kind) {
    switch (kind) {
        case FLOOR:
            return kFloorOrders;
        case PROJECT:
            return static_cast<int32_t>(kProjectRules.size());
        case STAFF:
            return static_cast<int32_t>(kStaffRules.size());
        case STOCK:
            return static_cast<int32_t>(kStockRules.size());
        case OTHER:
            return static_cast<int32_t>(kOtherRules.size());
        default:
            return 0;
    }
}

// Walks the floors upward and appends orders in the sequence they are reached, which is not
// numeric. With a top floor of 2 and levels {1, 2, 0} the result is 8 for the lobby, then 1 and 3
// for floor 1, then 0 for opening floor 2. A top floor below 1 gives an empty list, even if the
// lobby has been upgraded.
std::vector<int32_t> QuestRules::floorOrdersReached(int32_t currentMaxFloorNum,
                                                    const std::vector<int32_t>& upgradeLevels) {
    std::vector<int32_t> orders;
    const int32_t lobbyLevel = levelOf(upgradeLevels, 0);
    for (int32_t floor = 1; floor <= currentMaxFloorNum; ++floor) {
        const bool hasQuests = floor <= TOP_QUEST_FLOOR;
        // The test of hasQuests has to come first, as floor 31 would index past the end of the
        // table.
        if (hasQuests && kFloors[floor - 1].opened != kNone)
            orders.push_back(kFloors[floor - 1].opened);
        // The lobby is looked at once, on the first floor's pass.
        if (floor == 1) {
            if (lobbyLevel >= 1) orders.push_back(kLobby.levelOne);
            if (lobbyLevel >= 2) orders.push_back(kLobby.levelTwo);
        }
        if (!hasQuests) continue;
        const int32_t level = levelOf(upgradeLevels, static_cast<size_t>(floor));
        // The two tests are independent, so a floor at level 2 reports both upgrades and not just
        // the latest.
        if (level >= 1) orders.push_back(kFloors[floor - 1].levelOne);
        if (level >= 2) orders.push_back(kFloors[floor - 1].levelTwo);
    }
    return orders;
}

// Checks the order against the progress list before reading from it, then leaves the decision to
// the overload for a single entry. A list shorter than the chain therefore means no step.
bool QuestRules::canStep(int32_t kind, int32_t order, int32_t count,
                         const std::vector<int32_t>& progress) {
    if (order < 0 || static_cast<size_t>(order) >= progress.size()) return false;
    return canStep(kind, order, count, progress[static_cast<size_t>(order)]);
}

bool QuestRules::canStep(int32_t kind, int32_t order, int32_t count, int32_t entry) {
    // Floor quests are derived from the tower and not counted up, so they are refused here
    // although ruleCount gives them a size.
    if (kind == FLOOR || order < 0 || order >= ruleCount(kind)) return false;
    // With a count of 3, entries 0, 1 and 2 may step and 3 is complete. A taken reward is stored
    // as -1, which must stay distinct from 0, a quest not yet started.
    return entry != REWARD_TAKEN && entry >= 0 && entry < count;
}

bool QuestRules::projectCounts(int32_t order, int32_t projectNum) {
    if (!hasRule(kProjectRules, order) || projectNum < 0) return false;
    const int32_t rule = kProjectRules[static_cast<size_t>(order)];
    // Projects come in threes, one per slot: project 7 gives 7 % 3 + 1 = 2, so it counts for an S2
    // order just as projects 1 and 4 do.
    const int32_t slot = projectNum % 3 + 1;
    switch (rule) {
        case ANY:
            return true;
        case S1:
            return slot == 1;
        case S2:
            return slot == 2;
        case S3:
            return slot == 3;
        default:
            return rule == projectNum;
    }
}

// One event can fit several kinds of rule: hiring a designer of grade 2 satisfies Hire, Design and
// Grade2 orders alike. The job, grade and param tests also require a hire, so those fields have no
// effect on the education, promotion and firing rules.
bool QuestRules::staffCounts(int32_t order, const StaffEvent& event) {
    if (!hasRule(kStaffRules, order)) return false;
    const bool hire = event.type == STAFF_HIRE;
    switch (kStaffRules[static_cast<size_t>(order)]) {
        case Staff::Hire:
            return hire;
        case Staff::Design:
            return hire && event.job == "design";
        case Staff::Coding:
            return hire && event.job == "coding";
        case Staff::Creative:
            return hire && event.job == "creative";
        case Staff::Media:
            return hire && event.job == "media";
        case Staff::Grade2:
            return hire && event.grade == 2;
        case Staff::Grade3:
            return hire && event.grade == 3;
        case Staff::Grade4:
            return hire && event.grade == 4;
        case Staff::Recruit:
            return hire && event.param == "recruit";
        case Staff::Education:
            return event.type == STAFF_EDUCATION;
        case Staff::Vacation:
            // The param is not looked at, so a vacation for everyone counts here as well as for
            // AllVacation.
            return event.type == STAFF_VACATION;
        case Staff::AllVacation:
            return event.type == STAFF_VACATION && event.param == "allVacation";
        case Staff::Promotion:
            return event.type == STAFF_PROMOTION;
        case Staff::Firing:
            return event.type == STAFF_FIRING;
    }
    // The switch has no default, which lets a compiler warn when a new enumerator lacks a case;
    // this line covers values outside the enum.
    return false;
}

bool QuestRules::stockCounts(int32_t order, const StockEvent& event) {
    if (!hasRule(kStockRules, order)) return false;
    const StockRule& rule = kStockRules[static_cast<size_t>(order)];
    const bool buy = event.type == STOCK_BUY;
    const bool sell = event.type == STOCK_SELL;
    switch (rule.what) {
        case Stock::Buy:
            return buy;
        case Stock::BuyAtLeast:
            // An event without a price carries -1 and fails here, because the thresholds in the
            // table are positive.
            return buy && event.price >= rule.n;
        case Stock::BuyAmount:
            // The amount must be equal: for a rule of 50, neither 10 nor 100 shares count, and
            // several smaller buys are not added together.
            return buy && event.amount == rule.n;
        case Stock::Sell:
            return sell;
        case Stock::SellAtLeast:
            return sell && event.price >= rule.n;
        case Stock::Favourite:
            return event.type == STOCK_FAVOURITE;
    }
    return false;
}

bool QuestRules::otherCounts(int32_t order, std::string_view type, int64_t money) {
    if (!hasRule(kOtherRules, order)) return false;
    const OtherRule& rule = kOtherRules[static_cast<size_t>(order)];
    if (type != rule.type) return false;
    // Holding exactly the threshold is enough: 3,000 passes order 8 and 2,999 does not. Other
    // types pass whatever the money is.
    return rule.money < 0 || money >= rule.money;
}

int64_t QuestRules::moneyThreshold(int32_t order) {
    // The -1 covers both an order outside the table and a rule without a money condition, so
    // callers cannot tell the two apart.
    return hasRule(kOtherRules, order) ? kOtherRules[static_cast<size_t>(order)].money : -1;
}

}  // namespace game
