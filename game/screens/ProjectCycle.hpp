#pragma once
// The project cycle: a floor's staff start a project (one floor, or every idle floor at once),
// the tick reports it finished when its time is up, cubes may finish it sooner, and its reward
// is collected floor by floor or for all floors in a chain. Every balance comes from the
// server's answers. The CEO's forms go with the experience the rewards bring him.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/dialogs/Dialogs.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/notifications/DeviceNotification.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/HomeFiguresState.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/ProjectRow.hpp"
#include "game/state/ProjectTimes.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/state/Tower.hpp"
#include "game/tutorial/TutorialDirector.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"

namespace game {

class IXmlData;

namespace screens {

class ProjectCycle : public platform::core::RefCounted {
public:
    // The work sum and synergy of a floor's first four staff.
    struct FloorWork {
        int32_t sumOfWork = 0;
        int32_t sumOfSynergy = 0;
    };

    // The records the cycle reads and changes, each the session's own.
    struct Records {
        StaffRoster& roster;
        Tower& tower;
        HomeFiguresState& figures;
        // The player's record, replaced by a logout.
        const platform::core::Ref<PlayerState>& player;
        // The tables; none before they are read.
        const IXmlData* const& tables;
    };
    // Home as it stands: the tower while it is shown, and its figures.
    struct Home {
        const platform::core::Ref<HomeTower>& tower;
        const platform::core::Ref<HomeFigures>& figures;
    };
    // What the cycle sets off outside its room.
    struct Wiring {
        // The beginner's hour is running and shortens first projects.
        std::function<bool()> isBeginnersWingsEnabled;
        std::function<bool()> isHomeCurrent;
        std::function<void()> makeHomeCurrent;
        // A floor view's start: home built anew as the current window; the customer's project
        // takes down home and uses his offer up first.
        std::function<void(bool customersProject)> rebuildHome;
        std::function<bool(int32_t floor)> isFloorViewShown;
        // The floor view of `floor` taken down and drawn again.
        std::function<void(int32_t floor)> redrawFloorView;
        // A project of that index has started; the quests read again for the lobby mark.
        std::function<void(int32_t projectIndex)> projectQuest;
        std::function<void()> questBadge;
        // The falling notes of a money gain, the level from the experience, the rating prompt.
        std::function<void(int64_t money)> billRain;
        std::function<void()> refreshLevel;
        std::function<void()> ratingPrompt;
        // A modal is up.
        std::function<bool()> isWindowOpen;
        // Leaves a notification on the device in that many seconds; takes one back.
        std::function<void(const DeviceNotification& notification, int64_t seconds)> leave;
        std::function<void(int32_t id)> takeBack;
        // The staff book from an answer.
        std::function<void(const ServerAnswer& answer)> takeStaffBook;
    };

    ProjectCycle(Records records, Home home, Dialogs& dialogs, GameSounds& sounds, TopBar& topBar,
                 TutorialDirector& tutorialDirector, Wiring wiring);

    ProjectRow getProjectRequiredMoneyAndTime(int32_t _floorNum, int32_t _projectNum) const;
    // The times of project `projectOrder` now; see ProjectTimes::of.
    ProjectTimes getProjectTimes(int32_t projectRequireTime, int32_t countStaff,
                                 int32_t projectOrder, int32_t tempSum = -1) const;
    // The project table's time for a floor's slot.
    virtual int32_t getProjectRequireTime(int32_t floor, int32_t slot) const;
    // The cycle's entry points from the floor view, home, the tick and the questions are
    // virtual: tests write down who reaches them.
    // Slot 1 to 3 of a floor with the work sum and synergy its staff give now.
    virtual void projectStart(int32_t floorNum, int32_t roomNum, int32_t sumOfWork,
                              int32_t sumOfSynergy);
    // Slot 1 or 2 on every idle floor whose staff can work, as far as the money goes.
    virtual void projectStartAll(int32_t floorNum, int32_t roomNum);
    // Reports a run-out project (by index) finished; asked again each tick until confirmed.
    virtual void projectFinish(int32_t _projectNum);
    // Pays cubes for the rest of a running project, then reports it finished.
    virtual void usingCubeForProject(int32_t _projectOrder, int32_t _cubeNum);
    // Collects a floor's finished project; `onFail` takes a transport failure.
    virtual void getProjectReward(int32_t floorNum, std::function<void()> onComplete = nullptr,
                                  std::function<void()> onFail = nullptr);
    // Collects every floor's, one request at a time; the first refusal or failure stops it.
    void getAllProjectReward();
    FloorWork floorWorkOf(int32_t floorNum) const;
    // Grade 2 to 5: the CEO takes that form at once and the server is told
    // (game/screens/CeoEvolution.cpp).
    void changeVovor(int32_t _nextStarNum);

private:
    // Local notification 1000 + floor when the floor's project will be done.
    void makeNotification(int32_t _floorNum, int32_t _remainTime);
    void cancelNotification(int32_t _floorNum);

    // The slots of the floor's staff, in slot order.
    std::vector<size_t> staffOnFloor(int32_t floor) const;
    bool anyWornOut(int32_t floor) const;
    bool isFloorIdle(int32_t floor) const;
    // Notification and figures of a floor whose project has just started.
    void announceStart(int32_t floor, int32_t projectIndex);
    void takeMoney(const ServerAnswer& answer);
    // Sleepers of the finished floor wake; the desks of other floors keep theirs.
    void wakeFloor(int32_t floor);
    void restoreCollectAll();
    // The server alone decides what the beginner's hour gave a start; the project keeps it.
    void keepTimeBonusRatio(int32_t projectIndex, const ServerAnswer& answer);
    // Work-all and collect-all go while projects run.
    void hideHomeButtons();

    const Records records_;
    const Home home_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    TutorialDirector& tutorialDirector_;
    const Wiring wiring_;
};

}  // namespace screens
}  // namespace game
