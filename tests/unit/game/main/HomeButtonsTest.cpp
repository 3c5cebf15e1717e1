// The desk markers and their bonus, the batching of the bonus report, the customer's arrival,
// and the home buttons over the bottom bar with the work-all button's unfolding choice.
#include "game/app/tables/PlayerLevels.hpp"
#include "game/screens/BottomBar.hpp"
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
using game::Main;

TEST_F(HomeFigures, ADeskPaysTwoThreeOrFourHalvesOfTheLevel) {
    buildHome(1);
    struct Bonus {
        int32_t level;
        double draw;
        int32_t money;
    };
    for (const Bonus b : {Bonus{1, 0.1, 1},
                          {1, 0.5, 1},
                          {1, 0.9, 2},
                          {5, 0.1, 5},
                          {5, 0.5, 7},
                          {5, 0.9, 10},
                          {10, 0.1, 10},
                          {10, 0.5, 15},
                          {10, 0.9, 20}}) {
        SCOPED_TRACE(testing::Message() << b.level << " " << b.draw);
        // The level is not set directly; it follows from the experience, so the player gets the
        // amount at which that level starts.
        main->player->gamerExp = std::to_string(game::PlayerLevels::startOf(b.level));
        main->player->money = "1000";
        // The sum grows with every tap until it is reported, so it is emptied to let each row see
        // only its own bonus.
        main->home->homeFigures->addBonusCoinNum_repair = 0;
        // The tap clears this mark, so the desk has to be broken again for each row.
        main->tower.brokenPCArray[2] = 1;
        draws = {b.draw};
        main->home->homeFigures->deskIncidentTap(2);
        EXPECT_EQ(main->home->homeFigures->addBonusCoinNum_repair, b.money);
        // The claim goes to the server; its answer brings the money.
        EXPECT_EQ(*main->player->money, "1000");
        EXPECT_EQ(main->tower.brokenPCArray[2], 0);
    }
}

TEST_F(HomeFigures, ADeskWithBothIncidentsTakesARepairThenACoffee) {
    const size_t desk = DeskGeometry::deskIndex(1, 4);
    // Both marks are set before the home is built, so it is drawn with smoke and bubble already
    // showing.
    main->tower.brokenPCArray[desk] = 1;
    main->tower.sleepingStaffArray[desk] = 1;
    buildHome(1);
    EXPECT_TRUE(main->home->homeFigures->smokeImageArray[desk]->visible());
    EXPECT_TRUE(main->home->homeFigures->sleepingBubbleArray[desk]->visible());
    // One button serves both incidents and stays visible while either is left; a desk with none,
    // such as desk 0, has it hidden.
    ASSERT_TRUE(main->home->homeFigures->smokeBtnArray[desk]->visible());
    EXPECT_DOUBLE_EQ(main->home->homeFigures->smokeBtnArray[desk]->x(), 510);
    EXPECT_FALSE(main->home->homeFigures->smokeBtnArray[0]->visible());

    // The repair goes first and takes away only the smoke, so the same button must remain for the
    // coffee.
    ASSERT_TRUE(scene.harness.tap("deskTap3"));
    EXPECT_FALSE(main->home->homeFigures->smokeImageArray[desk]->visible());
    EXPECT_TRUE(main->home->homeFigures->sleepingBubbleArray[desk]->visible());
    EXPECT_TRUE(main->home->homeFigures->smokeBtnArray[desk]->visible());
    EXPECT_TRUE(main->home->homeFigures->repairArt->visible());
    // The repair picture stands 24 to the right of the desk's button, 510 + 24.
    EXPECT_DOUBLE_EQ(main->home->homeFigures->repairArt->x(), 534);
    // The cleared mark is already in the save after the tap, without waiting for the bonus report.
    EXPECT_EQ(game::LocalSaveData::getData().value("brokenPCArray")[desk], 0);

    ASSERT_TRUE(scene.harness.tap("deskTap3"));
    EXPECT_FALSE(main->home->homeFigures->sleepingBubbleArray[desk]->visible());
    EXPECT_FALSE(main->home->homeFigures->smokeBtnArray[desk]->visible());
    EXPECT_TRUE(main->home->homeFigures->coffeeArt->visible());
    // Each tap counts, then the marks are checked again, which counts the money.
    EXPECT_EQ(main->quests,
              (std::vector<std::string>{"repair", "gamerMoney", "coffee", "gamerMoney"}));
    // Neither burst has run out yet, so a coffee does not end the repair still waiting to be
    // reported.
    EXPECT_TRUE(main->home->homeFigures->isRepairOn && main->home->homeFigures->isCoffeeOn);
}

// Every tap restarts the wait. The third comes 60 frames after the first, so the burst lasts 60 +
// 91 = 151 frames from the first tap, and the three bonuses of 2 are reported together as 6.
TEST_F(HomeFigures, TapsOfABurstAreReportedOnce91FramesAfterTheLast) {
    for (const size_t desk : {0u, 1u, 2u}) main->tower.brokenPCArray[desk] = 1;
    buildHome(1);
    int32_t sum = 0;
    for (const int32_t desk : {0, 1, 2}) {
        // The draw is set again before each tap, so that each one pays the same 2.
        draws = {0.9};  // four halves of level 1
        main->home->homeFigures->deskIncidentTap(desk);
        sum += 2;
        EXPECT_EQ(main->home->homeFigures->addBonusCoinNum_repair, sum);
        frames(30);
        EXPECT_TRUE(main->home->homeFigures->isRepairOn);
    }
    // The loop already ran 30 frames after the last tap, so these 60 make 90, one short of the
    // end.
    frames(60);  // 90 frames after the third tap
    EXPECT_TRUE(main->home->homeFigures->isRepairOn);
    EXPECT_EQ(main->home->homeFigures->addBonusCoinNum_repair, 6);
    // The 91st frame closes the burst: the flag drops, the sum returns to 0 and the repair picture
    // is hidden and stopped.
    frames(1);
    EXPECT_FALSE(main->home->homeFigures->isRepairOn);
    EXPECT_EQ(main->home->homeFigures->addBonusCoinNum_repair, 0);
    EXPECT_FALSE(main->home->homeFigures->repairArt->visible());
    EXPECT_FALSE(main->home->homeFigures->repairArt->isPlaying());
}

// With both bursts on, the counter moves twice a frame and stands at 90 after frame 45. In frame
// 46 the repair takes it to 91, ends and resets it, and the coffee then counts 1. Alone, the
// coffee needs 90 more frames to reach 91, so it ends at 136.
TEST_F(HomeFigures, ARepairAndACoffeeInOneFrameShareTheCounter) {
    main->tower.brokenPCArray[0] = 1;
    main->tower.sleepingStaffArray[1] = 1;
    buildHome(1);
    main->home->homeFigures->deskIncidentTap(0);
    main->home->homeFigures->deskIncidentTap(1);
    int repairEnds = 0, coffeeEnds = 0;
    // Frames are run one at a time to catch the exact end of each burst; the limit of 200 keeps
    // the loop finite if the coffee never ends.
    for (int frame = 1; frame <= 200 && main->home->homeFigures->isCoffeeOn; ++frame) {
        frames(1);
        // Zero means not ended yet, so only the first frame without the repair is kept.
        if (!repairEnds && !main->home->homeFigures->isRepairOn) repairEnds = frame;
        if (!main->home->homeFigures->isCoffeeOn) coffeeEnds = frame;
    }
    EXPECT_EQ(repairEnds, 46);
    EXPECT_EQ(coffeeEnds, 46 + 90);
}

TEST_F(HomeFigures, ACustomerComesForAnOpenFloorAndPacesTheLobbysEnd) {
    buildHome(3);
    // Only three floors are built, so a customer for floor 4 is turned away and the id stays
    // empty.
    main->home->showCustomer(4, 2);
    EXPECT_TRUE(main->figures.customerId.empty());

    // The server time is set before the arrival because it is saved as the customer's time stamp.
    game::Session::timeStampFromServer = 5000;
    main->home->showCustomer(2, 3);
    EXPECT_EQ(main->figures.customerId, "6003");
    EXPECT_EQ(main->figures.customerFloorNum, 2);
    ASSERT_NE(main->home->homeFigures->customerArt, nullptr);
    EXPECT_EQ(main->home->homeFigures->customerArt->name(), "staff6003_");
    EXPECT_DOUBLE_EQ(main->home->homeFigures->customerArt->x(), 600);
    EXPECT_FALSE(game::FigureMotion::facesRight(*main->home->homeFigures->customerArt));
    EXPECT_TRUE(main->home->homeTower->eventProjectBtn->visible());
    auto& save = game::LocalSaveData::getData();
    EXPECT_EQ(save.text("customerId"), "6003");
    EXPECT_EQ(save.whole("customerFloorNum"), 2);
    EXPECT_EQ(save.whole("timeStampForCustomer"), 5000);

    // The state is set by hand to start the walk. At one unit a frame, 72 frames reach 528, which
    // is not yet below the limit, and the 73rd reaches 527 and turns the figure.
    main->figures.customerState = game::FigureState::MOVE;
    frames(73);  // left to 527: below 528 it turns
    EXPECT_TRUE(game::FigureMotion::facesRight(*main->home->homeFigures->customerArt));
    // The event button travels with the customer, 12 to the right of its x.
    EXPECT_DOUBLE_EQ(main->home->homeTower->eventProjectBtn->x(),
                     main->home->homeFigures->customerArt->x() + 12);

    main->figures.customerId.clear();
    // The second argument does not simply become the last digit: 3 gave 6003, but 8 is brought
    // back into range and gives 6002.
    main->home->showCustomer(1, 8);
    EXPECT_EQ(main->figures.customerId, "6002");
}

TEST_F(HomeFigures, HomeButtonsStandOverTheBarAndTheWorkAllChoiceUnfolds) {
    // Both flags are needed before the home is built, since the buttons are placed then; the drive
    // button takes x 12 and the work-all button stands 90 further right.
    main->vehicle = main->parking = true;
    buildHome(20);
    // Heights are measured from the bar's own position, so the checks do not depend on the height
    // of the stage.
    const double barTop = main->home->bottomBar->y();
    EXPECT_TRUE(main->home->homeTower->driveToCampusBtn->visible());
    EXPECT_DOUBLE_EQ(main->home->homeTower->driveToCampusBtn->x(), 12);
    EXPECT_DOUBLE_EQ(main->home->homeTower->allWorkBtn->x(), 102);
    EXPECT_DOUBLE_EQ(main->home->homeTower->allWorkBtn->y(), barTop - 98);
    EXPECT_DOUBLE_EQ(main->home->homeTower->cafeBtn->x(), 550);
    EXPECT_DOUBLE_EQ(main->home->homeTower->cafeNotice->y(), barTop - 98 - 24);
    // Without a trading event this button is not created at all, unlike the two below, which exist
    // but are hidden.
    EXPECT_EQ(main->home->homeTower->eventBtn, nullptr);
    EXPECT_FALSE(main->home->homeTower->allWorkBtn->visible());
    EXPECT_FALSE(main->home->homeTower->allMoneyGetBtn->visible());

    game::AllworkButton& work = *main->home->homeTower->allWorkBtn;
    // The button starts hidden, so it is shown by hand to let the harness tap it.
    work.setVisible(true);
    ASSERT_TRUE(scene.harness.tap("btn_work_all"));
    EXPECT_TRUE(work.expand());
    EXPECT_TRUE(work.allWorkBtn1->visible());
    // The choices are visible at once but still moving; the extra 0.05 seconds carries the
    // unfolding past its end so that the exact positions can be compared.
    scene.harness.advance(game::AllworkButton::UNFOLD_SECONDS + 0.05);
    // The choices stack upwards from the button in steps of 90, so negative y is above it.
    EXPECT_DOUBLE_EQ(work.allWorkBtn1->y(), -180);
    EXPECT_DOUBLE_EQ(work.allWorkBtn2->y(), -90);
    EXPECT_DOUBLE_EQ(work.allWorkBtn2->alpha(), 1);

    ASSERT_TRUE(scene.harness.tap("btn_work_all"));  // folds without a choice
    // The state flips with the tap, while the choices are only required to be hidden once the
    // folding time has passed.
    EXPECT_FALSE(work.expand());
    scene.harness.advance(game::AllworkButton::UNFOLD_SECONDS + 0.05);
    EXPECT_FALSE(work.allWorkBtn1->visible());
    EXPECT_FALSE(work.allWorkBtn2->visible());
    EXPECT_TRUE(main->startAll.empty());

    ASSERT_TRUE(scene.harness.tap("btn_work_all"));
    scene.harness.advance(game::AllworkButton::UNFOLD_SECONDS + 0.05);
    // Picking a choice folds the menu without another tap, starts the work exactly once and dims
    // the button to half.
    ASSERT_TRUE(scene.harness.tap("btn_work_all_1"));
    EXPECT_FALSE(work.expand());
    EXPECT_EQ(main->startAll, (std::vector<std::pair<int32_t, int32_t>>{{10000, 2}}));
    EXPECT_DOUBLE_EQ(work.alpha(), 0.5);
}

TEST_F(HomeFigures, TheTradingEventButtonShowsUntilADayAfterTheEventCloses) {
    struct Due {
        // Closing times are in seconds on the server's clock, and 0 stands for no event.
        int64_t closing;
        int32_t tutorial;
        bool stockTutorialEnded;
        bool shown;
    };
    buildHome(1);
    game::Session::timeStampFromServer = 1'000'000;
    // The day is 86400 seconds and its end is excluded: closed 86399 seconds ago the button still
    // shows, at 86400 it is gone. While the tutorial is at 2, even an open event shows it only
    // once the stock tutorial has ended.
    for (const Due d : {Due{0, 0, false, false}, Due{1'000'000 - 86399, 0, false, true},
                        Due{1'000'000 - 86400, 0, false, false}, Due{1'200'000, 0, false, true},
                        Due{1'200'000, 2, false, false}, Due{1'200'000, 2, true, true}}) {
        main->tradingEvent.simulationEventClosingTime3 = d.closing;
        game::Session::isTutorialOn = d.tutorial;
        main->tutorialDirector.isStockTutorialEnd = d.stockTutorialEnded;
        // Whether to make the button is decided when the home buttons are created, so they are
        // removed and built anew after each change of state.
        main->home->homeTower->removeHomeButtons();
        main->home->createHomeButtons();
        EXPECT_EQ(main->home->homeTower->eventBtn != nullptr, d.shown)
            << d.closing << " " << d.tutorial;
    }
}

}  // namespace
}  // namespace figures
