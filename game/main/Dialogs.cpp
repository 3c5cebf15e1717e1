// Where each yes/no question's answer goes: into the room that asked.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/screens/BankDesk.hpp"
#include "game/screens/LobbyDesk.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/QuestionAnswers.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/TowerWorks.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "platform/runtime/App.hpp"

namespace game {

// Packs the loose arguments into one Question. The parameters travel untouched, and what they mean
// depends on _type, so a caller must fill them the way that type's answer reads them.
void Main::alertQuestion(const std::string& _content, int32_t _type, int32_t _param,
                         const std::string& _param2, int32_t _param3,
                         std::function<void()> callbackOnYes) {
    dialogs.alertQuestion(_content,
                          Question{_type, _param, _param2, _param3, std::move(callbackOnYes)});
}

// questionAnswers is looked up only when an answer arrives, so it need not exist yet when this
// wiring is made. The third entry holds only while there is both user data and a game timer.
Dialogs::Wiring Main::dialogsWiring() {
    return {[this](const Question& q) { questionAnswers->yes(q); },
            [this](const Question& q) { questionAnswers->no(q); },
            [this] { return Session::userData && gameTimer; },
            [] { return Session::isTutorialOn != 0; }, [this] { return stage(); }};
}

// Builds the table that QuestionAnswers uses to reach the rooms. Each action finds its room
// through the game when it runs, so a room made later than this table is still reached, but it
// must exist by the time its question is answered.
template <>
platform::core::Ref<screens::QuestionAnswers> Main::make<screens::QuestionAnswers>() {
    screens::QuestionAnswers::Actions actions;
    actions.useCubeForDeposit = [this](int32_t cubes) { bankDesk->useCubeForDeposit(cubes); };
    actions.useCubeForInvest = [this](int32_t cubes) { bankDesk->useCubeForInvest(cubes); };
    actions.usingCubeForProject = [this](int32_t projectOrder, int32_t cubes) {
        projects->usingCubeForProject(projectOrder, cubes);
    };
    actions.hireApplicant = [this](int32_t cost, const std::string& staffId,
                                   int32_t applicantOrder) {
        lobbyDesk->hireApplicant(cost, staffId, applicantOrder);
    };
    actions.usingCubeForSpecialApplicant = [this](int32_t cubes) {
        lobbyDesk->usingCubeForSpecialApplicant(cubes);
    };
    // Unlike its neighbours, this action carries a server answer, so the request has already been
    // made and the room only has to apply the result.
    actions.buildNextOfficeStartOnServer = [this](const ServerAnswer& answer) {
        towerWorks->buildNextOfficeStartOnServer(answer);
    };
    actions.usingCubeForBuild = [this](int32_t cubes) { towerWorks->usingCubeForBuild(cubes); };
    actions.startUpgradeOffice = [this](int32_t floor) { towerWorks->startUpgradeOffice(floor); };
    actions.usingCubeForUpgrade = [this](int32_t floor, int32_t cubes) {
        towerWorks->usingCubeForUpgrade(floor, cubes);
    };
    actions.fireStaff = [this](int32_t slot) { staffOffice->fireStaff(slot); };
    actions.promoteStaff = [this](int32_t slot, int32_t money) {
        staffOffice->promoteStaff(slot, money);
    };
    actions.takeDownStaffBlocker = [this] { staffOffice->staffBlocker.takeDown(); };
    // The floor is read when the card reopens, not when the question was asked, so the card
    // follows the latest floorNumForPlacement.
    actions.reopenStaffCard = [this](int32_t slot) {
        staffOffice->showStaffPopup(slot, staffOffice->floorNumForPlacement);
    };
    actions.allStaffStressOut = [this](int32_t money) { staffOffice->allStaffStressOut(money); };
    actions.buyStaffBox = [this](int32_t cubes) { staffOffice->buyStaffBox(cubes); };
    actions.exitApp = [] {
        if (Root::app) Root::app->exit();
    };
    // The back key opens the quit question only while this flag is false. Without the reset, a
    // player who declined once could not be asked again.
    actions.quitDeclined = [this] { isOpenAlertQuestionForQuitGame = false; };
    // On home the next back key asks to quit at once.
    actions.declined = [this] {
        // The back key adds one before it tests for less than 2. From 1 the next press makes 2 and
        // reaches the quit question, while from 0 it makes 1 and leads home first.
        countBackBtnPressed = windowRouter.current() == screens::HOME_WINDOW ? 1 : 0;
    };
    return platform::core::makeRef<screens::QuestionAnswers>(tower, std::move(actions));
}

}  // namespace game
