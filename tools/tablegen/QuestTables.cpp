// The five quest chains. A row's place in its chain is the quest order that the game's quest
// rules test, so each row describes the rule of its place; counts and rewards rise along the
// chain.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "tools/tablegen/Editions.hpp"
#include "tools/tablegen/Korean.hpp"
#include "tools/tablegen/ProjectThemes.hpp"
#include "tools/tablegen/TableWriter.hpp"

namespace tablegen {
namespace {

// One finished row of any of the five chains. The builders below fill it and writeChain turns it
// into columns. Its place in the vector becomes its id, so the struct holds neither an id nor the
// rule being tested.
struct Quest {
    std::string title, content;
    // The builders fill these by position with braces, in the order exp, money, fame, count. All
    // four are int, so swapping two of them would still compile and would mix up the rewards.
    int exp, money, fame, count;
};

// Takes long long so that the int fields and the values passed on by grouped both fit without a
// cast. The short name keeps the long text expressions below readable.
std::string n(long long value) {
    return std::to_string(value);
}

// Money written with thousands separators, as players read it.
std::string grouped(long long value) {
    // Every character counts as a digit here, so the value must not be negative: a minus sign
    // would be grouped along with the digits.
    std::string digits = n(value), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the number of digits still to come is a multiple of three. For
        // 15000 that is true at i = 2, where three digits remain, which gives 15,000. The test i >
        // 0 stops a number such as 100 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// ---- floor chain: states of the tower

enum class FloorGoal { built, twoStars, threeStars };

// What one place of the floor chain asks for: a floor and the state it must reach. floorQuest
// derives the texts and the rewards from these two values alone.
struct FloorStep {
    int floor;  // 0 = lobby
    FloorGoal goal;
};

// The floor goals in chain order, for floors 2 to 30 and the lobby.
std::vector<FloorStep> floorSteps() {
    // Describes the chain from the floor's side: the three numbers are the zero-based places at
    // which its goals stand. Filling by place lets the goals of neighbouring floors interleave
    // while each floor stays on one line.
    struct Entry {
        int floor, built, twoStars, threeStars;
    };
    // A built place of -1 means that the floor has no building goal, as with the lobby and floor
    // 1. Floor 2 has places 0, 4 and 6, so its building opens the chain and its upgrades come
    // after those of other floors have begun.
    std::vector<Entry> entries{{0, -1, 8, 18}, {1, -1, 1, 3},   {2, 0, 4, 6},   {3, 2, 7, 9},
                               {4, 5, 11, 12}, {5, 10, 14, 15}, {6, 13, 17, 19}};
    // Floor 7 opens before floor 6 reaches three stars; from floor 8 each floor opens just
    // before the one below it is upgraded.
    entries.push_back({7, 16, 21, 22});
    // Floor 8 gets places 20, 24 and 25, and floor 9 gets 23, 27 and 28. Place 3f - 1 is left free
    // for the building of floor f + 1, so the formulas fit together without gaps or clashes.
    for (int f = 8; f <= 19; ++f) entries.push_back({f, 3 * f - 4, 3 * f, 3 * f + 1});
    // Floor 20 is built at 56, as the formula above would have it, but its upgrades come one place
    // earlier, at 59 and 60. Floor 21 is not built in between, because from there on a floor is
    // finished before the next one opens.
    entries.push_back({20, 56, 59, 60});
    // Three places in a row for each floor: floor 21 takes 61 to 63 and floor 30 takes 88 to 90.
    // Floor 25 ends at 75, which is why a chain cut after 76 rows ends with a completed floor.
    for (int f = 21; f <= 30; ++f) entries.push_back({f, 3 * f - 2, 3 * f - 1, 3 * f});
    // 29 floors with three goals, plus two each for the lobby and floor 1, make 91. The entries
    // must cover places 0 to 90 once each. A place left out would keep floor -1, and a place used
    // twice would lose its first goal, with no error in either case.
    std::vector<FloorStep> steps(91, FloorStep{-1, FloorGoal::built});
    for (const Entry& e : entries) {
        // The test keeps the -1 of the lobby and floor 1 from being used as an index. The other
        // two places are written without a test, so every entry must have them.
        if (e.built >= 0) steps[e.built] = {e.floor, FloorGoal::built};
        steps[e.twoStars] = {e.floor, FloorGoal::twoStars};
        steps[e.threeStars] = {e.floor, FloorGoal::threeStars};
    }
    return steps;
}

Quest floorQuest(const FloorStep& step, Edition edition) {
    const int f = step.floor;
    // The braces set the numbers to zero. Fame is not assigned below, so each floor row is written
    // with a fame reward of 0.
    Quest q{};
    q.count = 1;
    const bool ja = edition == Edition::ja;
    // Floor 0 has a name instead of a number. The Korean object particle differs between 로비를 and
    // 2층을, which is why the Korean sentences pass this word through withObject, while Japanese can
    // append を to both.
    const std::string place = f == 0 ? (ja ? "ロビー" : "로비") : n(f) + (ja ? "階" : "층");
    switch (step.goal) {
        case FloorGoal::built:
            q.exp = 50 * f + 112;
            // The two lines meet at floor 20, where both give 788. Above it the reward grows by 50
            // a floor instead of 30, so floor 21 pays 838. Changing one line without the other
            // would leave a jump at that point.
            q.money = f <= 20 ? 30 * f + 188 : 50 * f - 212;
            q.title = ja ? place + "の増築" : place + " 증축";
            q.content =
                ja ? "ビルに" + place + "を増築しましょう。工事が終われば達成です。"
                   : "빌딩에 " + withObject(place) + " 증축하세요. 공사가 끝나면 달성입니다.";
            break;
        case FloorGoal::twoStars:
            // With f = 0 the formula would pay the lobby only 100, less than floor 1. The lobby's
            // upgrade stands at place 8, among the goals of floors 3 to 5, so it has a reward of
            // its own.
            q.exp = f == 0 ? 350 : 50 * f + 100;
            q.money = f == 0 ? 320 : 40 * f + 140;
            q.title = ja ? place + "を二つ星に" : place + " 별 두 개";
            q.content = ja ? place + "を一度アップグレードして、二つ星のオフィスにしましょう。"
                           : withObject(place) + " 한 번 업그레이드해서 별 두 개로 만드세요.";
            break;
        case FloorGoal::threeStars:
            // The lobby is set by hand here too, as its third star comes at place 18, between two
            // goals of floor 6. Other floors get 25 more exp and 20 more money than for their
            // second star.
            q.exp = f == 0 ? 480 : 50 * f + 125;
            q.money = f == 0 ? 412 : 40 * f + 160;
            q.title = ja ? place + "を三つ星に" : place + " 별 세 개";
            q.content = ja ? place + "をもう一度アップグレードして、三つ星のオフィスにしましょう。"
                           : withObject(place) + " 한 번 더 업그레이드해서 별 세 개로 만드세요.";
            break;
    }
    return q;
}

// ---- project chain: one event per project started

constexpr int anyProject = -1, firstSlot = -2, secondSlot = -3, thirdSlot = -4;

// The project that each quest order asks for: a project index, or any project, or a slot of
// any floor.
constexpr std::array<int, 90> projectGoals{
    0,          3,          anyProject, 1,          4,          6,          anyProject, 7,
    secondSlot, thirdSlot,  9,          10,         12,         secondSlot, 13,         15,
    anyProject, 16,         18,         thirdSlot,  19,         21,         22,         anyProject,
    24,         25,         27,         secondSlot, 28,         30,         31,         anyProject,
    33,         34,         secondSlot, 36,         37,         39,         thirdSlot,  40,
    42,         anyProject, 43,         45,         thirdSlot,  46,         48,         49,
    secondSlot, 51,         52,         54,         anyProject, 55,         57,         58,
    anyProject, anyProject, 60,         61,         firstSlot,  63,         64,         secondSlot,
    66,         67,         anyProject, 69,         70,         thirdSlot,  72,         73,
    anyProject, anyProject, anyProject, 75,         76,         firstSlot,  78,         79,
    secondSlot, 81,         82,         anyProject, 84,         85,         thirdSlot,  87,
    88,         anyProject,
};

// The count comes first here but last in Quest, so manyProjectQuest assigns the members one by
// one. Handing the values over in table order would put the count into exp.
struct Reward {
    int count, exp, money, fame;
};

// Rewards of the rows that ask for many projects, per goal, in chain order.
const std::vector<Reward>& manyProjectRewards(int goal) {
    // Each list needs at least as many rows as its goal has entries in projectGoals: 15 for any
    // project, 2 for the first slot, 7 for the second and 6 for the third. From the ninth row here
    // the count stays at 50 and only the rewards change.
    static const std::vector<Reward> any{
        {5, 230, 120, 10},   {10, 300, 160, 10},  {12, 420, 220, 15},  {15, 520, 280, 15},
        {20, 640, 340, 20},  {25, 760, 400, 20},  {30, 880, 460, 25},  {40, 1000, 520, 30},
        {50, 1235, 620, 50}, {50, 1245, 650, 40}, {50, 1255, 680, 45}, {50, 1260, 700, 50},
        {50, 1265, 710, 50}, {50, 1300, 720, 50}, {50, 1350, 740, 50}};
    static const std::vector<Reward> first{{30, 1150, 560, 30}, {40, 1320, 600, 35}};
    static const std::vector<Reward> second{
        {5, 330, 170, 5},   {7, 380, 190, 8},    {10, 560, 290, 12}, {15, 700, 360, 18},
        {20, 900, 460, 25}, {30, 1180, 580, 35}, {40, 1330, 640, 40}};
    // The first row has a count of 1, which manyProjectQuest treats as the introduction to
    // customer orders and gives a text of its own.
    static const std::vector<Reward> third{{1, 395, 200, 10},   {3, 500, 260, 15},
                                           {5, 820, 420, 20},   {7, 960, 480, 25},
                                           {10, 1345, 630, 45}, {15, 1400, 680, 50}};
    // The default serves thirdSlot, but it would also catch a project index of 0 or more.
    // projectChain therefore tests for an index before it calls this. The lists are static, so the
    // returned reference stays valid after the call.
    switch (goal) {
        case anyProject:
            return any;
        case firstSlot:
            return first;
        case secondSlot:
            return second;
        default:
            return third;
    }
}

// index says which project the row names, while k counts the single-project rows before it and
// sets the reward. Keeping them apart lets the rewards rise evenly although the indexes have gaps.
Quest oneProjectQuest(int index, int k, Edition edition) {
    // Three indexes belong to each floor. Index 4 gives floor 2 and slot 2, and index 73 gives
    // floor 25 and slot 2.
    int floor = index / 3 + 1, slot = index % 3 + 1;
    ProjectTexts texts = projectTexts(floor, edition);
    // Two titles are enough because projectGoals holds no index with remainder 2. The third slot
    // is asked for only through thirdSlot, so adding such an index would show the paid title for a
    // customer order.
    const std::string& title = slot == 1 ? texts.freeTitle : texts.paidTitle;
    Quest q{};
    q.count = 1;
    // Both branches agree at k = 39 with 1130. After that each row adds 15 instead of 25, so k =
    // 40 gives 1145.
    q.exp = k <= 39 ? 155 + 25 * k : 1130 + 15 * (k - 39);
    // Money starts at 80 and grows by 7 a row, with one step of 9 between k = 17 (199) and k = 18
    // (208). At k = 39 it reaches 355, where the last branch takes over with 10 a row.
    q.money = k <= 17 ? 80 + 7 * k : k <= 39 ? 82 + 7 * k : 355 + 10 * (k - 39);
    if (edition == Edition::ja) {
        q.title = n(floor) + "階の第" + n(slot) + "プロジェクト";
        q.content = n(floor) + "階のプロジェクト「" + title + "」を始めましょう。";
    } else {
        q.title = n(floor) + "층 " + n(slot) + "번째 프로젝트";
        q.content = n(floor) + "층에서 '" + title + "' 프로젝트를 시작하세요.";
    }
    return q;
}

Quest manyProjectQuest(int goal, const Reward& r, Edition edition) {
    // The titles start empty because every branch below sets both. The members are reordered here
    // from Reward to Quest.
    Quest q{"", "", r.exp, r.money, r.fame, r.count};
    const std::string times = n(r.count);
    const bool ja = edition == Edition::ja;
    switch (goal) {
        case anyProject:
            q.title = ja ? "プロジェクトを" + times + "回" : "프로젝트 " + times + "회";
            q.content =
                ja ? "どの階のプロジェクトでもかまいません。プロジェクトを" + times +
                         "回始めましょう。"
                   : "어느 층의 프로젝트든 좋습니다. 프로젝트를 " + times + "번 시작하세요.";
            break;
        case firstSlot:
            q.title = ja ? "第1プロジェクトを" + times + "回" : "1번째 프로젝트 " + times + "회";
            q.content = ja ? "各階の一番目のプロジェクトを、合わせて" + times + "回始めましょう。"
                           : "각 층의 첫 번째 프로젝트를 모두 합쳐 " + times + "번 시작하세요.";
            break;
        case secondSlot:
            q.title = ja ? "第2プロジェクトを" + times + "回" : "2번째 프로젝트 " + times + "회";
            q.content = ja ? "各階の二番目のプロジェクトを、合わせて" + times + "回始めましょう。"
                           : "각 층의 두 번째 프로젝트를 모두 합쳐 " + times + "번 시작하세요.";
            break;
        default:
            // Only the first thirdSlot row asks for a single project. It explains that a customer
            // brings the order, and later rows just name the number.
            if (r.count == 1) {
                q.title = ja ? "お客様の依頼" : "고객의 의뢰";
                q.content = ja ? "来客が持ち込む三番目のプロジェクトを引き受けて、始めましょう。"
                               : "손님이 가져오는 세 번째 프로젝트를 맡아서 시작하세요.";
            } else {
                q.title =
                    ja ? "第3プロジェクトを" + times + "回" : "3번째 프로젝트 " + times + "회";
                q.content =
                    ja ? "来客が持ち込む三番目のプロジェクトを、合わせて" + times +
                             "回始めましょう。"
                       : "손님이 가져오는 세 번째 프로젝트를 모두 합쳐 " + times + "번 시작하세요.";
            }
    }
    return q;
}

// Builds the first length rows. The length must not exceed the 90 entries of projectGoals, which
// is read without a range check. A shorter chain is a plain prefix: 75 rows end after the projects
// of floor 25.
std::vector<Quest> projectChain(int length, Edition edition) {
    std::vector<Quest> chain;
    int k = 0;
    // Counts the rows used so far from each reward list, indexed by the negated goal. The goals -1
    // to -4 land on 1 to 4, hence five elements. A goal of -5 would need a larger array.
    std::array<size_t, 5> used{};
    for (int order = 0; order < length; ++order) {
        int goal = projectGoals[order];
        // k moves on only for single projects, so a row for many projects in between leaves no gap
        // in their reward scale.
        if (goal >= 0) {
            chain.push_back(oneProjectQuest(goal, k++, edition));
        } else {
            // The nth row with a goal takes the nth reward of that goal's list. Adding a goal
            // without a matching reward makes at() throw instead of reading past the end.
            const Reward& r = manyProjectRewards(goal).at(used[-goal]++);
            chain.push_back(manyProjectQuest(goal, r, edition));
        }
    }
    return chain;
}

// ---- staff chain

enum class StaffAction {
    hire,
    hireJob,
    hireGrade,
    recruit,
    education,
    vacation,
    allVacation,
    promotion,
    firing
};

// Unlike the floor and project rows, these carry their rewards themselves, as the staff chain
// follows no formula. Each row pays either money or fame, with the other set to 0.
struct StaffStep {
    StaffAction action;
    const char* detail;  // the job word, or the grade
    int count, exp, money, fame;
    // Chooses the text that spells out the menu path, for the first row of an action. Only the
    // education, vacation, allVacation, promotion and firing texts read it; recruit always shows
    // its path.
    bool showsWay;
};

const std::vector<StaffStep>& staffSteps() {
    using A = StaffAction;
    // Place matters here, since the id comes from it. The texts with a menu path mention no
    // number, so a row with showsWay set must keep a count of 1.
    static const std::vector<StaffStep> steps{
        {A::hire, "", 1, 195, 100, 0, false},
        {A::hire, "", 2, 215, 120, 0, false},
        {A::hireJob, "creative", 1, 235, 150, 0, false},
        {A::education, "", 1, 255, 180, 0, true},
        {A::hireJob, "media", 1, 275, 160, 0, false},
        {A::hireJob, "coding", 1, 295, 170, 0, false},
        {A::hireGrade, "2", 1, 315, 220, 0, false},
        {A::hireJob, "design", 1, 335, 190, 0, false},
        {A::vacation, "", 1, 355, 200, 0, true},
        {A::recruit, "", 1, 375, 300, 0, true},
        {A::promotion, "", 1, 395, 450, 0, true},
        {A::education, "", 3, 415, 260, 0, false},
        {A::hire, "", 3, 435, 0, 10, false},
        {A::vacation, "", 5, 450, 280, 0, false},
        {A::hireJob, "coding", 2, 470, 0, 12, false},
        {A::hireGrade, "2", 2, 490, 0, 15, false},
        {A::hireJob, "design", 2, 505, 0, 12, false},
        {A::hireJob, "creative", 2, 520, 0, 12, false},
        {A::hire, "", 3, 540, 0, 14, false},
        {A::firing, "", 1, 440, 20, 0, true},
        {A::hireGrade, "2", 2, 560, 0, 16, false},
        {A::vacation, "", 10, 575, 320, 0, false},
        {A::education, "", 5, 590, 350, 0, false},
        {A::promotion, "", 2, 610, 420, 0, false},
        {A::hireGrade, "3", 1, 715, 480, 0, false},
        {A::hire, "", 4, 630, 0, 18, false},
        {A::allVacation, "", 1, 480, 380, 0, true},
        {A::promotion, "", 3, 685, 750, 0, false},
        {A::hireJob, "coding", 3, 650, 0, 20, false},
        {A::vacation, "", 10, 665, 360, 0, false},
        {A::hireJob, "creative", 3, 700, 0, 20, false},
        {A::firing, "", 2, 600, 60, 0, false},
        {A::hireJob, "design", 3, 720, 0, 22, false},
        {A::education, "", 5, 740, 400, 0, false},
        {A::hireJob, "media", 3, 760, 0, 24, false},
        {A::hireGrade, "2", 3, 895, 0, 30, false},
        {A::vacation, "", 10, 780, 420, 0, false},
        {A::promotion, "", 3, 800, 700, 0, false},
        {A::hire, "", 4, 840, 0, 26, false},
        {A::allVacation, "", 1, 480, 380, 0, false},
    };
    return steps;
}

// The job words are keys of staffSteps only; players see the translated word. Any word not tested
// here comes out as media, so a new job needs a branch of its own, or its quest will name the
// wrong one.
std::string jobWord(const std::string& job, Edition edition) {
    bool ja = edition == Edition::ja;
    if (job == "coding") return ja ? "開発者" : "개발자";
    if (job == "design") return ja ? "デザイナー" : "디자이너";
    if (job == "creative") return ja ? "企画者" : "기획자";
    return ja ? "メディア担当" : "미디어 전문가";
}

Quest staffQuest(const StaffStep& s, Edition edition) {
    Quest q{"", "", s.exp, s.money, s.fame, s.count};
    const bool ja = edition == Edition::ja;
    const std::string c = n(s.count);
    // Adds the number only when there is more than one: a count of 3 gives 教育を3回 or 교육 3회, a count
    // of 1 just 教育 or 교육. It captures by reference, which is fine because it is used only within
    // this call.
    auto times = [&](const std::string& jaAction, const std::string& koAction) {
        return s.count > 1 ? (ja ? jaAction + "を" + c + "回" : koAction + " " + c + "회")
                           : (ja ? jaAction : koAction);
    };
    switch (s.action) {
        case StaffAction::hire:
            q.title = ja ? "社員を" + c + "人採用" : "직원 " + c + "명 채용";
            q.content = ja ? "ロビーの応募者かスカウトで、社員を" + c + "人採用しましょう。"
                           : "로비의 지원자나 스카우트로 직원을 " + c + "명 채용하세요.";
            break;
        case StaffAction::hireJob: {
            std::string job = jobWord(s.detail, edition);
            q.title = ja ? job + "を" + c + "人採用" : job + " " + c + "명 채용";
            q.content = ja ? "得意分野が" + job + "の社員を" + c + "人採用しましょう。"
                           : "전문 분야가 " + job + "인 직원을 " + c + "명 채용하세요.";
            break;
        }
        case StaffAction::hireGrade:
            // detail is a char pointer, and two of those cannot be joined with +. Wrapping the
            // star in std::string first makes the rest ordinary string joining.
            q.title = ja ? std::string("★") + s.detail + "を" + c + "人採用"
                         : std::string("★") + s.detail + " 직원 " + c + "명 채용";
            q.content =
                ja ? std::string("星") + s.detail + "つの社員を" + c + "人採用しましょう。"
                   : std::string("별 ") + s.detail + "개짜리 직원을 " + c + "명 채용하세요.";
            break;
        case StaffAction::recruit:
            q.title = ja ? "スカウトで採用" : "스카우트로 채용";
            q.content = ja ? "スカウトで社員を一人迎えましょう。[ロビー → スカウト]"
                           : "스카우트로 직원을 한 명 데려오세요. [로비 → 스카우트]";
            break;
        case StaffAction::education:
            q.title = times("教育", "교육");
            q.content = !s.showsWay
                            ? (ja ? "社員に教育を" + c + "回受けさせましょう。"
                                  : "직원에게 교육을 " + c + "번 받게 하세요.")
                            : (ja ? "社員に教育を受けさせましょう。[社員 → 社員カード → 教育]"
                                  : "직원에게 교육을 받게 하세요. [직원 → 직원 카드 → 교육]");
            break;
        case StaffAction::vacation:
            q.title = times("休暇", "휴가");
            q.content = !s.showsWay
                            ? (ja ? "社員を" + c + "回休暇に出しましょう。全員休暇も数に入ります。"
                                  : "직원을 " + c + "번 휴가 보내세요. 전원 휴가도 포함됩니다.")
                            : (ja ? "疲れた社員を休暇に出しましょう。[社員 → 社員カード → 休暇]"
                                  : "지친 직원을 휴가 보내세요. [직원 → 직원 카드 → 휴가]");
            break;
        case StaffAction::allVacation:
            q.title = ja ? "全員休暇" : "전원 휴가";
            // Both rows of this action have a count of 1, so the count cannot tell them apart.
            // showsWay does: the first explains the menu, the second asks for the same thing once
            // more.
            q.content = s.showsWay ? (ja ? "社員全員を一度に休暇に出しましょう。[社員 → 全員休暇]"
                                         : "직원 전원을 한꺼번에 휴가 보내세요. [직원 → 전원 휴가]")
                                   : (ja ? "もう一度、社員全員をまとめて休暇に出しましょう。"
                                         : "다시 한번 직원 전원을 한꺼번에 휴가 보내세요.");
            break;
        case StaffAction::promotion:
            q.title = times("昇進", "승진");
            q.content = !s.showsWay
                            ? (ja ? "社員を" + c + "回昇進させましょう。"
                                  : "직원을 " + c + "번 승진시키세요.")
                            : (ja ? "経験を積んだ社員を昇進させましょう。[社員 → "
                                    "社員カード → 昇進]"
                                  : "경험을 쌓은 직원을 승진시키세요. [직원 → 직원 카드 → 승진]");
            break;
        case StaffAction::firing:
            q.title = times("解雇", "해고");
            q.content = !s.showsWay
                            ? (ja ? "社員を" + c + "人解雇しましょう。別れもまた経営です。"
                                  : "직원을 " + c + "명 해고하세요. 이별도 경영의 일부입니다.")
                            : (ja ? "社員を一人解雇しましょう。[社員 → 社員カード → 解雇]"
                                  : "직원을 한 명 해고하세요. [직원 → 직원 카드 → 해고]");
            break;
    }
    return q;
}

// ---- stock chain

enum class StockAction { buy, buyAtPrice, buyShares, sell, sellAtPrice, favourite };

// Rewards are missing here on purpose of the layout: stockQuest works them out from the row's
// place in the chain.
struct StockStep {
    StockAction action;
    // Stays 0 for buy, sell and favourite, whose texts do not use it. It reaches the table only
    // inside the title and content, as writeChain has no column for it. A new figure here changes
    // what players read, not a value in its own column.
    int figure;  // price or number of shares
    int count;
};

// Rewards depend on the place, so moving or inserting a row also shifts the rewards of the rows
// after it. The chain can hold at most 35 rows, 30 by formula and 5 from the list in stockQuest.
const std::vector<StockStep>& stockSteps() {
    using A = StockAction;
    static const std::vector<StockStep> steps{
        {A::buy, 0, 1},
        {A::buy, 0, 3},
        {A::favourite, 0, 5},
        {A::sell, 0, 1},
        {A::buyAtPrice, 1000, 1},
        {A::buy, 0, 5},
        {A::buy, 0, 10},
        {A::sellAtPrice, 2000, 1},
        {A::buyShares, 10, 1},
        {A::buy, 0, 10},
        {A::buyAtPrice, 1500, 1},
        {A::buy, 0, 20},
        {A::buy, 0, 20},
        {A::sellAtPrice, 3000, 1},
        {A::buy, 0, 20},
        {A::buy, 0, 30},
        {A::buyAtPrice, 2000, 1},
        {A::buy, 0, 30},
        {A::sellAtPrice, 4000, 1},
        {A::buy, 0, 30},
        {A::buy, 0, 30},
        {A::buyAtPrice, 3000, 1},
        {A::sellAtPrice, 5000, 1},
        {A::buy, 0, 30},
        {A::buy, 0, 30},
        {A::buy, 0, 30},
        {A::buy, 0, 40},
        {A::buy, 0, 40},
        {A::buy, 0, 50},
        {A::buy, 0, 50},
        {A::buyAtPrice, 4000, 1},
        {A::buyShares, 50, 1},
        {A::buyShares, 50, 1},
        {A::buyShares, 50, 2},
        {A::buyAtPrice, 5000, 1},
    };
    return steps;
}

Quest stockQuest(int order, const StockStep& s, Edition edition) {
    Quest q{};
    q.count = s.count;
    // Rewards for orders 30 to 34, as exp and money. They do not follow the formula of the earlier
    // rows: order 29 gives 1395 exp and 700 money, order 30 gives 1275 and 640.
    constexpr std::array<std::pair<int, int>, 5> lastRewards{
        {{1275, 640}, {755, 720}, {755, 740}, {955, 760}, {1375, 740}}};
    if (order < 30) {
        q.exp = 235 + 40 * order;
        q.money = 120 + 20 * order;
    } else {
        // The index is not checked, so a 36th step would read past the array. Extend lastRewards
        // together with stockSteps.
        q.exp = lastRewards[order - 30].first;
        q.money = lastRewards[order - 30].second;
    }
    const bool ja = edition == Edition::ja;
    const std::string c = n(s.count), figure = grouped(s.figure);
    switch (s.action) {
        case StockAction::buy:
            // Only the opening row buys once, so a count of 1 doubles as the sign for the
            // introduction with its menu path.
            q.title = s.count > 1 ? (ja ? "株を" + c + "回買う" : "주식 " + c + "회 매수")
                                  : (ja ? "はじめての株" : "첫 주식");
            q.content = s.count > 1
                            ? (ja ? "どの会社の株でもかまいません。株を" + c + "回買いましょう。"
                                  : "어느 회사 주식이든 좋습니다. 주식을 " + c + "번 사세요.")
                            : (ja ? "気になる会社の株を買ってみましょう。[株式 → 会社を選ぶ → 購入]"
                                  : "관심 있는 회사의 주식을 사 보세요. [주식 → 회사 선택 → 매수]");
            break;
        case StockAction::buyAtPrice:
            q.title = ja ? "株価" + figure + "以上の株" : "주가 " + figure + " 이상 주식";
            q.content = ja ? "株価が" + figure + "以上の会社の株を買いましょう。"
                           : "주가가 " + figure + " 이상인 회사의 주식을 사세요.";
            break;
        case StockAction::buyShares:
            q.title = ja ? figure + "株まとめ買い" : figure + "주 한꺼번에 매수";
            // figure is the size of one order and count the number of orders. The row {buyShares,
            // 50, 2} therefore asks for two purchases of exactly 50 shares, not for 100 shares in
            // total.
            q.content =
                s.count > 1
                    ? (ja ? "一度にちょうど" + figure + "株の買い注文を" + c + "回出しましょう。"
                          : "한 번에 딱 " + figure + "주씩 " + c + "번 매수하세요.")
                    : (ja ? "一度にちょうど" + figure + "株を買いましょう。"
                          : "한 번에 딱 " + figure + "주를 매수하세요.");
            break;
        case StockAction::sell:
            q.title = ja ? "株を売る" : "주식 매도";
            q.content = ja ? "持っている株を売ってみましょう。[株式 → 保有株 → 売却]"
                           : "가지고 있는 주식을 팔아 보세요. [주식 → 보유 주식 → 매도]";
            break;
        case StockAction::sellAtPrice:
            q.title = ja ? figure + "以上で売る" : figure + " 이상에 매도";
            q.content = ja ? "株価が" + figure + "以上のときに株を売りましょう。"
                           : "주가가 " + figure + " 이상일 때 주식을 파세요.";
            break;
        case StockAction::favourite:
            q.title = ja ? "お気に入りを" + c + "社" : "관심 회사 " + c + "곳";
            q.content = ja ? "気になる会社を" + c +
                                 "社お気に入りに登録しましょう。[株式 → 会社を選ぶ → お気に入り]"
                           : "관심 있는 회사 " + c +
                                 "곳을 관심 주식에 등록하세요. [주식 → 회사 선택 → 관심 주식]";
            break;
    }
    return q;
}

// ---- other chain

enum class OtherAction { repair, coffee, collectBook, help, ranking, loan, deposit, invest, money };

// Has no fame because this chain is written without a fame column. The rewards are listed by hand
// for each row.
struct OtherStep {
    OtherAction action;
    int count;
    // Used by the money rows only and 0 elsewhere. Their count stays 1, as the goal is reaching
    // the amount once, and the amount itself goes out only as part of the texts.
    int figure;  // money to hold
    int exp, money;
};

// The five loan rows and three deposit rows must match the number of texts in otherQuest, which
// are handed out in order of appearance.
const std::vector<OtherStep>& otherSteps() {
    using A = OtherAction;
    static const std::vector<OtherStep> steps{
        {A::repair, 1, 0, 125, 20},      {A::coffee, 1, 0, 130, 20},
        {A::collectBook, 1, 0, 155, 30}, {A::loan, 1, 0, 252, 258},
        {A::repair, 10, 0, 180, 25},     {A::help, 1, 0, 170, 30},
        {A::coffee, 10, 0, 185, 25},     {A::ranking, 1, 0, 220, 30},
        {A::money, 1, 3000, 282, 300},   {A::repair, 20, 0, 230, 30},
        {A::coffee, 20, 0, 235, 30},     {A::deposit, 1, 0, 312, 305},
        {A::repair, 20, 0, 260, 30},     {A::money, 1, 5000, 342, 360},
        {A::coffee, 20, 0, 265, 30},     {A::loan, 1, 0, 312, 298},
        {A::repair, 20, 0, 290, 35},     {A::coffee, 20, 0, 295, 35},
        {A::loan, 1, 0, 372, 348},       {A::repair, 30, 0, 340, 40},
        {A::coffee, 30, 0, 345, 40},     {A::deposit, 1, 0, 452, 355},
        {A::loan, 1, 0, 432, 398},       {A::money, 1, 10000, 532, 420},
        {A::invest, 1, 0, 552, 405},     {A::repair, 30, 0, 370, 40},
        {A::coffee, 30, 0, 380, 45},     {A::loan, 1, 0, 492, 448},
        {A::money, 1, 15000, 592, 480},  {A::repair, 30, 0, 400, 45},
        {A::coffee, 30, 0, 420, 50},     {A::money, 1, 20000, 652, 540},
        {A::deposit, 1, 0, 572, 405},    {A::repair, 50, 0, 450, 50},
        {A::money, 1, 25000, 712, 600},
    };
    return steps;
}

// nth: how many earlier rows of the chain ask for the same action.
Quest otherQuest(const OtherStep& s, int nth, Edition edition) {
    Quest q{"", "", s.exp, s.money, 0, s.count};
    const bool ja = edition == Edition::ja;
    const std::string c = n(s.count);
    switch (s.action) {
        case OtherAction::repair:
            // The number is left out for a single repair. The empty std::string gives both
            // branches of the choice the same type.
            q.title = ja ? "パソコン修理" + (s.count > 1 ? c + "回" : std::string())
                         : "컴퓨터 수리" + (s.count > 1 ? " " + c + "회" : std::string());
            q.content =
                s.count > 1
                    ? (ja ? "煙を上げているパソコンをタップして、" + c + "回修理しましょう。"
                          : "연기가 나는 컴퓨터를 터치해서 " + c + "번 수리하세요.")
                    : (ja ? "煙を上げているパソコンをタップして修理しましょう。"
                          : "연기가 나는 컴퓨터를 터치해서 수리하세요.");
            break;
        case OtherAction::coffee:
            q.title = ja ? "眠気覚ましのコーヒー" + (s.count > 1 ? c + "杯" : std::string())
                         : "잠 깨는 커피" + (s.count > 1 ? " " + c + "잔" : std::string());
            q.content =
                s.count > 1
                    ? (ja ? "居眠りしている社員をタップして、コーヒーで" + c + "回起こしましょう。"
                          : "졸고 있는 직원을 터치해서 커피로 " + c + "번 깨우세요.")
                    : (ja ? "居眠りしている社員をタップして、コーヒーで起こしましょう。"
                          : "졸고 있는 직원을 터치해서 커피로 깨우세요.");
            break;
        case OtherAction::collectBook:
            q.title = ja ? "社員図鑑" : "직원 도감";
            q.content = ja ? "これまで出会った社員を図鑑で確かめましょう。[メニュー → 社員図鑑]"
                           : "지금까지 만난 직원들을 도감에서 확인하세요. [메뉴 → 직원 도감]";
            break;
        case OtherAction::help:
            q.title = ja ? "ヘルプを読む" : "도움말 읽기";
            q.content = ja ? "困ったときはヘルプを開いてみましょう。[メニュー → ヘルプ]"
                           : "궁금할 때는 도움말을 열어 보세요. [메뉴 → 도움말]";
            break;
        case OtherAction::ranking:
            q.title = ja ? "ランキング確認" : "랭킹 확인";
            q.content =
                ja ? "ライバル会社との順位をランキングで確かめましょう。[メニュー → ランキング]"
                   : "경쟁 회사와의 순위를 랭킹에서 확인하세요. [메뉴 → 랭킹]";
            break;
        // nth picks the text, so the five loan rows read as a progression rather than repeating
        // one sentence. Titles and contents are paired by position and must stay the same length.
        case OtherAction::loan: {
            // Each loan quest asks for one more loan; the texts follow the company's growth.
            const std::array<Text, 5> titles{{{"銀行で融資", "은행 대출"},
                                              {"融資をもう一度", "다시 한번 대출"},
                                              {"融資で設備投資", "대출로 설비 투자"},
                                              {"大口の融資", "큰 대출"},
                                              {"融資の達人", "대출의 달인"}}};
            const std::array<Text, 5> contents{
                {{"銀行で融資を受けて、会社の成長に弾みをつけましょう。",
                  "은행에서 대출을 받아 회사 성장에 힘을 보태세요."},
                 {"返済の計画を立てて、もう一度融資を受けましょう。",
                  "상환 계획을 세우고 다시 한번 대출을 받으세요."},
                 {"新しい設備のために、銀行から資金を借りましょう。",
                  "새 설비를 위해 은행에서 자금을 빌리세요."},
                 {"会社が大きくなりました。より大きな融資を受けましょう。",
                  "회사가 커졌습니다. 더 큰 대출을 받아 보세요."},
                 {"融資を上手に使いこなして、さらに会社を伸ばしましょう。",
                  "대출을 능숙하게 활용해 회사를 더 키우세요."}}};
            // at() throws if the chain asks for a sixth loan, so a missing text stops the
            // generator instead of producing a broken row.
            q.title = titles.at(nth).in(edition);
            q.content = contents.at(nth).in(edition);
            break;
        }
        // Works like the loan texts, with three entries for the three deposit rows of the chain.
        case OtherAction::deposit: {
            const std::array<Text, 3> titles{{{"銀行に預金", "은행 예금"},
                                              {"預金で備える", "예금으로 대비"},
                                              {"預金の習慣", "예금 습관"}}};
            const std::array<Text, 3> contents{
                {{"余った資金を銀行に預けて、利息を受け取りましょう。",
                  "남는 자금을 은행에 맡기고 이자를 받으세요."},
                 {"もしもの時のために、もう一度預金をしましょう。",
                  "만일을 대비해 다시 한번 예금하세요."},
                 {"こつこつ預けるのが成功の秘訣。銀行に預金しましょう。",
                  "꾸준히 맡기는 것이 성공의 비결입니다. 은행에 예금하세요."}}};
            q.title = titles.at(nth).in(edition);
            q.content = contents.at(nth).in(edition);
            break;
        }
        case OtherAction::invest:
            q.title = ja ? "はじめての投資" : "첫 투자";
            q.content = ja ? "銀行の投資商品に申し込んで、資金を増やしましょう。"
                           : "은행의 투자 상품에 가입해서 자금을 불리세요.";
            break;
        case OtherAction::money:
            q.title =
                ja ? "資金" + grouped(s.figure) + "突破" : "자금 " + grouped(s.figure) + " 돌파";
            q.content = ja ? "手元の資金を" + grouped(s.figure) + "以上にしましょう。"
                           : "보유 자금을 " + grouped(s.figure) + " 이상으로 늘리세요.";
            break;
    }
    return q;
}

// The common end of all five chains. It knows nothing of their rules: order, length and texts are
// already settled in the vector, and only the set of columns varies.
void writeChain(const std::filesystem::path& dataDir, Edition edition, const char* table,
                const std::vector<Quest>& chain, bool withFameAndCubes) {
    TableWriter writer(dataDir, folderOf(edition), table);
    // Ids start at 1 while the chain builders count from 0, so the goal at place 20 of floorSteps
    // gets id 21.
    int id = 1;
    for (const Quest& q : chain) {
        Columns row{{"id", n(id++)},
                    {"title", q.title},
                    {"content", q.content},
                    {"rewardExp", n(q.exp)},
                    {"rewardMoney", n(q.money)}};
        // The stock and other chains leave both columns out altogether rather than writing zeros.
        // Where they are present the cube reward is always 0.
        if (withFameAndCubes) {
            row.push_back({"rewardFame", n(q.fame)});
            row.push_back({"rewardCube", "0"});
        }
        // Added after the optional columns so that count comes last in either form of the row.
        row.push_back({"count", n(q.count)});
        writer.row("quest", row);
    }
}

}  // namespace

void writeQuestTables(const std::filesystem::path& dataDir, Edition edition) {
    // The short tower reaches the floor goals up to floor 25; the tall one up to floor 30,
    // where the goals end.
    const bool tall = edition == Edition::ko;
    std::vector<Quest> floors;
    // The full list is built for both editions and cut by the loop below. That works because its
    // first 76 places contain all goals up to floor 25 and none of a higher floor.
    std::vector<FloorStep> steps = floorSteps();
    for (int order = 0; order < (tall ? 91 : 76); ++order)
        floors.push_back(floorQuest(steps[order], edition));
    writeChain(dataDir, edition, "floorQuestXML", floors, true);

    // 90 is the full length of projectGoals. The first 75 entries name projects only up to index
    // 73, the second of floor 25, so the shorter chain never asks for a floor that its tower
    // lacks.
    writeChain(dataDir, edition, "projectQuestXML", projectChain(tall ? 90 : 75, edition), true);

    // The staff, stock and other chains have the same rows in both editions; only the language of
    // the texts differs.
    std::vector<Quest> staff;
    for (const StaffStep& s : staffSteps()) staff.push_back(staffQuest(s, edition));
    writeChain(dataDir, edition, "staffQuestXML", staff, true);

    std::vector<Quest> stock;
    // The place is passed along with the step because the reward formula needs it.
    for (size_t order = 0; order < stockSteps().size(); ++order)
        stock.push_back(stockQuest(static_cast<int>(order), stockSteps()[order], edition));
    writeChain(dataDir, edition, "stockQuestXML", stock, false);

    std::vector<Quest> other;
    // A first lookup creates the entry with 0 and the increment comes after the value is taken, so
    // the first loan row gets nth 0 and the second gets 1. The map is local, so each edition
    // starts again from its first texts.
    std::map<OtherAction, int> seen;
    for (const OtherStep& s : otherSteps())
        other.push_back(otherQuest(s, seen[s.action]++, edition));
    writeChain(dataDir, edition, "otherQuestXML", other, false);
}

}  // namespace tablegen
