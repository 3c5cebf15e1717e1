// What each yes/no question's answer does.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/utils/ProcessIndicator.hpp"

namespace game {

namespace {

// What each question asks, by its type code.
enum QuestionType : int32_t {
    FINISH_DEPOSIT = 10,
    FINISH_INVEST = 20,
    FINISH_PROJECT = 30,
    HIRE_APPLICANT = 40,
    REFRESH_SPECIAL_APPLICANT = 50,
    BUILD_OFFICE = 60,
    FINISH_BUILD_OFFICE = 70,
    UPGRADE_OFFICE = 80,
    FINISH_UPGRADE = 90,
    FIRE_STAFF = 100,
    PROMOTE_STAFF = 110,
    QUIT_GAME = 120,
    ALL_STAFF_VACATION = 130,
    BUY_STAFF_BOX = 140,
    SELL_SUSPENDED_SHARES = 150,
    GIFT_BOX_VIDEO = 160,
};

}  // namespace

void Main::alertQuestion(const std::string& _content, int32_t _type, int32_t _param,
                         const std::string& _param2, int32_t _param3,
                         std::function<void()> callbackOnYes) {
    dialogs.alertQuestion(_content,
                          Question{_type, _param, _param2, _param3, std::move(callbackOnYes)});
}

void Main::answerQuestionYes(const Question& q) {
    switch (q.type) {
        case FINISH_DEPOSIT:
            useCubeForDeposit(q.param);
            break;
        case FINISH_INVEST:
            useCubeForInvest(q.param);
            break;
        case FINISH_PROJECT:
            usingCubeForProject(q.param, q.param3);
            break;
        case HIRE_APPLICANT:
            hireApplicant(q.param, q.param2, q.param3);
            break;
        case REFRESH_SPECIAL_APPLICANT:
            usingCubeForSpecialApplicant(q.param);
            break;
        case BUILD_OFFICE:
            if (Root::loaderMC) Root::loaderMC->setVisible(true);
            if (Root::netManager && Session::userData)
                Root::netManager->buildNextOffice(
                    *Session::userData, q.param, tower.currentMaxFloorNum,
                    [this](const ServerAnswer& answer) { buildNextOfficeStartOnServer(answer); });
            break;
        case FINISH_BUILD_OFFICE:
            usingCubeForBuild(q.param);
            break;
        case UPGRADE_OFFICE:
            startUpgradeOffice(q.param);
            break;
        case FINISH_UPGRADE:
            usingCubeForUpgrade(q.param, q.param3);
            break;
        case FIRE_STAFF:
            staffOffice->staffBlocker.takeDown();
            fireStaff(q.param);
            break;
        case PROMOTE_STAFF:
            promoteStaff(q.param, q.param3);
            break;
        case QUIT_GAME:
            if (Root::app) Root::app->exit();
            break;
        case ALL_STAFF_VACATION:
            allStaffStressOut(q.param);
            break;
        case BUY_STAFF_BOX:
            buyStaffBox(q.param);
            break;
        case SELL_SUSPENDED_SHARES:
        case GIFT_BOX_VIDEO:
            if (q.callbackOnYes) q.callbackOnYes();
            break;
        default:
            break;
    }
}

void Main::answerQuestionNo(const Question& q) {
    switch (q.type) {
        case FIRE_STAFF:
        case PROMOTE_STAFF:
            staffOffice->staffBlocker.takeDown();
            showStaffPopup(q.param, staffOffice->floorNumForPlacement);
            break;
        case QUIT_GAME:
            isOpenAlertQuestionForQuitGame = false;
            break;
        default:
            break;
    }
    // On home the next back key asks to quit at once.
    countBackBtnPressed = windowRouter.current() == screens::HOME_WINDOW ? 1 : 0;
}

}  // namespace game
