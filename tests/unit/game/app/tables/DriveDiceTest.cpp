// What a drive pays and which line the CEO says, band by band.
#include <gtest/gtest.h>

#include "game/app/tables/DriveDice.hpp"
#include "game/view/parking/FloorParkingLot.hpp"

namespace {

using game::DriveDice;

constexpr int32_t kJaLines = 34;
constexpr int32_t kCommon = 7;  // the common line the second draw picked

TEST(DriveDice, BandsPayByRollVehicleAndGas) {
    struct Case {
        int32_t roll;
        int32_t line;  // 0: the common line
        int32_t car, bicycle0, bicycle1;
    };
    // A car burning 150 of gas, and the two bicycles that burn none.
    const Case cases[] = {
        {1, 0, 0, 0, 0},         {299, 0, 0, 0, 0},        {300, 0, 60, 0, 0},
        {499, 0, 60, 0, 0},      {500, 0, 180, 0, 0},      {799, 0, 180, 0, 0},
        {800, 31, 225, 2, 10},   {899, 31, 225, 2, 10},    {900, 32, 270, 5, 20},
        {979, 32, 270, 5, 20},   {980, 33, 1500, 5, 20},   {994, 33, 1500, 5, 20},
        {995, 34, 3000, 10, 50}, {1000, 34, 3000, 10, 50},
    };
    // The car's pay is its gas times a factor set by the band: 150 * 0.4 = 60 from roll 300, then
    // 1.2, 1.5, 1.8, 10 and finally 20 times. Bicycles burn nothing, so they get fixed amounts,
    // and only from 800 up. The line follows the roll alone, which is why bicycle 1 must give the
    // same one as the car.
    for (const Case& c : cases) {
        const int32_t line = c.line == 0 ? kCommon : c.line;
        const auto car = DriveDice::of(c.roll, 2, 150, kJaLines, kCommon);
        EXPECT_EQ(car.line, line) << c.roll;
        EXPECT_EQ(car.rewardForDrive, c.car) << c.roll;
        EXPECT_EQ(DriveDice::of(c.roll, 0, 0, kJaLines, kCommon).rewardForDrive, c.bicycle0)
            << c.roll;
        EXPECT_EQ(DriveDice::of(c.roll, 1, 0, kJaLines, kCommon).rewardForDrive, c.bicycle1)
            << c.roll;
        EXPECT_EQ(DriveDice::of(c.roll, 1, 0, kJaLines, kCommon).line, line) << c.roll;
    }
}

TEST(DriveDice, RewardIsCutTowardZeroAndHeldWithinThirtyTwoBits) {
    EXPECT_EQ(DriveDice::of(300, 5, 333, kJaLines, 1).rewardForDrive, 133);  // 133.2
    // Twenty times 2e9 is far beyond 32 bits, so the reward stops at the largest value instead of
    // wrapping.
    EXPECT_EQ(DriveDice::of(1000, 19, 2e9, kJaLines, 1).rewardForDrive, 2147483647);
}

TEST(DriveDice, DrawsGiveOneToAThousandAndAnswersAreHeldWithinThem) {
    struct Case {
        double draw;
        int32_t roll;
    };
    // The draw is scaled by 1000, cut, and raised by one: 0.2995 gives 299 and then 300, the first
    // paying roll.
    for (const Case c : {Case{0.0, 1}, Case{0.298, 299}, Case{0.2995, 300}, Case{0.9999, 1000}})
        EXPECT_EQ(DriveDice::rollOf(c.draw), c.roll) << c.draw;
    // A roll read from an answer: missing (0), negative or beyond the die pays as its end.
    for (const int64_t roll : {int64_t{0}, int64_t{-5}, int64_t{1}})
        EXPECT_EQ(DriveDice::heldRoll(roll), 1) << roll;
    // Wider than 32 bits on purpose: narrowing it before the limit is applied would change the
    // number.
    EXPECT_EQ(DriveDice::heldRoll(4'000'000'000), 1000);
    EXPECT_EQ(DriveDice::rewardOf(995, 2, 150), 3000);
    EXPECT_EQ(DriveDice::rewardOf(800, 0, 0), 2);
}

TEST(DriveSound, GroupsFollowTheVehicleKinds) {
    const char* byVehicle[] = {"v1", "v1", "v2", "v2", "v3", "v3", "v4", "v4", "v4", "v4",
                               "v5", "v5", "v5", "v5", "v6", "v6", "v6", "v6", "v7", "v7"};
    // Groups differ in size: the first three sounds cover two vehicles each, the next three cover
    // four, and the last covers 18 and 19.
    for (int32_t id = 0; id < 20; ++id)
        EXPECT_EQ(game::FloorParkingLot::driveSoundName(id), byVehicle[id]) << id;
}

TEST(VovorPicture, TwoWheelsCarryTheSeatedFigureCarsTheFaceOfHisGrade) {
    struct Case {
        int32_t vehicle;
        const char* staffId;
        const char* picture;
    };
    // Vehicles 0 and 5 put the whole staff id into the picture's name. The cars use only its first
    // digit less one, so 2001 gives face 1, 5003 face 4 and 1001 face 0. Cases 5 and 6 mark the
    // border between the two kinds.
    const Case cases[] = {
        {0, "2001", "staff2001Sit_01"}, {5, "5003", "staff5003Sit_01"}, {6, "2001", "owner_face1"},
        {19, "5003", "owner_face4"},    {12, "1001", "owner_face0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::FloorParkingLot::vovorPictureName(c.vehicle, c.staffId), c.picture)
            << c.vehicle;
}

}  // namespace
