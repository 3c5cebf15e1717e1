// Home in the game: the figures' quests, bill rain, videos, garage and customer's project, and
// the tower's campus drive, project clocks, floor opening and badges are the game's.
#include "game/screens/Home.hpp"
#include "game/Main.hpp"
#include "game/screens/CampusDesk.hpp"
#include "game/screens/MailWindow.hpp"
#include "game/screens/MoneyRain.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/RewardedAds.hpp"
#include "game/screens/TopBarLevel.hpp"
#include "game/screens/TowerWorks.hpp"

namespace game {

namespace {

// The customer's event project is a floor's third.
constexpr int32_t kEventProjectSlot = 3;

}  // namespace

// Main gives home everything it needs in two sets of callbacks, one for the figures and one for
// the tower window. Each lambda holds only this and looks up projects, campusDesk and the rest
// when it is called, not when home is made. So those members may be filled in later, but they must
// be set before the first call, and Main must outlive the home it makes.
template <>
platform::core::Ref<screens::Home> Main::make<screens::Home>() {
    using platform::display::Event;
    screens::HomeFigures::Wiring figuresWiring;
    figuresWiring.countQuest = [this](const std::string& type) {
        questChecks.checkOtherQuest(type);
    };
    figuresWiring.checkQuestBadges = [this] { questChecks.checkAllQuestForBadge(); };
    figuresWiring.billRain = [this](int64_t money) { moneyRain->createBillArt(money); };
    // Unlike the callbacks around it, this one hands an answer back, so the figures learn what
    // rewardedAds made of the request.
    figuresWiring.playRewardedVideo = [this](const std::string& placement) {
        return rewardedAds->playRewardedVideo(placement);
    };
    figuresWiring.showVehicleControl = [this] { campusDesk->drawVehicleControlView(); };
    figuresWiring.statusUpdate = [this](Event& e) { campusDesk->onUserStatusUpdate(e); };
    // A floor and a slot name the project here, and just the four fields the offer needs are
    // copied out of the row.
    figuresWiring.eventProjectOf = [this](int32_t floor) {
        const ProjectRow row = projects->getProjectRequiredMoneyAndTime(floor, kEventProjectSlot);
        return screens::HomeFigures::EventProjectOffer{row.title, row.discription, row.requireMoney,
                                                       row.rewardMoney};
    };
    figuresWiring.floorWorkOf = [this](int32_t floor) {
        const auto work = projects->floorWorkOf(floor);
        return screens::HomeFigures::FloorWork{work.sumOfWork, work.sumOfSynergy};
    };
    figuresWiring.projectStart = [this](int32_t floor, int32_t slot, int32_t work,
                                        int32_t synergy) {
        projects->projectStart(floor, slot, work, synergy);
    };

    screens::Home::Wiring wiring;
    wiring.drawTopBar = [this] { topBarLevel->drawTopBar(); };
    wiring.driveToCampus = [this] { campusDesk->showCampusScreen(); };
    // The first argument names no floor: every idle floor starts.
    wiring.startAllWork = [this](int32_t slot) { projects->projectStartAll(10000, slot); };
    wiring.buildOfficeFinish = [this](int32_t floor) { towerWorks->buildOfficeFinish(floor); };
    // Here project is one index over all floors, (floor - 1) * 3 + slot - 1, as
    // createProjectRedGageAndButton passes it to the same call; slot 2 of floor 3 is 7. The floor
    // and slot pair of projectStart must not be mixed up with it.
    wiring.projectTimes = [this](int32_t requireTime, int32_t staffOnFloor, int32_t project) {
        return projects->getProjectTimes(requireTime, staffOnFloor, project);
    };
    wiring.projectFinish = [this](int32_t project) { projects->projectFinish(project); };
    wiring.checkQuestBadges = [this] { questChecks.checkAllQuestForBadge(); };
    wiring.checkMessageBadge = [this] { mailWindow->checkBadgeMessage(); };
    // Sets the count to 1 whatever it was before, so presses counted earlier do not add up.
    wiring.backAtHome = [this] { countBackBtnPressed = 1; };
    // Both wirings are moved into home, so any further callback has to be set above this line.
    return platform::core::makeRef<screens::Home>(
        screens::Home::Records{figures, roster, tower, applicants, player, vehicleGarage,
                               tradingEvent, xmlData},
        screens::Home::Place{*this, playLayout, windowRouter},
        screens::Home::Services{dialogs, sounds, topBar, tutorialDirector},
        std::move(figuresWiring), std::move(wiring));
}

}  // namespace game
