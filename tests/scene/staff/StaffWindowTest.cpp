// The staff window of a loaded player against the local server: the bottom bar's staff button
// lists every member in slot order, and the seat picker's choice is seated and unseated on the
// server's answer.
#include <filesystem>
#include <string>

#include "game/screens/FloorRoom.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/StaffWindow.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/view/figures/FigureState.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

// Checks whom the staff window lists and where a member sits, comparing the device's roster with
// the server's rows. The same window serves as the full list behind the staff button and as the
// picker behind an empty desk, and the router's current window tells the two apart. homeWithStaff
// leaves slot 2 empty, one member free and one at a desk, so gaps, free staff and seated staff all
// occur. Seating goes from the desk to the picker, the card and the server, and the seat is
// checked after the answer.
class StaffWindowScene : public GameScene {
protected:
    // A returning player with two more staff: one seated nowhere (slot 1) and one at desk 2 of
    // floor 1 (slot 3).
    void homeWithStaff() {
        ASSERT_TRUE(returningPlayer("ko", [](server::Database& db, int64_t account) {
            // Room 0 stands for no seat and takes floor 0 with it, so slot 1 starts at 0/0 and
            // slot 3 at 1/2. Both get exp 1200, which is level 3.
            for (const auto& [slot, id, room] : {std::tuple{1, 1002, 0}, std::tuple{3, 2002, 2}}) {
                db.prepare("INSERT INTO staff VALUES (?1, ?2, ?3, 1200, ?4, ?5, 0, 40)")
                    .bind(1, account)
                    .bind(2, slot)
                    .bind(3, id)
                    .bind(4, room == 0 ? 0 : 1)
                    .bind(5, room)
                    .run();
            }
        }));
        harness().frame();
    }
    // Gives the seat as "floor/room", "0/0" for a member without a desk and "none" when the slot
    // has no row. The statement is declared after the database, so it is destroyed before it.
    std::string serverSeat(int slot) {
        server::Database db((dataFolder_ / "server.db").string());
        auto st = db.prepare("SELECT floor, room FROM staff WHERE slot = ?1");
        st.bind(1, slot);
        if (!st.step()) return "none";
        return std::to_string(st.integer(0)) + "/" + std::to_string(st.integer(1));
    }
    // Walks up the parents, because an object's own flag says nothing about a hidden container
    // around it. A missing object skips the loop and gives false.
    bool shown(const std::string& name) {
        auto* object = harness().find(name);
        for (auto* o = object; o; o = o->parent())
            if (!o->visible()) return false;
        return object != nullptr;
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        harness().frame();
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(StaffWindowScene, TheStaffButtonListsEveryMemberInSlotOrder) {
    homeWithStaff();
    game::Main& m = *main();
    ASSERT_TRUE(harness().tap("staffBtn"));
    harness().frame();
    EXPECT_EQ(m.windowRouter.current(), game::screens::STAFF_WINDOW);
    ASSERT_NE(m.staffOffice->staffWindow, nullptr);
    // Slot 2 has no member and is left out, so a position in this list is not a slot number: the
    // third entry is slot 3.
    EXPECT_EQ(m.staffOffice->staffWindow->staffBoxTapSlots, (std::vector<int32_t>{0, 1, 3}));
    // Three members of the 24 that one floor allows. The salary below is 5 a level: 5 + 15 + 15 =
    // 35.
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["TOTAL_STAFF_EQ"] + "3/24"));
    // Levels 1, 3 and 3.
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["TOTAL_STAFF_SALARY_EQ"] + "35"));
    screenshot("staff_window_home.png");

    // The home button leaves it, the staff button draws it again.
    ASSERT_TRUE(harness().tap("homeBtn"));
    harness().frame();
    EXPECT_EQ(m.staffOffice->staffWindow, nullptr);
    ASSERT_TRUE(harness().tap("staffBtn"));
    ASSERT_NE(m.staffOffice->staffWindow, nullptr);
    EXPECT_EQ(m.staffOffice->staffWindow->staffBoxTapSlots, (std::vector<int32_t>{0, 1, 3}));
}

TEST_F(StaffWindowScene, AHiresNewMarkShowsInTheFirstFourOpeningsOfTheList) {
    homeWithStaff();
    game::Main& m = *main();
    // The mark is set by hand to the 5 that a hire starts with. The home button drops the window,
    // so each tap on the staff button draws it anew and uses up one opening: the first four show
    // the image and the fifth does not.
    m.roster.newMarks[3] = 5;
    for (int opening = 1; opening <= 5; ++opening) {
        ASSERT_TRUE(harness().tap("staffBtn"));
        ASSERT_NE(m.staffOffice->staffWindow, nullptr);
        EXPECT_EQ(m.staffOffice->staffWindow->newImgArray[3] != nullptr, opening <= 4) << opening;
        // newImgArray is indexed by slot, and slot 1 was given no mark.
        EXPECT_EQ(m.staffOffice->staffWindow->newImgArray[1], nullptr) << opening;
        ASSERT_TRUE(harness().tap("homeBtn"));
        harness().frame();
    }
}

TEST_F(StaffWindowScene, LeavingTheSeatPickerByBackOrATabTakesTheHiddenFloorViewWithIt) {
    homeWithStaff();
    game::Main& m = *main();
    // Each pass starts from home. Desk 3 is empty, since the member of slot 3 sits at desk 2, so
    // the tap opens the picker and not a card.
    const auto openPicker = [&] {
        ASSERT_TRUE(harness().tap("homeBtn"));
        harness().frame();
        ASSERT_TRUE(harness().tap("floorBtn1"));
        harness().frame();
        ASSERT_TRUE(harness().tap("officeDesk3"));
        ASSERT_EQ(m.windowRouter.current(), game::screens::SELECT_STAFF_WINDOW);
    };
    const auto leaveBy = [&](const std::string& way) {
        openPicker();
        if (way == "back")
            harness().pressBack();
        else
            ASSERT_TRUE(harness().tap(way)) << way;
        harness().frame();
        // The floor view lies hidden behind the picker, so each way out has to drop it and its
        // officeControlQuad as well.
        EXPECT_EQ(m.floorRoom->floorView, nullptr) << way;
        EXPECT_EQ(harness().find("officeControlQuad"), nullptr) << way;
        // Every pass ends at home, so that the live counts are compared in the same state.
        ASSERT_TRUE(harness().tap("homeBtn")) << way;
        harness().frame();
    };
    // Once each first, so that what the windows keep for later is made.
    for (const char* way : {"back", "staffBtn", "gridBtn"}) leaveBy(way);
    // The baseline is taken after a full round, so objects that are made once and kept are already
    // in it. A different count after a later pass means that leaving this way kept or dropped an
    // object too many.
    const long live = platform::core::RefCounted::liveCount();
    for (const char* way : {"back", "staffBtn", "gridBtn"}) {
        leaveBy(way);
        EXPECT_EQ(platform::core::RefCounted::liveCount(), live) << way;
    }
}

TEST_F(StaffWindowScene, AnEmptyDeskOfTheFloorViewIsFilledFromThePickerAndEmptiedAgain) {
    homeWithStaff();
    game::Main& m = *main();
    ASSERT_TRUE(harness().tap("floorBtn1"));
    harness().frame();
    ASSERT_EQ(m.windowRouter.current(), game::screens::OFFICE_CONTROL_WINDOW);
    // The figure's name carries the id 1002 of the member in slot 1, who has no desk yet.
    EXPECT_FALSE(shown("staff1002_01"));

    ASSERT_TRUE(harness().tap("officeDesk3"));
    EXPECT_EQ(m.windowRouter.current(), game::screens::SELECT_STAFF_WINDOW);
    ASSERT_NE(m.staffOffice->staffWindow, nullptr);
    // The picker offers just the free staff; slots 0 and 3 are seated.
    EXPECT_EQ(m.staffOffice->staffWindow->staffBoxTapSlots, std::vector<int32_t>{1});
    ASSERT_TRUE(harness().tap("staffBox1"));
    // The pick opens his card, and the card's button sends the request. The desk tapped before
    // gives the seat, so the server ends with 1/3.
    ASSERT_TRUE(harness().tap("placementBtn"));
    ASSERT_TRUE(runUntil([&] { return !busy(); }));
    harness().frame();
    EXPECT_EQ(m.windowRouter.current(), game::screens::OFFICE_CONTROL_WINDOW);
    EXPECT_TRUE(shown("staff1002_01")) << "the floor view shows him at his desk";
    EXPECT_EQ(serverSeat(1), "1/3");
    screenshot("staff_seated_floor_view.png");

    // His desk now opens his card, whose unplace button frees the desk again.
    ASSERT_TRUE(harness().tap("officeDesk3"));
    ASSERT_TRUE(harness().tap("clearBtn"));
    ASSERT_TRUE(runUntil([&] { return !busy(); }));
    harness().frame();
    // A freed seat is 0/0 on the server but an empty text in the live record, so the two are
    // checked against different values.
    EXPECT_EQ(serverSeat(1), "0/0");
    EXPECT_EQ(m.roster.slots[1].staffFloor, "");
    EXPECT_FALSE(shown("staff1002_01"));
    EXPECT_EQ(m.windowRouter.current(), game::screens::OFFICE_CONTROL_WINDOW);
}

TEST_F(StaffWindowScene, APickFromTheSeatPickerIsSeatedAndTakenOffOnTheServersAnswer) {
    homeWithStaff();
    game::Main& m = *main();
    // An empty desk of floor 1 opens the picker, as the floor view does.
    m.home->removeHomeWindow();
    // These two fields stand in for the tap on a desk and are set before the window is drawn. They
    // are the seat that the card asks for later, floor 1 and desk 3.
    m.staffOffice->floorNumForPlacement = 1;
    m.staffOffice->roomNumForPlacement = 3;
    m.staffOffice->drawStaffWindow();
    m.windowRouter.setCurrent(game::screens::SELECT_STAFF_WINDOW);
    harness().frame();
    ASSERT_NE(m.staffOffice->staffWindow, nullptr);
    EXPECT_EQ(m.staffOffice->staffWindow->staffBoxTapSlots, std::vector<int32_t>{1})
        << "the seated CEO and slot 3 are covered";
    ASSERT_TRUE(harness().tap("staffBox1"));
    EXPECT_EQ(m.staffOffice->staffWindow, nullptr) << "the card takes the picker's place";

    screenshot("staff_card_placement.png");
    // The card's place button asks the server for the desk.
    ASSERT_TRUE(harness().tap("placementBtn"));
    // Being busy right after the tap shows that the request is out; the seat is checked only once
    // the answer is in.
    EXPECT_TRUE(busy());
    ASSERT_TRUE(runUntil([&] { return !busy(); }));
    EXPECT_EQ(m.windowRouter.current(), game::screens::OFFICE_CONTROL_WINDOW);
    EXPECT_EQ(m.roster.slots[1].staffFloor, "1");
    EXPECT_EQ(m.roster.slots[1].staffRoom, "3");
    EXPECT_EQ(m.roster.slots[1].staffFloor, "1");
    // This has to be fatal, because the next line reads entry 1 and would go past the end of a
    // shorter array.
    ASSERT_GT(m.figures.staffStateArray.size(), 1u);
    EXPECT_EQ(m.figures.staffStateArray[1], game::FigureState::STOP);
    EXPECT_EQ(serverSeat(1), "1/3");

    // The same desk cannot be taken twice; nothing changes on the refusal.
    m.staffOffice->staffPlacementHandler(3, 1, 3);
    ASSERT_TRUE(runUntil([&] { return !busy(); }));
    // The member of slot 3 asked for desk 3, which slot 1 now holds. He keeps desk 2 in the roster
    // and on the server.
    EXPECT_EQ(m.roster.slots[3].staffRoom, "2");
    EXPECT_EQ(serverSeat(3), "1/2");

    // Called directly, without the card's button. The live record goes back to empty texts for
    // floor and room once the answer is in.
    m.staffOffice->staffClearHandler(1, 1);
    ASSERT_TRUE(runUntil([&] { return !busy(); }));
    EXPECT_EQ(m.roster.slots[1].staffFloor, "");
    EXPECT_EQ(m.roster.slots[1].staffRoom, "");
    EXPECT_EQ(serverSeat(1), "0/0");
    // The tower's figure is worked out again from the roster. The CEO and slot 3 are still seated
    // after slot 1 is cleared, so it is 1.
    m.tower.checkStaffNumOfPlacement(m.roster);
    EXPECT_EQ(m.tower.isStaffExistOnFloorNum, 1);
}

}  // namespace
}  // namespace scene
