// The staff a floor counts and their work points and synergy by the desks they sit at.
#include <gtest/gtest.h>

#include <map>

#include "game/view/floor/FloorTeam.hpp"

namespace {

using game::FloorTeam;
using game::StaffData;

// Builds a staff row from the fields that the points and synergy depend on. The default empty
// personality does not match the favoured one.
game::StaffTableRow row(const char* job, int32_t coding, int32_t creative, int32_t media,
                        int32_t design, const char* name = "Robin", const char* personality = "") {
    game::StaffTableRow r;
    r.name = name;
    r.job = job;
    r.coding = coding;
    r.creative = creative;
    r.media = media;
    r.design = design;
    r.personality = personality;
    return r;
}

// Floor 1 asks for coding, design, creative and media in rooms 1 to 4 and favours the
// creative personality (code 1).
class FloorOne : public ::testing::Test {
protected:
    // The lookups stand in for the game's tables, so the tests need no bundle. An unknown or
    // absent id gives a blank row, and a personality other than bright gets code 4, which floor 1
    // does not favour.
    void SetUp() override {
        rows_["1001"] = row("coding", 20, 1, 1, 1, "Boss", "bright");
        rows_["2002"] = row("design", 1, 1, 1, 8, "Kim", "bright");
        rows_["2003"] = row("creative", 1, 7, 1, 1, "Lee", "calm");
        lookups_.row = [this](const game::ServerText& id) {
            auto found = rows_.find(id.value_or(""));
            return found == rows_.end() ? game::StaffTableRow{} : found->second;
        };
        lookups_.personalityCode = [](const std::string& text) { return text == "bright" ? 1 : 4; };
        // This equals the name in row 1001, which makes that member the CEO.
        lookups_.ceoName = "Boss";
        lookups_.vehicleBonusCoding = 3;
    }
    // Makes one staff slot. The numbers are given as text, as the slot fields hold them, and rooms
    // count from 1.
    static StaffData seat(const char* id, const char* floor, const char* room,
                          const char* exp = "0", const char* stress = "0") {
        StaffData s;
        s.staffId = id;
        s.staffFloor = floor;
        s.staffRoom = room;
        s.staffExp = exp;
        s.staffStress = stress;
        return s;
    }
    std::map<std::string, game::StaffTableRow> rows_;
    FloorTeam::Lookups lookups_;
};

// In their own job a member gains one point per level above the first: a designer at level 10
// gives 8 + 9 = 17. In another job growth is about half as fast, so a 1 becomes 2 at level 4 and
// 25 at level 50. The vehicle bonus goes to the CEO in the coding room only. A level takes 600
// experience, so 5400 is level 10, and 999999 stops at level 50.
TEST_F(FloorOne, EachMemberIsRatedForTheJobOfTheirRoom) {
    struct Case {
        const char* what;
        const char* id;
        const char* room;
        const char* exp;
        int32_t vehicle;
        int32_t points;
    };
    const Case cases[] = {
        {"the CEO codes at level 1 with the vehicle", "1001", "1", "0", 3, 23},
        {"the CEO codes at level 11 with the vehicle", "1001", "1", "6000", 3, 33},
        {"the CEO designs: no vehicle", "1001", "2", "6000", 3, 5},
        {"a designer designs at level 10", "2002", "2", "5400", 3, 17},
        {"a designer codes at level 3", "2002", "1", "1200", 0, 1},
        {"a designer codes at level 4", "2002", "1", "1800", 0, 2},
        {"a creative codes at level 50", "2003", "1", "999999", 0, 25},
        {"a room that is no desk gives nothing", "2003", "8", "0", 0, 0},
    };
    for (const Case& c : cases) {
        lookups_.vehicleBonusCoding = c.vehicle;
        const std::vector<StaffData> slots{seat(c.id, "1", c.room, c.exp)};
        const FloorTeam team = FloorTeam::of(slots, 1, 1, lookups_);
        // Someone in a room that is no desk, such as 8, is still a member and simply adds 0
        // points.
        ASSERT_EQ(team.members.size(), 1u) << c.what;
        EXPECT_EQ(team.members[0].points, c.points) << c.what;
        EXPECT_EQ(team.workSum, c.points) << c.what;
    }
}

// The bonus does not grow evenly: the third match adds 30 and the fourth 50. Staff 2002 is bright
// and matches, 2003 is calm and does not, so the loop fills the first desks with matches.
TEST_F(FloorOne, SynergyGrowsWithStaffOfTheFavouredPersonality) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 10}, {2, 20}, {3, 50}, {4, 100}};
    for (const auto& [matches, bonus] : cases) {
        std::vector<StaffData> slots;
        for (int32_t d = 0; d < FloorTeam::DESKS; ++d)
            slots.push_back(
                seat(d < matches ? "2002" : "2003", "1", std::to_string(d + 1).c_str()));
        const FloorTeam team = FloorTeam::of(slots, 4, 1, lookups_);
        EXPECT_EQ(team.matches, matches);
        EXPECT_EQ(team.synergy, bonus) << matches;
    }
}

// One slot belongs to floor 2 and the other has an empty floor, so neither counts for floor 1. The
// work line still prints its four places.
TEST_F(FloorOne, AFloorWithoutStaffCountsNothing) {
    const std::vector<StaffData> slots{seat("1001", "2", "1"), seat("2002", "", "")};
    const FloorTeam team = FloorTeam::of(slots, 2, 1, lookups_);
    EXPECT_EQ(team.staffCount, 0);
    EXPECT_EQ(team.workLine(), "0+0+0+0");
    EXPECT_EQ(team.workSum, 0);
    EXPECT_EQ(team.matches, 0);
    EXPECT_EQ(team.synergy, 0);
    EXPECT_FALSE(team.anyoneBurntOut());
    for (int32_t d = 0; d < FloorTeam::DESKS; ++d) EXPECT_EQ(team.seatedSlot[d], -1);
}

TEST_F(FloorOne, PointsGoBySlotOrderAndDesksByRoom) {
    // Slot 0 sits at desk 3 (creative), slot 1 at desk 1 (coding); slot 2 is elsewhere.
    const std::vector<StaffData> slots{seat("2003", "1", "3", "5400"),
                                       seat("1001", "1", "1", "600"), seat("2002", "3", "2")};
    const FloorTeam team = FloorTeam::of(slots, 3, 1, lookups_);
    ASSERT_EQ(team.members.size(), 2u);
    // A desk is the room number less one, so room 3 is desk 2. Members keep slot order, while
    // seatedSlot is indexed by desk and holds a slot index, with -1 for an empty desk.
    EXPECT_EQ(team.members[0].desk, 2);
    EXPECT_EQ(team.members[1].desk, 0);
    // Creative level 10 in a creative room: 7 + 9. The CEO at level 2 codes: 20 + 1 + 3.
    EXPECT_EQ(team.workLine(), "16+24+0+0");
    EXPECT_EQ(team.workSum, 40);
    // Only the CEO is bright; the creative at desk 2 is calm.
    EXPECT_EQ(team.matches, 1);
    EXPECT_EQ(team.synergy, 10);
    EXPECT_EQ(team.seatedSlot[0], 1);
    EXPECT_EQ(team.seatedSlot[2], 0);
    EXPECT_EQ(team.seatedSlot[1], -1);
}

TEST_F(FloorOne, OnlyTheFirstFourCountAndTheLastAtADeskOpensIt) {
    const std::vector<StaffData> slots{seat("2002", "1", "2"),
                                       seat("2002", "1", "2"),
                                       seat("2002", "1", "4"),
                                       seat("2002", "1", "1"),
                                       seat("1001", "1", "2", "0", "100"),
                                       seat("2002", "1", "3")};
    // The sixth slot lies beyond the slots in use.
    const FloorTeam team = FloorTeam::of(slots, 5, 1, lookups_);
    // staffCount takes in everyone on the floor within the slots in use, but members stops at
    // four. Points, matches and stress are taken from those four.
    EXPECT_EQ(team.staffCount, 5);
    ASSERT_EQ(team.members.size(), 4u);
    // A designer of level 1: 8 in the design room, 1 elsewhere.
    EXPECT_EQ(team.workLine(), "8+8+1+1");
    EXPECT_EQ(team.matches, 4);
    EXPECT_EQ(team.synergy, 100);
    // The fifth is not at work, so the stress of 100 does not stop a start.
    EXPECT_FALSE(team.anyoneBurntOut());
    // Slots 0, 1 and 4 all name room 2, and the last one wins the desk even though it is not among
    // the four members. Room 3 is named only by the slot past the count, so desk 2 stays empty.
    EXPECT_EQ(team.seatedSlot[1], 4);
    EXPECT_EQ(team.seatedSlot[2], -1);
}

// One member at 100 is enough to stop the start, though the other has no stress at all; 99 is
// still allowed.
TEST_F(FloorOne, StressAboveNinetyNineAtADeskStopsAStart) {
    for (const auto& [stress, burnt] : {std::pair{"99", false}, std::pair{"100", true}}) {
        const std::vector<StaffData> slots{seat("2002", "1", "2"),
                                           seat("2003", "1", "3", "0", stress)};
        EXPECT_EQ(FloorTeam::of(slots, 2, 1, lookups_).anyoneBurntOut(), burnt) << stress;
    }
}

}  // namespace
