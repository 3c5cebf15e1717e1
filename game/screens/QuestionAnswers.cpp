/*
 * Routes the answer to a yes/no question to the action that belongs to its type code. Most cases
 * of yes pass the question's parameters straight to a function in `actions`. Starting the next
 * floor is different: the request is sent from here, and the server's answer is what reaches an
 * action. A No undoes what the staff and quit questions held up, then runs the step common to all
 * questions.
 */
#include "game/screens/QuestionAnswers.hpp"

#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/ProcessIndicator.hpp"

namespace game::screens {

using platform::core::Weak;

namespace {

// What each question asks, by its type code.
enum QuestionType : int32_t {
    // These values must equal the codes that askers put in the question's type. A code not listed
    // falls to the default case, so a Yes to it does nothing.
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

// In `actions(std::move(actions))` the outer name is the member and the inner one the parameter.
// The tower is kept by reference and must outlive this object.
QuestionAnswers::QuestionAnswers(const Tower& tower, Actions actions)
    : actions(std::move(actions)), tower_(tower) {}

// The parameters change meaning with the type. For type 30 with param 2 and param3 5 the call is
// usingCubeForProject(2, 5), project order then cubes; for type 10 param is itself the number of
// cubes.
void QuestionAnswers::yes(const Question& q) {
    switch (q.type) {
        case FINISH_DEPOSIT:
            actions.useCubeForDeposit(q.param);
            break;
        case FINISH_INVEST:
            actions.useCubeForInvest(q.param);
            break;
        case FINISH_PROJECT:
            actions.usingCubeForProject(q.param, q.param3);
            break;
        case HIRE_APPLICANT:
            actions.hireApplicant(q.param, q.param2, q.param3);
            break;
        case REFRESH_SPECIAL_APPLICANT:
            actions.usingCubeForSpecialApplicant(q.param);
            break;
        case BUILD_OFFICE:
            buildNextOffice(q.param);
            break;
        case FINISH_BUILD_OFFICE:
            actions.usingCubeForBuild(q.param);
            break;
        case UPGRADE_OFFICE:
            actions.startUpgradeOffice(q.param);
            break;
        case FINISH_UPGRADE:
            actions.usingCubeForUpgrade(q.param, q.param3);
            break;
        case FIRE_STAFF:
            actions.takeDownStaffBlocker();
            actions.fireStaff(q.param);
            break;
        case PROMOTE_STAFF:
            actions.promoteStaff(q.param, q.param3);
            break;
        case QUIT_GAME:
            actions.exitApp();
            break;
        case ALL_STAFF_VACATION:
            actions.allStaffStressOut(q.param);
            break;
        case BUY_STAFF_BOX:
            actions.buyStaffBox(q.param);
            break;
        case SELL_SUSPENDED_SHARES:
        case GIFT_BOX_VIDEO:
            // These two types bring their own action with the question. The test is needed because
            // calling an empty std::function throws.
            if (q.callbackOnYes) q.callbackOnYes();
            break;
        default:
            break;
    }
}

void QuestionAnswers::no(const Question& q) {
    switch (q.type) {
        case FIRE_STAFF:
        case PROMOTE_STAFF:
            // The blocker goes before the card is opened again; param is the staff slot here, as
            // it is for a Yes.
            actions.takeDownStaffBlocker();
            actions.reopenStaffCard(q.param);
            break;
        case QUIT_GAME:
            actions.quitDeclined();
            break;
        default:
            break;
    }
    // Outside the switch, so it runs for each type, unknown ones included, and after that type's
    // own step: a declined quit calls quitDeclined first, then this.
    actions.declined();
}

void QuestionAnswers::buildNextOffice(int32_t price) {
    if (Root::loaderMC) Root::loaderMC->setVisible(true);
    if (!Root::netManager || !Session::userData) return;
    // The answer may arrive after this object is gone; the weak reference then drops it.
    Weak<QuestionAnswers> self(this);
    // The top floor is read from the tower as the request goes out, not when the question was
    // asked.
    Root::netManager->buildNextOffice(*Session::userData, price, tower_.currentMaxFloorNum,
                                      [self](const ServerAnswer& answer) {
                                          if (QuestionAnswers* answers = self.get())
                                              answers->actions.buildNextOfficeStartOnServer(answer);
                                      });
}

}  // namespace game::screens
