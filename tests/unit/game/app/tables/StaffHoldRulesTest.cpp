// The arithmetic of the vacation and education holds, frame by frame, and the server's test of
// a claimed education result against what one hold can give.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/app/tables/EducationHold.hpp"
#include "game/app/tables/RecruitChannels.hpp"
#include "game/app/tables/VacationHold.hpp"

namespace {

using game::EducationHold;
using game::RecruitChannels;
using game::VacationHold;

// In each case framesUntilEnd is one more than counted, because the frame that ends the hold is
// not counted: from stress 10 the 42nd frame ends it and release() reports 41.
struct VacationCase {
    int32_t stress;
    int32_t framesUntilEnd;  // the frame at which the hold ends by itself
    int32_t counted;
};

// The caller owns the stress value: each frame's result is fed back as the input of the next,
// while the hold keeps the gauge and the frame count.
TEST(VacationHold, AHoldRunsTheGaugeDownAndEndsByItselfAtNoStress) {
    for (const VacationCase c : {VacationCase{10, 42, 41}, VacationCase{9, 38, 37},
                                 VacationCase{100, 447, 446}, VacationCase{0, 1, 0}}) {
        SCOPED_TRACE(c.stress);
        VacationHold hold(c.stress);
        int32_t stress = c.stress;
        int32_t frames = 0;
        VacationHold::Frame frame;
        // The body must run once even from stress 0, since the end is reported by a frame. The
        // limit of 1000 only stops a hold that never ends; the longest case takes 447.
        do {
            frame = hold.frame(stress);
            EXPECT_LE(frame.stress, stress);
            stress = frame.stress;
            ++frames;
        } while (!frame.ended && frames < 1000);
        EXPECT_EQ(frames, c.framesUntilEnd);
        EXPECT_EQ(stress, 0);
        EXPECT_EQ(hold.gauge(), 0);
        EXPECT_EQ(hold.release(), c.counted);
        // release() hands over the count and clears it as well, so it has to be called before this
        // check.
        EXPECT_EQ(hold.frameCount(), 0);
        // 41 counted frames are the threshold: a hold from stress 10 just reaches it, one from 9
        // stops at 37.
        EXPECT_EQ(VacationHold::countsForQuest(c.counted), c.counted >= 41);
    }
}

TEST(VacationHold, TheFirstFrameAlreadyTakesAPointOff) {
    VacationHold hold(75);
    const auto frame = hold.frame(75);
    EXPECT_EQ(frame.stress, 74);
    EXPECT_FALSE(frame.ended);
    EXPECT_EQ(hold.release(), 1);
}

// What a hold with ample money gives: the paid frames, the money spent and the largest experience
// gain of one frame.
struct EducationCase {
    int32_t grade;
    int32_t frames;
    int64_t spent;
    int32_t largestStep;
};

// The step rises by one every ten frames and a frame gives twice its step. Grade 1: 22 full tens
// and 8 frames at step 23 make 2530 + 184 = 2714 steps, so 5428 experience, and the last gain is
// 46. Grades 1 to 4 pay the step itself, grade 5 four times it: 14742 steps cost 58968.
TEST(EducationHold, FromNoExperienceAHoldStopsInsideTheTopLevelOfTheGrade) {
    for (const EducationCase c : {EducationCase{1, 228, 2714, 46}, EducationCase{2, 333, 5712, 68},
                                  EducationCase{3, 413, 8736, 84}, EducationCase{4, 479, 11712, 96},
                                  EducationCase{5, 538, 58968, 108}}) {
        SCOPED_TRACE(c.grade);
        EducationHold hold(c.grade);
        int64_t exp = 0;
        const int64_t start = 1'000'000;
        int64_t money = start;
        int32_t paid = 0;
        int64_t largest = 0;
        // 700 frames run well past the longest case of 538, so the unpaid frames after the cap are
        // covered too.
        for (int32_t f = 0; f < 700; ++f) {
            const int64_t before = exp;
            if (hold.frame(exp, money)) ++paid;
            largest = std::max(largest, exp - before);
        }
        EXPECT_EQ(paid, c.frames);
        EXPECT_EQ(start - money, c.spent);
        EXPECT_EQ(largest, c.largestStep);
        // A level spans 600 experience. Grade 1 ends at 5428, and 5428 / 600 + 1 = 10; the frame
        // before stood at 5382, still level 9, so it was allowed one more step.
        EXPECT_EQ(exp / 600 + 1, hold.levelCap());
        // Unpaid frames count as well, which is why this is 700 and not the paid count. The
        // release also puts the step back to 1.
        EXPECT_EQ(hold.release(), 700);
        EXPECT_EQ(hold.step(), 1);
    }
}

TEST(StaffHolds, LongHoldsCountTowardTheQuests) {
    EXPECT_FALSE(VacationHold::countsForQuest(40));
    EXPECT_TRUE(VacationHold::countsForQuest(41));
    EXPECT_FALSE(EducationHold::countsForQuest(20));
    EXPECT_TRUE(EducationHold::countsForQuest(21));
}

// A frame that cannot be paid in full still teaches in full: at step 5 the price is 5, the 3 left
// are taken and the gain is 10.
TEST(EducationHold, APriceAboveTheMoneyLeftTakesItToExactlyNothing) {
    EducationHold hold(1);
    int64_t exp = 0;
    int64_t money = 1'000;
    for (int32_t f = 0; f < 40; ++f) hold.frame(exp, money);  // frames 41 on use a step of 5
    ASSERT_EQ(hold.step(), 5);
    money = 3;
    const int64_t before = exp;
    EXPECT_TRUE(hold.frame(exp, money));
    EXPECT_EQ(exp - before, 10);
    EXPECT_EQ(money, 0);
    // With nothing left the hold goes on counting and changes nothing more.
    EXPECT_FALSE(hold.frame(exp, money));
    EXPECT_EQ(exp - before, 10);
    EXPECT_EQ(money, 0);
    // 40 frames, the underpaid one and the unpaid one.
    EXPECT_EQ(hold.release(), 42);
}

// 5400 experience is exactly where level 10 begins, the cap of grade 1, so not even a first step
// is given. Grades 0 and 6 lie outside the rows.
TEST(EducationHold, AMemberAtHisTopLevelOrAGradeWithoutRowIsNotTaught) {
    for (const auto& [grade, exp] :
         {std::pair{1, int64_t{5400}}, std::pair{0, int64_t{0}}, std::pair{6, int64_t{0}}}) {
        EducationHold hold(grade);
        int64_t e = exp;
        int64_t money = 100;
        EXPECT_FALSE(hold.frame(e, money));
        EXPECT_EQ(e, exp);
        EXPECT_EQ(money, 100);
    }
    EXPECT_EQ(EducationHold(5).priceOf(3), 12);
    EXPECT_EQ(EducationHold(4).priceOf(3), 3);
}

// The arguments are the grade, the experience and money before, then the claimed experience and
// money after. Both claimed values must belong to the same frame of one hold; a match in only one
// of them is refused.
TEST(EducationHold, OnlyWhatOneHoldFromTheRecordGivesIsReached) {
    // 25 frames of a grade-2 member from 100 experience and 1,000 money: 10 x 2 + 10 x 4 + 5 x 6
    // experience for 10 + 20 + 15 money.
    EXPECT_TRUE(EducationHold::reaches(2, 100, 1000, 190, 955));
    EXPECT_FALSE(EducationHold::reaches(2, 100, 1000, 192, 955));   // more experience
    EXPECT_FALSE(EducationHold::reaches(2, 100, 1000, 190, 956));   // more money left
    EXPECT_FALSE(EducationHold::reaches(2, 100, 1000, 190, 954));   // less money left
    EXPECT_FALSE(EducationHold::reaches(2, 100, 1000, 100, 1000));  // nothing taught
    EXPECT_FALSE(EducationHold::reaches(2, 100, 1000, int64_t{1} << 40, 0));
    EXPECT_FALSE(EducationHold::reaches(2, 100, 1000, 90, 1010));
    // The money runs out: the last step is paid with what was left, and none follows.
    EXPECT_TRUE(EducationHold::reaches(5, 0, 3, 2, 0));
    // The first grade-5 step costs 4, so 3 money buys one gain of 2. A gain of 4 would need a
    // second frame with nothing left to pay it.
    EXPECT_FALSE(EducationHold::reaches(5, 0, 3, 4, 0));
}

// A channel is picked by order and edition together: order 0 costs 30 fame and reaches grade 5 in
// the Korean edition, but 250 fame and only grade 4 in the other.
TEST(RecruitChannels, EachRowHasItsPriceAndBringsOnlyItsGrades) {
    struct Row {
        int32_t order;
        bool korean;
        const char* type;
        int32_t price;
        int32_t lowest, highest;
    };
    for (const Row r : {Row{0, true, "fame", 30, 2, 5}, Row{0, false, "fame", 250, 2, 4},
                        Row{1, true, "cube", 20, 3, 5}, Row{4, false, "cube", 25, 3, 5},
                        Row{6, true, "ticket", 1, 2, 5}}) {
        SCOPED_TRACE(r.order);
        const auto channel = RecruitChannels::of(r.order, r.korean);
        ASSERT_TRUE(channel);
        EXPECT_STREQ(channel->requiredType, r.type);
        EXPECT_EQ(channel->requiredNum, r.price);
        // The two ends of the roll, 0 and just under 1, must land on the lowest and highest grade
        // of the channel.
        EXPECT_EQ(RecruitChannels::gradeOfRoll(*channel, 0.0), r.lowest);
        EXPECT_EQ(RecruitChannels::gradeOfRoll(*channel, 0.999999), r.highest);
    }
    EXPECT_FALSE(RecruitChannels::of(7, true));
    EXPECT_FALSE(RecruitChannels::of(-1, true));
    // 3001 is the CEO's row and 3098 a special one; 3035 is the last ordinary id of its grade.
    EXPECT_FALSE(RecruitChannels::isRecruitable(3001));
    EXPECT_FALSE(RecruitChannels::isRecruitable(3098));
    EXPECT_TRUE(RecruitChannels::isRecruitable(3035));
}

}  // namespace
