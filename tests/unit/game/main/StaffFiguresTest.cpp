// The staff figures of home, frame by frame: the stop-or-walk draw, the run to the desk, seated
// figures that stop typing on an incident, the keyboard clatter, the CEO and his vehicle, the
// lobby's applicant, and the places kept across a teardown and rebuild of home.
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/view/figures/DeskGeometry.hpp"
#include "game/view/figures/FigureMotion.hpp"
#include "game/view/figures/FigureState.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "tests/unit/game/main/HomeFigures.hpp"

namespace figures {
namespace {

using game::DeskGeometry;
using game::FigureMotion;
using game::Main;
using game::TowerGeometry;

// A cycle lasts 64 frames and draws on its last five, 60 to 64, so the next draw falls on frame 64
// + 60 = 124. The fixed draws make the moments exact: 0.05 starts the walk, 0.9 sends it right,
// 0.5 changes nothing and 0.01 stops it.
TEST_F(HomeFigures, AStandingFigureDrawsOnTheLastFramesOfEachCycle) {
    seat(1, "1002", 1, 2);
    // The seated figure's typing speed; then frame 60 starts a walk to the right; frames 61 to
    // 64 leave it walking; frame 124, the next cycle's first draw, stops it.
    draws = {0.5, 0.05, 0.9, 0.5, 0.5, 0.5, 0.5, 0.01};
    // Building home takes the first of the eight draws and leaves seven.
    buildHome(1);
    const double walkY = TowerGeometry::floorTop(1, 1) + DeskGeometry::WALK_Y;
    EXPECT_DOUBLE_EQ(walker(1).y(), walkY);

    frames(59);
    EXPECT_EQ(main->figures.staffStateArray[1], game::FigureState::STOP);
    EXPECT_DOUBLE_EQ(walker(1).x(), 202);
    EXPECT_EQ(draws.size(), 7u);  // nobody drew before the cycle's end

    frames(1);
    EXPECT_EQ(main->figures.staffStateArray[1], game::FigureState::MOVE);
    EXPECT_TRUE(FigureMotion::facesRight(walker(1)));
    EXPECT_TRUE(walker(1).isPlaying());
    // The first step falls in the very frame that starts the walk, from 202 to 203.
    EXPECT_DOUBLE_EQ(walker(1).x(), 203);

    frames(63);
    EXPECT_EQ(main->figures.staffStateArray[1], game::FigureState::MOVE);
    // Frame 123 is 123 - 64 = 59 frames into the second cycle, one short of its first draw.
    EXPECT_EQ(main->home->homeFigures->countForWalkAndStop, 59);
    frames(1);
    EXPECT_EQ(main->figures.staffStateArray[1], game::FigureState::STOP);
    // 203 plus the 63 steps of frames 61 to 123; the frame that stops the figure does not move it.
    EXPECT_DOUBLE_EQ(walker(1).x(), 266);
    EXPECT_EQ(walker(1).currentFrame(), 0);
    EXPECT_FALSE(walker(1).isPlaying());
    EXPECT_TRUE(walker(1).visible());
    EXPECT_FALSE(sitter(1).visible());
}

TEST_F(HomeFigures, AWalkingFigureTurnsAtTheFloorsEnds) {
    seat(1, "1002", 1, 4);
    buildHome(1);
    // Set walking by hand. The five frames of this test end long before the first draw at frame
    // 60, so chance cannot stop the figure.
    main->figures.staffStateArray[1] = game::FigureState::MOVE;
    walker(1).setX(560);
    frames(3);  // 561, 562, 563: past 562 it turns, the picture staying put
    EXPECT_FALSE(FigureMotion::facesRight(walker(1)));
    // Turning mirrors the picture about its x, so x shifts by the picture's width to keep the
    // figure where it was.
    EXPECT_DOUBLE_EQ(walker(1).x(), 563 + game::screens::HomeFigures::STAFF_ART_WIDTH);
    walker(1).setX(79);
    frames(2);  // 78, 77: below 78 it turns right
    EXPECT_TRUE(FigureMotion::facesRight(walker(1)));
    // The same shift the other way: facing right again, x goes back to the picture's left edge.
    EXPECT_DOUBLE_EQ(walker(1).x(), 77 - game::screens::HomeFigures::STAFF_ART_WIDTH);
}

TEST_F(HomeFigures, AProjectSendsTheFloorRunningToItsDesksAndTheClatterFollowsTheSeated) {
    seat(1, "1002", 1, 1);
    seat(2, "1003", 1, 3);
    seat(3, "1004", 2, 2);
    buildHome(2);
    frames(1);
    EXPECT_EQ(main->figures.countSittingStaff, 0);
    EXPECT_DOUBLE_EQ(main->sounds.keyboardSoundTransform, 0);

    // Both figures of floor 1 are set running by hand. Slot 3 stands on floor 2 and must not be
    // drawn along.
    main->figures.staffStateArray[1] = main->figures.staffStateArray[2] = game::FigureState::RUN;
    frames(1);
    EXPECT_DOUBLE_EQ(walker(1).fps(), FigureMotion::RUN_FPS);
    EXPECT_TRUE(walker(1).visible());
    // Waits until both are seated, however far their desks are, but gives up after 60 frames
    // instead of looping for ever.
    for (int i = 0; i < 60 && main->figures.countSittingStaff < 2; ++i) frames(1);
    EXPECT_EQ(main->figures.countSittingStaff, 2);
    for (const size_t slot : {1u, 2u}) {
        EXPECT_EQ(main->figures.staffStateArray[slot], game::FigureState::SIT) << slot;
        EXPECT_FALSE(walker(slot).visible()) << slot;
        EXPECT_TRUE(sitter(slot).visible()) << slot;
        EXPECT_TRUE(sitter(slot).isPlaying()) << slot;
    }
    EXPECT_EQ(main->figures.staffStateArray[3], game::FigureState::STOP);

    struct Clatter {
        bool effects;
        bool seated;
        double volume;
    };
    // The clatter needs both conditions, effects switched on and somebody seated; the other three
    // combinations give 0.
    for (const Clatter c : {Clatter{true, true, 0.5}, Clatter{false, true, 0},
                            Clatter{true, false, 0}, Clatter{false, false, 0}}) {
        main->settings.isEffectOn = c.effects;
        main->figures.staffStateArray[1] = main->figures.staffStateArray[2] =
            c.seated ? game::FigureState::SIT : game::FigureState::STOP;
        // The volume follows the figures' states during a frame, so a changed state is heard after
        // one frame.
        frames(1);
        EXPECT_DOUBLE_EQ(main->sounds.keyboardSoundTransform, c.volume) << c.effects << c.seated;
    }
}

// A running project outranks the state kept from the last visit: slot 1 was kept as walking and
// still comes back seated.
TEST_F(HomeFigures, ABuildWhileAProjectRunsSeatsTheWholeFloor) {
    seat(1, "1002", 1, 2);
    seat(2, "1003", 2, 2);
    seat(3, "1004", 1, 3);
    main->tower.projectStartTimeArray[1] = 100;  // floor 1, slot 2, running
    main->figures.beforeStaffStateArray.assign(kSlots, 0);
    main->figures.beforeStaffStateArray[1] = game::FigureState::MOVE;
    main->figures.beforeStaffArtArray.assign(kSlots, 0);  // a kept x of 0 is none
    buildHome(2);
    EXPECT_EQ(main->figures.staffStateArray[1], game::FigureState::SIT);
    // Slot 2 sits on floor 2, where no project runs, so it is left standing.
    EXPECT_EQ(main->figures.staffStateArray[2], game::FigureState::STOP);
    // With a kept x of 0 the walker falls back to the starting place of its room.
    EXPECT_DOUBLE_EQ(walker(1).x(), DeskGeometry::room(2).walkX);
    // Room 2 sits facing right at 180, its picture right of it; room 3 facing left at 459,
    // its picture left of it.
    EXPECT_DOUBLE_EQ(sitter(1).x(), 180);
    EXPECT_TRUE(FigureMotion::facesRight(sitter(1)));
    EXPECT_DOUBLE_EQ(sitter(3).x(), 459);
    EXPECT_FALSE(FigureMotion::facesRight(sitter(3)));
    // For a picture facing left x is the right edge, so its bounds end at 459 exactly.
    EXPECT_DOUBLE_EQ(sitter(3).boundsInParent().right(), 459);
    EXPECT_DOUBLE_EQ(sitter(1).y(), TowerGeometry::floorTop(1, 2) + DeskGeometry::SIT_Y);
}

TEST_F(HomeFigures, ASeatedFigureStopsTypingWhileItsDeskHasAnIncident) {
    seat(1, "1002", 2, 3);
    // The arrays count from zero across the floors: index 3 belongs to floor 2, as index 1 belongs
    // to floor 1 in the test above.
    main->tower.projectStartTimeArray[3] = 100;  // floor 2 runs
    buildHome(2);
    const size_t desk = DeskGeometry::deskIndex(2, 3);
    struct Incident {
        bool broken;
        bool sleeping;
    };
    // Either incident is enough to stop the typing, and the last round has both at once.
    for (const Incident c : {Incident{true, false}, Incident{false, true}, Incident{true, true}}) {
        SCOPED_TRACE(testing::Message() << c.broken << c.sleeping);
        main->tower.brokenPCArray[desk] = c.broken;
        main->tower.sleepingStaffArray[desk] = c.sleeping;
        frames(1);
        // The incident has had one frame to take effect, so this is the picture the figure must
        // hold for the next 30.
        const int frozenAt = sitter(1).currentFrame();
        frames(30);
        EXPECT_FALSE(sitter(1).isPlaying());
        EXPECT_EQ(sitter(1).currentFrame(), frozenAt);
        // Both flags are cleared together, so that the round with two incidents recovers as well.
        main->tower.brokenPCArray[desk] = main->tower.sleepingStaffArray[desk] = 0;
        frames(1);
        EXPECT_TRUE(sitter(1).isPlaying());
        // Stopping and typing again does not count the figure twice.
        EXPECT_EQ(main->figures.countSittingStaff, 1);
    }
}

// Slot 0 is the CEO. A toggle recorded with an empty string goes with his walker being shown, one
// with his id with it being hidden.
TEST_F(HomeFigures, TheCeoLeavesHisVehicleEveryFrameOfARunAndMayOnlyDriveWhenNotAtWork) {
    seat(0, "1001", 1, 1);
    main->parking = true;
    buildHome(1);
    // Changed after home was built, so the next frame has to pick it up and hide the walker.
    game::LocalSaveData::isVovorInVehicle(true);
    frames(1);
    EXPECT_FALSE(walker(0).visible());  // in the vehicle

    main->figures.staffStateArray[0] = game::FigureState::RUN;
    frames(3);
    // One entry for each of the three running frames, not a single one at the start of the run.
    EXPECT_EQ(main->vehicleToggles, (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(walker(0).visible());

    main->figures.staffStateArray[0] = game::FigureState::STOP;
    // The run's entries are dropped so that the next check sees the drive alone.
    main->vehicleToggles.clear();
    main->home->homeFigures->setVovorInVehicle();
    EXPECT_EQ(main->vehicleToggles, std::vector<std::string>{"1001"});
    frames(1);
    EXPECT_FALSE(walker(0).visible());

    // Seated he counts as being at work: the request to drive then toggles nothing and opens a
    // window instead.
    main->figures.staffStateArray[0] = game::FigureState::SIT;
    main->vehicleToggles.clear();
    main->home->homeFigures->setVovorInVehicle();
    EXPECT_TRUE(main->vehicleToggles.empty());
    EXPECT_TRUE(game::Main::isWindowOpen());  // the alert that he is at work
}

TEST_F(HomeFigures, TheApplicantPacesTheLobbyAndARefusedOneWalksOut) {
    main->applicants.keepApplicantIdArray = {"1002", "1005"};
    buildHome(1);
    auto* applicant =
        dynamic_cast<platform::display::MovieClip*>(main->home->homeFigures->applicantArt.get());
    ASSERT_NE(applicant, nullptr);
    // Of the two kept applicants the last one is shown.
    EXPECT_EQ(applicant->name(), "staff1005_");
    // 18 is the place where the applicant starts, and where the picture returns after a refusal
    // below.
    EXPECT_DOUBLE_EQ(applicant->x(), 18);
    EXPECT_TRUE(main->home->homeTower->applicantsListBtn->visible());
    main->figures.applicantState = game::FigureState::MOVE;
    applicant->setX(110);
    frames(3);  // 111, 112, 113: past 112 it turns
    EXPECT_FALSE(FigureMotion::facesRight(*applicant));
    // The list button goes along with the applicant, 84 to the left of x once he faces left.
    EXPECT_DOUBLE_EQ(main->home->homeTower->applicantsListBtn->x(), applicant->x() - 84);

    // The refused applicant is handed over by id and last x and is gone from the kept list. The
    // rebuilt home must show him leaving and not 1002, who is still waiting.
    main->applicants.kickApplicantId = "1005";
    main->applicants.kickApplicantArtPositionX = 630;
    main->applicants.keepApplicantIdArray = {"1002"};
    // The rebuild makes a new picture, so the pointer has to be fetched again before it is used.
    rebuildHome();
    applicant =
        dynamic_cast<platform::display::MovieClip*>(main->home->homeFigures->applicantArt.get());
    ASSERT_NE(applicant, nullptr);
    EXPECT_TRUE(main->home->homeTower->applicantsBad->visible());
    EXPECT_FALSE(main->home->homeTower->applicantsListBtn->visible());
    frames(10);
    // Ten steps of 1 from the kept 630, with the mark following 12 to the right of him, at 652.
    EXPECT_DOUBLE_EQ(applicant->x(), 640);
    EXPECT_DOUBLE_EQ(main->home->homeTower->applicantsBad->x(), 652);
    // The eleventh frame ends the walk: the refusal is cleared, picture and mark are hidden, and x
    // is back at the start.
    frames(1);
    EXPECT_TRUE(main->applicants.kickApplicantId.empty());
    EXPECT_FALSE(applicant->visible());
    EXPECT_DOUBLE_EQ(applicant->x(), 18);
    EXPECT_FALSE(main->home->homeTower->applicantsBad->visible());
}

// Each figure is moved off its starting place first, so that a rebuild that ignored the kept
// places would show.
TEST_F(HomeFigures, LeavingHomeAndComingBackKeepsEveryFiguresPlaceFacingAndState) {
    seat(1, "1002", 1, 2);
    seat(2, "1003", 2, 4);
    main->applicants.keepApplicantIdArray = {"1002"};
    main->figures.isSpyOn = true;
    main->figures.spyFloorNum = 2;
    main->figures.customerId = "6003";
    buildHome(2);
    main->figures.staffStateArray[1] = game::FigureState::MOVE;
    walker(1).setX(300);
    // Turned left by hand, because a figure facing right would not show whether the facing is
    // kept.
    FigureMotion::face(walker(2), false, game::screens::HomeFigures::STAFF_ART_WIDTH);
    main->home->homeFigures->spyArt->setX(250);
    main->home->homeFigures->customerArt->setX(540);
    main->home->homeFigures->applicantArt->setX(90);
    main->figures.spyTouchedNum = 5;
    // A few frames let the figures move, so what has to be kept is where they are now and not
    // where they were put.
    frames(5);

    // Read directly before the rebuild, since any frame in between could move the figures.
    const double walkerX = walker(1).x(), secondX = walker(2).x();
    const double spyX = main->home->homeFigures->spyArt->x(),
                 customerX = main->home->homeFigures->customerArt->x();
    const double applicantX = main->home->homeFigures->applicantArt->x();
    rebuildHome();
    EXPECT_DOUBLE_EQ(walker(1).x(), walkerX);
    EXPECT_EQ(main->figures.staffStateArray[1], game::FigureState::MOVE);
    // The state alone is not enough: the new picture must also be animated again.
    EXPECT_TRUE(walker(1).isPlaying());
    EXPECT_DOUBLE_EQ(walker(2).x(), secondX);
    EXPECT_FALSE(FigureMotion::facesRight(walker(2)));
    EXPECT_DOUBLE_EQ(main->home->homeFigures->spyArt->x(), spyX);
    EXPECT_TRUE(main->home->homeFigures->spyArt->visible());
    EXPECT_DOUBLE_EQ(main->home->homeFigures->spyArt->y(), TowerGeometry::floorTop(2, 2) + 104);
    // The touch count is not among the things kept; the rebuilt spy starts from 0.
    EXPECT_EQ(main->figures.spyTouchedNum, 0);
    EXPECT_DOUBLE_EQ(main->home->homeFigures->customerArt->x(), customerX);
    EXPECT_DOUBLE_EQ(main->home->homeFigures->applicantArt->x(), applicantX);
    // The staff places serve one rebuild; the spy's too.
    EXPECT_TRUE(main->figures.beforeStaffArtArray.empty());
    EXPECT_FALSE(main->figures.beforeSpyArt.has_value());
}

}  // namespace
}  // namespace figures
