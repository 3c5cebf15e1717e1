// A change that gets no answer in time brings the server's state back; what only this device
// holds stays as it was.
#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/WindowIds.hpp"
#include "tests/scene/LineScene.hpp"
#include "tests/scene/tutorial/TutorialScene.hpp"

namespace scene {
namespace {

class TimedOutChangeScene : public LineScene {
protected:
    // Floor 1's first project starts, and its answer never comes.
    void startUnanswered() {
        game::Main& m = *main();
        line_.fail("projectstarttime", Fault::Hold);
        const game::screens::ProjectCycle::FloorWork work = m.projects->floorWorkOf(1);
        m.projects->projectStart(1, 1, work.sumOfWork, work.sumOfSynergy);
        ASSERT_TRUE(meet(Fault::Hold));
        line_.mend();
        ASSERT_TRUE(reloaded());
    }
};

TEST_F(TimedOutChangeScene, TheReloadKeepsTheBrokenComputersTheApplicantsAndTheCustomer) {
    ASSERT_TRUE(returningPlayer(
        "ko", [](server::Database& db, int64_t account) { openFloors(db, account, 3); }));
    game::Main& m = *main();
    ASSERT_EQ(m.tower.brokenPCArray.size(), 160u);
    m.tower.brokenPCArray[3] = 1;
    m.applicants.keepApplicantIdArray = {"1003", "1004"};
    m.home->showCustomer(2, 4);
    const int64_t arrival = m.figures.timeStampForCustomer;

    startUnanswered();
    game::Main& again = *main();
    EXPECT_EQ(mainAlert(), game::Root::SYS_TXT["ALERT_ERR_RETRY"]);
    EXPECT_EQ(again.tower.brokenPCArray.size(), 160u);
    EXPECT_EQ(again.tower.brokenPCArray[3], 1);
    EXPECT_EQ(again.applicants.keepApplicantIdArray, (std::vector<std::string>{"1003", "1004"}));
    EXPECT_EQ(again.figures.customerId, "6002");
    EXPECT_EQ(again.figures.customerFloorNum, 2);
    EXPECT_EQ(again.figures.timeStampForCustomer, arrival);
    ASSERT_NE(again.home->homeFigures->customerArt, nullptr);
    EXPECT_TRUE(again.home->homeTower->eventProjectBtn->visible());
}

class TimedOutTutorialScene : public OnBadLine<TutorialScene> {};

TEST_F(TimedOutTutorialScene, TheFirstTutorialGoesOnWhereItWas) {
    newPlayer();
    line_.fail("projectstarttime", Fault::Hold);
    // The pointed steps up to the project's start in the floor view, which gets no answer.
    int32_t at = 0, pointed = 0;
    while (line_.held() == 0) {
        ASSERT_TRUE(talkToFinger());
        at = cursor();
        pointed = pointedStep();
        ASSERT_TRUE(harness().tapThrough("tutorialHole"));
        ASSERT_TRUE(runUntil([&] { return line_.held() > 0 || !busy(); }));
    }
    ASSERT_TRUE(outwait());
    line_.mend();
    ASSERT_TRUE(reloaded());

    EXPECT_EQ(game::Session::isTutorialOn, game::TutorialProgress::FIRST_STEPS_ON);
    EXPECT_EQ(main()->tutorialDirector.tutorialDialogId, game::TutorialProgress::FIRST_STEPS);
    EXPECT_EQ(game::LocalSaveData::endTimeBeginnersWings(), -2);
    EXPECT_FALSE(main()->tutorialDirector.isStaffTutorialEnd);
    // The floor view is shown again, and the player plays the step again.
    EXPECT_EQ(main()->windowRouter.current(), game::screens::OFFICE_CONTROL_WINDOW);
    ASSERT_TRUE(tapOn(main()->dialogs.closeBtnOnAlert.get()));
    EXPECT_EQ(cursor(), at);
    ASSERT_TRUE(talkToFinger());
    EXPECT_EQ(pointedStep(), pointed);
    EXPECT_TRUE(playStep(pointed));
    EXPECT_NE(main()->tower.projectStartTimeArray[0], -1);
}

}  // namespace
}  // namespace scene
