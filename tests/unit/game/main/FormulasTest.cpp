/*
 * Pins the number rules behind the screens: levels, cube prices, project times, salaries, centring
 * and number texts, mostly as tables of edge values. The plain tests call static rules that need
 * no setup. The MainFormulas fixture first puts its own staff table, the Korean texts and a zero
 * clock into shared statics, then builds a main object whose tower, roster and layout each test
 * fills by hand. Project times count from the shared server clock, so those tests set it before
 * asking. TearDown clears the statics, one of which points into the fixture.
 */
#include <gtest/gtest.h>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/LanguagePack.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/app/tables/XmlData_KO.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/utils/Distinct.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/utils/PersonalityIndex.hpp"

namespace {

using game::Main;
using game::personalityIndex;
using game::ServerText;
using game::StaffData;
using platform::core::makeRef;

// A plain input and result pair that several tables share: experience to level, level to
// experience, and seconds to cubes.
struct LevelCase {
    int32_t input;
    int32_t expected;
};

TEST(StaffLevels, ExperienceToLevel) {
    // The level is experience / 600 + 1, held between 1 and 50: 599 / 600 + 1 is 1, 1199 gives 2,
    // and 29400 / 600 + 1 reaches 50. Negative experience stays at level 1.
    for (auto [exp, level] : {LevelCase{0, 1},
                              {599, 1},
                              {600, 2},
                              {1199, 2},
                              {29399, 49},
                              {29400, 50},
                              {1000000, 50},
                              {-5, 1},
                              {INT32_MIN, 1}})
        EXPECT_EQ(game::StaffRules::levelOf(exp), level) << exp;
}

// The inverse of the rule above, (level - 1) * 600: level 50 starts at 49 * 600 = 29400. Level 51,
// one past the top, has a large start of its own, while 52 and anything below 1 give 0.
TEST(StaffLevels, LevelStart) {
    for (auto [level, start] :
         {LevelCase{1, 0}, {2, 600}, {50, 29400}, {51, 1410065407}, {0, 0}, {-3, 0}, {52, 0}})
        EXPECT_EQ(game::StaffRules::levelStart(level), start) << level;
}

// The price starts at one cube plus one per whole hour left, so 3599 costs 1 and 3600 costs 2. Two
// bands are wider than an hour: 44 cubes cover two hours from 154800, and 53 cover three from
// 190800. From 223200 the price stays at 60.
TEST(CubesForTime, BandsAndEdges) {
    for (auto [t, cubes] : {LevelCase{0, 1},
                            {-100, 1},
                            {3599, 1},
                            {3600, 2},
                            {7199, 2},
                            {154799, 43},
                            {154800, 44},
                            {161999, 44},
                            {162000, 45},
                            {165600, 46},
                            {187199, 51},
                            {190799, 52},
                            {190800, 53},
                            {201599, 53},
                            {201600, 54},
                            {223199, 59},
                            {223200, 60},
                            {INT32_MAX, 60}})
        EXPECT_EQ(game::ProjectRules::cubesForTime(t), cubes) << t;
}

class MainFormulas : public ::testing::Test {
protected:
    // A staff table with a shared id, for the first-row rule.
    class Tables : public game::XmlData_KO {
    public:
        const game::TableDocument& staffXML() const override { return staff_; }

    private:
        // The first row sits inside an XML comment and must not match although it shares the id.
        // The "x" checks a number that cannot be read, and the last row checks that a later
        // duplicate loses.
        game::TableDocument staff_{
            "<tallowBrook>"
            "<!-- <staff><id>1002</id><name>Hidden</name></staff> -->"
            "<staff><id>1002</id><name>Ahn</name><rare>3</rare><job>media</job>"
            "<design>4</design><coding>x</coding><creative>6</creative><media>7</media>"
            "<personality>P</personality><story>S</story></staff>"
            "<staff><id>1002</id><name>Second</name></staff>"
            "</tallowBrook>",
            "staffXML"};
    };

    void SetUp() override {
        game::Root::xmlData = &tables_;
        game::Root::SYS_TXT = game::LanguagePack::of("ko");
        game::Session::timeStampFromServer = 0;
        main_ = makeRef<Main>();
    }
    void TearDown() override {
        game::Root::xmlData = nullptr;
        game::Root::SYS_TXT = {};
        game::Session::timeStampFromServer = 0;
    }

    // One project slot of floor 1 (index 0) and of floor 1's slot 2 (index 1).
    void project(int64_t start, int32_t sum) {
        // The lists get exactly three entries, so an index such as 99 lies outside them.
        main_->tower.projectStartTimeArray = {start, start, start};
        main_->tower.sumOfWorkArray = {sum, sum, sum};
    }

    // The bonus box is reported up or down as a test asks.
    class BonusMain : public Main {
    public:
        bool wings = false;
        BonusMain() {
            // The answer is read from the field at each call, so a test can flip `wings` between
            // two questions to the same object.
            home->isBeginnersWingsEnabled = [this] { return wings; };
        }
    };

    Tables tables_;
    platform::core::Ref<Main> main_;
};

TEST_F(MainFormulas, StaffRowTakesTheFirstMatchAndReadsNumbersLoosely) {
    game::StaffTableRow row = game::StaffTableRow::of(std::string("1002"));
    EXPECT_EQ(row.name, "Ahn");
    EXPECT_EQ(row.rare, 3);
    EXPECT_EQ(row.job, "media");
    EXPECT_EQ(row.design, 4);
    EXPECT_EQ(row.coding, 0);
    EXPECT_EQ(row.creative, 6);
    EXPECT_EQ(row.media, 7);
    EXPECT_EQ(row.personality, "P");
    EXPECT_EQ(row.story, "S");

    // An unknown, an empty and an absent id all end the same way: absent texts and zero numbers,
    // with no failure.
    for (const ServerText& unknown : {ServerText("9999"), ServerText(""), ServerText()}) {
        game::StaffTableRow none = game::StaffTableRow::of(unknown);
        EXPECT_FALSE(none.name || none.job || none.personality || none.story);
        EXPECT_EQ(none.rare + none.design + none.coding + none.creative + none.media, 0);
    }
}

TEST_F(MainFormulas, ProjectTimes) {
    struct Case {
        int32_t requireTime, staff, sum, tempSum;
        int32_t original;
    };
    // For one to four staff the short form is 120 + requireTime / (sum / d), with d at 3, 3.5, 3.8
    // and 4. So 3600 with four staff and 40 work is 120 + 3600 / 10 = 480, and 79999 with 400 work
    // is 919.99, cut to 919.
    for (auto c :
         {Case{3600, 4, 40, -1, 480},
          // The rate first: 2400 / (5 / 3.8) + 120 floors to 1943, not 1944.
          Case{2400, 3, 5, -1, 1943}, Case{2400, 2, 7, -1, 120 + 1200}, Case{2400, 1, 6, -1, 1320},
          // The long form from 80,000 on.
          Case{79999, 4, 400, -1, 919}, Case{80000, 4, 400, -1, 560},
          // The floor view's own sum wins when above 0.
          Case{3600, 4, 1, 40, 480}, Case{3600, 4, 40, 0, 480},
          // No staff or too many, and no work: due at once.
          Case{3600, 0, 40, -1, 0}, Case{3600, 5, 40, -1, 0}, Case{3600, 4, 0, -1, 0}}) {
        project(100, c.sum);
        game::Session::timeStampFromServer = 150;
        game::ProjectTimes times =
            main_->projects->getProjectTimes(c.requireTime, c.staff, 1, c.tempSum);
        EXPECT_EQ(times.projectOriginalTime, c.original) << c.requireTime << "/" << c.staff;
        // The clock is 50 seconds past the start, so 480 leaves 430. A staff count outside 1 to 4
        // gives 0 left, but four staff without work still count down from 0 and give -50.
        const int32_t remain =
            c.original == 0 && (c.staff < 1 || c.staff > 4) ? 0 : c.original - 50;
        EXPECT_EQ(times.projectRemainTime, remain) << c.requireTime << "/" << c.staff;
    }
}

TEST_F(MainFormulas, BeginnersBonusShortensOnlyTheFirstSlot) {
    auto bonus = makeRef<BonusMain>();
    bonus->wings = true;
    bonus->tower.projectTimeBonusRatio = 5;
    // Four entries reach index 3, the first slot of floor 2; the bonus applies to the first slot
    // of each floor, not just to index 0.
    bonus->tower.projectStartTimeArray = {100, 100, 100, 100};
    bonus->tower.sumOfWorkArray = {40, 40, 40, 40};
    game::Session::timeStampFromServer = 130;

    // 480 / 5 is 96, and with 30 seconds gone 66 are left.
    EXPECT_EQ(bonus->projects->getProjectTimes(3600, 4, 0).projectOriginalTime, 96);
    EXPECT_EQ(bonus->projects->getProjectTimes(3600, 4, 0).projectRemainTime, 66);
    EXPECT_EQ(bonus->projects->getProjectTimes(3600, 4, 3).projectOriginalTime, 96);
    EXPECT_EQ(bonus->projects->getProjectTimes(3600, 4, 1).projectOriginalTime, 480);
    // Without staff the bonus still runs over a duration of 0.
    EXPECT_EQ(bonus->projects->getProjectTimes(3600, 0, 0).projectOriginalTime, 0);
    EXPECT_EQ(bonus->projects->getProjectTimes(3600, 0, 0).projectRemainTime, -30);

    bonus->wings = false;
    EXPECT_EQ(bonus->projects->getProjectTimes(3600, 4, 0).projectOriginalTime, 480);
}

TEST_F(MainFormulas, ARunningProjectKeepsTheRatioItWasStartedWith) {
    auto bonus = makeRef<BonusMain>();
    bonus->tower.projectTimeBonusRatio = 5;
    bonus->tower.sumOfWorkArray = {40, 40, 40, 40};
    game::Session::timeStampFromServer = 130;
    struct Case {
        const char* what;
        bool wings;
        int64_t start;
        int32_t storedRatio;
        int32_t original;
    };
    // Once a project has started, its stored ratio alone decides: 480 / 5 = 96 or 480 / 1 = 480,
    // whatever the bonus says now. Before that, the stored ratio is ignored and the current bonus
    // counts. The third case also shows that the two are not applied together, which would give
    // 19.
    for (const Case c : {
             Case{"started short, the hour over since", false, 100, 5, 96},
             Case{"started full before the hour", true, 100, 1, 480},
             Case{"started short, the hour still on", true, 100, 5, 96},
             Case{"not started, under the hour", true, -1, 1, 96},
             Case{"not started, after the hour", false, -1, 5, 480},
         }) {
        bonus->wings = c.wings;
        bonus->tower.projectStartTimeArray = {c.start, -1, -1, -1};
        bonus->tower.projectTimeBonusRatioArray = {c.storedRatio, 1, 1, 1};
        const game::ProjectTimes times = bonus->projects->getProjectTimes(3600, 4, 0);
        EXPECT_EQ(times.projectOriginalTime, c.original) << c.what;
        // A project that has not started has no moment to count from, so its remaining time is
        // left unchecked.
        if (c.start != -1) {
            EXPECT_EQ(times.projectRemainTime, c.original - 30) << c.what;
        }
    }
}

TEST_F(MainFormulas, ProjectIndexOutsideTheListsReadsIdle) {
    project(100, 40);
    game::Session::timeStampFromServer = 150;
    // Outside the lists the stored work reads as 0 and so does the duration. Index -1 still gives
    // 480 because the work is passed in as 40.
    EXPECT_EQ(main_->projects->getProjectTimes(3600, 4, 99).projectOriginalTime, 0);
    EXPECT_EQ(main_->projects->getProjectTimes(3600, 4, -1, 40).projectOriginalTime, 480);
}

TEST_F(MainFormulas, PersonalityIndex) {
    const auto& pack = game::Root::SYS_TXT;
    EXPECT_EQ(personalityIndex(pack["CHAR_SINCERE"]), 0);
    EXPECT_EQ(personalityIndex(pack["CHAR_FREINDLY"]), 1);
    EXPECT_EQ(personalityIndex(pack["CHAR_ACTIVE"]), 2);
    EXPECT_EQ(personalityIndex(pack["CHAR_SENSITIVE"]), 3);
    EXPECT_EQ(personalityIndex(pack["CHAR_CREATIVE"]), 4);
    EXPECT_EQ(personalityIndex(std::string("")), 0);
    EXPECT_EQ(personalityIndex(std::nullopt), 0);
    // Texts are compared whole against the current language's pack, and whatever does not match
    // falls back to 0, the same index as the first personality.
    EXPECT_EQ(personalityIndex(pack["CHAR_CREATIVE"] + " "), 0);
}

TEST_F(MainFormulas, CentringBetweenTheBars) {
    main_->playLayout.topbarHeight = 106;
    main_->playLayout.innerHeight = 701;
    // 106 + (701 - 600) / 2 is 156.5, cut to 156.
    EXPECT_EQ(main_->playLayout.getPosYtoCenter(600), 156);
    EXPECT_EQ(main_->playLayout.getPosYtoCenter(701), 106);
    // Taller than the room: above the bar by half the excess, rounded down.
    EXPECT_EQ(main_->playLayout.getPosYtoCenter(704), 104);
}

TEST_F(MainFormulas, SalaryAndHeadCountTellAbsentFromEmpty) {
    auto slot = [](ServerText id, ServerText exp) {
        StaffData s;
        s.staffId = std::move(id);
        s.staffExp = std::move(exp);
        return s;
    };
    // Pay is 5 a level, so 1200 experience, level 3, earns 15. An empty id and "0" are free slots,
    // neither paid nor counted. An absent id is paid as level 1 yet not counted, which is why the
    // sum has four parts and the head count is 3.
    main_->roster.slots = {slot("1001", "1200"), slot("", "5000"),
                           slot("0", "600"),     slot(std::nullopt, std::nullopt),
                           slot("2003", "x"),    slot("3004", "29400")};
    main_->roster.slotLimit = 6;
    // 15 for the CEO, 5 for the absent id, 5 for unreadable experience, 250 at the top.
    EXPECT_EQ(main_->roster.salaries(), 15 + 5 + 5 + 250);
    EXPECT_EQ(main_->roster.filledCount(), 3);

    // Slots past the count are not read, and a count beyond the list is safe.
    main_->roster.slotLimit = 1;
    EXPECT_EQ(main_->roster.salaries(), 15);
    EXPECT_EQ(main_->roster.filledCount(), 1);
    main_->roster.slotLimit = 180;
    EXPECT_EQ(main_->roster.filledCount(), 3);
    main_->roster.slots.clear();
    EXPECT_EQ(main_->roster.salaries(), 0);
}

TEST_F(MainFormulas, DistinctValuesKeepFirstOrder) {
    const std::vector<std::string> held{"123", "12", "123", "7"};
    // Whole strings are compared, so "12" survives beside "123", and the result is a new list.
    EXPECT_EQ(game::distinct(held), (std::vector<std::string>{"123", "12", "7"}));
    EXPECT_EQ(held.size(), 4u);
    EXPECT_TRUE(game::distinct({}).empty());
}

TEST(NumberFormatOnMain, IsTheViewsFormatter) {
    EXPECT_EQ(game::NumberFormat::style1(2500000), "2,500,000");
    EXPECT_EQ(game::NumberFormat::style1(-1000), "-1,000");
    EXPECT_EQ(game::NumberFormat::style1(std::string_view("5000")), "5,000");
    // 0.125 is exact in binary, so this is a true tie at two decimals and shows that it rounds up;
    // with these flags the decimal mark is a comma.
    EXPECT_EQ(game::NumberFormat::style1(0.125, 2, false, true), "0,13");
}

}  // namespace
