#pragma once
// A new player on the beginner's road: signed up, past the intro, with tutorial 1001 on screen.
#include <string>

#include "game/CacheSaveData.hpp"
#include "game/Main.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/tutorial/TutorialProgress.hpp"
#include "platform/display/DisplayObject.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {

class TutorialScene : public GameScene {
protected:
    TutorialScene() {
        beginnersRoad_ = true;
        useServerClock(1'900'000'000);
        // A vehicle of an earlier scene in this process would add its bonus to the work that
        // the game claims for a project start, and the server would refuse the start.
        game::CacheSaveData::vehicle_bonus_coding = 0;
        game::CacheSaveData::vehicle_bonus_business = 0;
    }

    // Signs a new player up and skips the intro, which starts the first tutorial.
    void newPlayer(const std::string& language = "ko", const std::string& id = "guided1") {
        launch(language);
        // The server's clock goes with the game's, so that the cube prices the game works out
        // from the time left are the server's too.
        harness().onFrame([this](double seconds) { serverClock().advance(seconds); });
        ASSERT_TRUE(runUntilTitle());
        ASSERT_TRUE(touchTitle());
        ASSERT_TRUE(signUp(id, "secret1", "Guideworks", "Robin"));
        ASSERT_TRUE(runUntilHome());
        if (harness().find("skipBtn")) {
            ASSERT_TRUE(harness().tap("skipBtn"));
        } else {
            // What the intro's skip does.
            main()->tutorialDirector.isBlockAll = true;
            main()->tutorialDirector.tutorialStart(game::TutorialProgress::FIRST_STEPS);
            game::Session::isTutorialOn = game::TutorialProgress::FIRST_STEPS_ON;
        }
        ASSERT_TRUE(settled());
    }

    // A returning player with ten open floors, money to spare and the scooter parked, who
    // drives to a campus without buildings for the first time: the campus tutorial starts.
    void campusPlayer(const std::string& language = "ko") {
        ASSERT_TRUE(returningPlayer(language, [](server::Database& db, int64_t account) {
            for (int32_t floor = 2; floor <= 10; ++floor)
                db.prepare("INSERT INTO floors VALUES (?1, ?2, 1, -1)")
                    .bind(1, account)
                    .bind(2, floor)
                    .run();
            db.prepare("INSERT INTO vehicles (account, vehicle, state) VALUES (?1, 5, 2)")
                .bind(1, account)
                .run();
            db.prepare("UPDATE accounts SET money = 10000000, cube = 100 WHERE idx = ?1")
                .bind(1, account)
                .run();
        }));
        ASSERT_TRUE(settled());
        ASSERT_FALSE(game::LocalSaveData::isCampusTutorialEnd());
        ASSERT_TRUE(harness().tap("btn_campus"));
        ASSERT_TRUE(settled());
        ASSERT_EQ(main()->tutorialDirector.tutorialDialogId, game::TutorialProgress::CAMPUS);
    }
    // Where the end of the first steps leaves a new player: the tab tutorials still to come.
    void pastTheFirstSteps(const std::string& language = "ko", const std::string& id = "guided1") {
        newPlayer(language, id);
        main()->tutorialDirector.removeTutorialDialogBox();
        main()->tutorialDirector.tutorialDialogId = 0;
        game::Session::isTutorialOn = game::TutorialProgress::TABS_OR_CAMPUS_ON;
    }

    bool settled() {
        return runUntil([this] { return !busy(); });
    }
    bool fingerShown() { return harness().find("fingerImg") != nullptr; }
    // Something of the tutorial's box, blockers, finger or hole is on the stage.
    bool anyTutorialPiece() {
        for (const char* name : {"tutorialDialogText", "tutorialBlockQuad", "tutorialBlockPiece",
                                 "fingerImg", "tutorialHole", "jesicaFace_", "dialogCheck"})
            if (harness().find(name)) return true;
        return false;
    }
    // Plays the first tutorial's pointed steps from `from` to `to`.
    void playSteps(int32_t from, int32_t to) {
        for (int32_t step = from; step <= to; ++step) {
            ASSERT_TRUE(playStep(step))
                << "step " << step << " at row " << cursor() << ", pointing at " << pointedStep();
        }
    }
    std::string line() {
        auto* text =
            dynamic_cast<platform::display::TextField*>(harness().find("tutorialDialogText"));
        return text ? text->text() : "";
    }
    int32_t cursor() { return main()->tutorialDirector.dialogStartOrder; }

    // Taps the talk on until the finger points or the tutorial's box is gone; the taps land on
    // the top bar, which the blocker covers.
    bool talkToFinger() {
        for (int taps = 0; taps < 40; ++taps) {
            if (fingerShown()) return true;
            if (!harness().find("tutorialBlockQuad")) return false;
            // A request of the game's own (the clock's, a quest report) holds every touch off.
            if (!settled()) return false;
            harness().tap({320, 40});
            harness().frame();
        }
        return fingerShown();
    }
    // Taps the middle of the hole, as the player does where the finger points.
    bool tapHole() {
        if (!settled() || !harness().tapThrough("tutorialHole")) return false;
        return settled();
    }
    // The step the finger points at now; 0 while no finger shows.
    int32_t pointedStep() {
        if (!fingerShown() || !main()->xmlData) return 0;
        return game::TutorialScript(main()->xmlData->dialogXML()).indicateAt(cursor());
    }
    // One pointed step: the talk before it, the finger, the tap through the hole; true when the
    // tutorial moved past the pointing row.
    bool playStep(int32_t step) {
        if (!talkToFinger() || pointedStep() != step) return false;
        const int32_t at = cursor();
        return tapHole() && cursor() == at + 1;
    }
};

}  // namespace scene
