// The staff catalogue: the CEO in his five forms, the ordinary staff of each star grade in one
// block from G002, the trade shop's specials from G090, and retired rows kept in comments.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tools/tablegen/Draw.hpp"
#include "tools/tablegen/Editions.hpp"
#include "tools/tablegen/StaffProfiles.hpp"
#include "tools/tablegen/TableWriter.hpp"

namespace tablegen {
namespace {

// Brace lists fill design first, then coding, creative and media, while GradeRule counts coding
// first. So {24, 12, 18, 16} is design 24, coding 12.
struct Abilities {
    int design, coding, creative, media;
};

struct Member {
    int id;
    std::string job;
    Abilities abilities;
    Personality personality;
    bool retired;
};

// The four job counts must add up to ordinary, since members() takes one job per person without a
// bounds check: for grade 3, 9 + 9 + 7 + 9 = 34. The job range bounds the ability of a person's
// own job, the other range each of the remaining three, and the sum range all four together.
struct GradeRule {
    int grade;
    int ordinary;  // G002 .. G001 + ordinary
    int coding, design, creative, media;
    int jobLow, jobHigh, otherLow, otherHigh, sumLow, sumHigh;
};

constexpr std::array<GradeRule, 5> gradeRules{{
    {1, 12, 3, 3, 3, 3, 24, 28, 8, 20, 65, 78},
    {2, 24, 6, 6, 6, 6, 29, 36, 9, 24, 63, 93},
    {3, 34, 9, 9, 7, 9, 38, 45, 12, 30, 98, 118},
    {4, 16, 4, 4, 3, 5, 45, 50, 18, 36, 118, 130},
    {5, 8, 1, 3, 2, 2, 52, 52, 20, 38, 132, 136},
}};

// Ids of rows taken out of play: still in the document, inside comments.
std::vector<int> retiredIds() {
    // These ids must stay clear of the ordinary blocks. Grade 3 has 34 ordinary staff, 3002 to
    // 3035, so its retired rows start at 3036; raising that count would give two rows one id.
    std::vector<int> ids;
    for (int id = 3036; id <= 3053; ++id) ids.push_back(id);
    ids.push_back(3100);
    for (int id = 4018; id <= 4035; ++id) ids.push_back(id);
    for (int id = 4098; id <= 4100; ++id) ids.push_back(id);
    for (int id = 5010; id <= 5017; ++id) ids.push_back(id);
    ids.push_back(5100);
    return ids;
}

// Returns a reference into the caller's struct, so an assignment through it sets the ability. A
// job that matches none of the three names lands on media.
int& column(Abilities& a, const std::string& job) {
    if (job == "design") return a.design;
    if (job == "coding") return a.coding;
    if (job == "creative") return a.creative;
    return a.media;
}

// Draws whole sets until one has a sum inside the rule's range. The number of draws therefore
// varies, and changing a range shifts every later draw from the same generator. A rule whose
// ranges cannot reach its sums would loop forever.
Abilities drawAbilities(const GradeRule& rule, const std::string& job, Draw& draw) {
    const std::array<int, 3> gradeOneJobs{24, 26, 28};
    for (;;) {
        Abilities a{};
        int top = rule.grade == 1 ? gradeOneJobs[draw.between(0, 2)]
                                  : draw.between(rule.jobLow, rule.jobHigh);
        int sum = top;
        for (const char* other : {"design", "coding", "creative", "media"}) {
            if (job == other) continue;
            // The cap at top - 1 keeps the person's own job strictly the highest ability, even if
            // the two ranges are made to overlap.
            int value = draw.between(rule.otherLow, std::min(rule.otherHigh, top - 1));
            column(a, other) = value;
            sum += value;
        }
        column(a, job) = top;
        if (sum >= rule.sumLow && sum <= rule.sumHigh) return a;
    }
}

// Fills the list with the exact count of each job, then shuffles it from the back, so chance
// decides the order but never the numbers.
std::vector<std::string> jobsOf(const GradeRule& rule, Draw& draw) {
    std::vector<std::string> jobs;
    jobs.insert(jobs.end(), rule.coding, "coding");
    jobs.insert(jobs.end(), rule.design, "design");
    jobs.insert(jobs.end(), rule.creative, "creative");
    jobs.insert(jobs.end(), rule.media, "media");
    for (size_t i = jobs.size(); i > 1; --i)
        std::swap(jobs[i - 1], jobs[draw.between(0, static_cast<int>(i) - 1)]);
    return jobs;
}

// The ordinary staff but the first applicant of every company take the personalities left after
// him and the specials: 18 creative, 17 sensitive, 17 active, 20 sincere, 21 friendly.
std::vector<Personality> ordinaryPersonalities(Draw& draw) {
    // The pool holds 93 entries, one for each of the 94 ordinary staff except 1002. If a grade
    // grows and the pool does not, at() in members() throws.
    std::vector<Personality> pool;
    pool.insert(pool.end(), 18, Personality::creative);
    pool.insert(pool.end(), 17, Personality::sensitive);
    pool.insert(pool.end(), 17, Personality::active);
    pool.insert(pool.end(), 20, Personality::sincere);
    pool.insert(pool.end(), 21, Personality::friendly);
    for (size_t i = pool.size(); i > 1; --i)
        std::swap(pool[i - 1], pool[draw.between(0, static_cast<int>(i) - 1)]);
    return pool;
}

// Takes no edition and starts from a fixed seed, so both editions get the same ids, jobs and
// numbers. One generator serves all steps in turn: an extra draw early on changes everybody after
// it.
std::vector<Member> members() {
    Draw draw(0x57AFF);
    std::vector<Member> all;
    std::vector<Personality> personalities = ordinaryPersonalities(draw);
    size_t nextPersonality = 0;
    const Abilities ceo{24, 52, 18, 22};
    for (const GradeRule& rule : gradeRules) {
        int base = rule.grade * 1000;
        all.push_back({base + 1, "coding", ceo, Personality::creative, false});
        std::vector<std::string> jobs = jobsOf(rule, draw);
        if (rule.grade == 1) {
            // The first applicant of every new company.
            std::iter_swap(jobs.begin(), std::find(jobs.begin(), jobs.end(), "design"));
        }
        for (int n = 0; n < rule.ordinary; ++n) {
            Member m{base + 2 + n, jobs[n], {}, {}, false};
            // This person is fixed and uses neither a draw nor a pool entry. The swap above made
            // the job design, which fits 24 as the highest ability.
            if (m.id == 1002) {
                m.abilities = {24, 12, 18, 16};
                m.personality = Personality::sincere;
            } else {
                m.abilities = drawAbilities(rule, m.job, draw);
                m.personality = personalities.at(nextPersonality++);
            }
            all.push_back(m);
        }
    }
    // The trade shop's four specials.
    all.push_back({3098, "design", {44, 20, 28, 22}, Personality::sincere, false});
    all.push_back({4094, "design", {48, 34, 20, 24}, Personality::creative, false});
    all.push_back({4095, "media", {20, 24, 32, 46}, Personality::sensitive, false});
    all.push_back({5098, "coding", {34, 52, 28, 30}, Personality::sensitive, false});
    const std::array<const char*, 4> someJobs{"coding", "design", "creative", "media"};
    // Retired rows are drawn after all active staff, so adding an id here leaves the active rows'
    // abilities and personalities as they were.
    for (int id : retiredIds()) {
        const GradeRule& rule = gradeRules[id / 1000 - 1];
        std::string job = someJobs[draw.between(0, 3)];
        // Braces evaluate their entries from left to right, so the abilities are always drawn
        // before the personality. The personality comes straight from the five enum values, not
        // from the pool.
        all.push_back({id, job, drawAbilities(rule, job, draw),
                       static_cast<Personality>(draw.between(0, 4)), true});
    }
    // Specials and retired rows were appended at the end; sorting moves 3098, for instance,
    // between 3053 and 3100.
    std::stable_sort(all.begin(), all.end(),
                     [](const Member& a, const Member& b) { return a.id < b.id; });
    return all;
}

}  // namespace

void writeStaffTable(const std::filesystem::path& dataDir, Edition edition) {
    TableWriter table(dataDir, folderOf(edition), "staffXML");
    // Names are handed out in id order, and retired rows use one too. Inserting or removing a row
    // renames everyone with a higher id except the CEO.
    int nameNumber = 0;
    for (const Member& m : members()) {
        int grade = m.id / 1000;
        bool isCeo = m.id % 1000 == 1;
        std::string name = isCeo ? ceoName(edition) : staffName(nameNumber++, edition);
        // Only 1001 gets the founder's story. The special flag is set from 90 upward within a
        // grade, so 3098 has it, and so does the retired 3100. The seed depends on the id alone:
        // 3098 * 7 + 3 = 21689.
        std::string story = isCeo ? ceoStory(m.id == 1001, edition)
                                  : staffStory(name, grade, m.job, m.personality, m.id % 1000 >= 90,
                                               m.id * 7 + grade, edition);
        Columns columns{{"id", std::to_string(m.id)},
                        {"name", name},
                        {"rare", std::to_string(grade)},
                        {"job", m.job},
                        {"design", std::to_string(m.abilities.design)},
                        {"coding", std::to_string(m.abilities.coding)},
                        {"creative", std::to_string(m.abilities.creative)},
                        {"media", std::to_string(m.abilities.media)},
                        {"personality", personalityText(m.personality, edition)},
                        {"story", story}};
        if (m.retired)
            table.retiredRow("staff", columns);
        else
            table.row("staff", columns);
    }
}

}  // namespace tablegen
