// The main object's alert and yes/no questions, and what each question's answer does.
#include <algorithm>

#include "game/Root.hpp"
#include "game/main/AlertQuestion.hpp"
#include "game/main/DialogBox.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/ProcessIndicator.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::Sprite;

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

void Main::alert(const std::string& _content, bool hasCloseBtn) {
    auto box = makeRef<Sprite>();
    box->setName("alert");
    const DialogBox pieces = DialogBox::build(*box, _content, true);
    auto closeBtn = DialogBox::button("closeBtn");
    closeBtn->setName("closeBtnOnAlert");
    // Centred on the frame's top edge, 6 in from its right corner.
    closeBtn->setPosition(DialogBox::FRAME_X + DialogBox::FRAME_WIDTH - DialogBox::PANEL_INSET -
                              closeBtn->width() / 2,
                          DialogBox::FRAME_Y - closeBtn->height() / 2);
    closeBtn->setVisible(hasCloseBtn);
    Sprite* raw = box.get();
    closeBtn->addEventListener(Event::TRIGGERED, [this, raw](Event& e) {
        e.currentTarget()->removeEventListeners(Event::TRIGGERED);
        buttonSoundPlay();
        closeAlert(raw);
    });
    box->addChild(closeBtn);

    alerts_.push_back({box, pieces, closeBtn});
    showNewestAlertInFields();
    ModalStack::open(box, stage(), ModalStack::Veil::Own);
}

void Main::alertRequestFailed() {
    // Only a session that plays: the title screen tells of its own requests.
    if (!Session::userData || !gameTimer) return;
    // One alert says it, over whatever the failure brought back.
    const std::string& text = Root::SYS_TXT["ALERT_ERR_RETRY"];
    if (alertText && alertText->text() == text) closeAlert(alerts_.back().box.get());
    alert(text);
}

void Main::alertRefused() {
    alert(Root::SYS_TXT["ALERT_ERR_WRONG_ACCESS"]);
}

void Main::removeAlert() {
    while (!alerts_.empty()) closeAlert(alerts_.back().box.get());
}

void Main::closeAlert(DisplayObject* box) {
    auto it = std::find_if(alerts_.begin(), alerts_.end(),
                           [box](const OpenAlert& a) { return a.box.get() == box; });
    if (it == alerts_.end()) return;
    Ref<Sprite> keep = it->box;
    alerts_.erase(it);
    ModalStack::close(keep.get());
    keep->removeChildren(0, -1, true);
    showNewestAlertInFields();
}

// The alert fields follow the newest alert still up.
void Main::showNewestAlertInFields() {
    const OpenAlert* newest = alerts_.empty() ? nullptr : &alerts_.back();
    alertBlockQuad = newest ? newest->pieces.blockQuad : nullptr;
    alertOutlineQuad = newest ? newest->pieces.outlineQuad : nullptr;
    alertQuad = newest ? newest->pieces.panelQuad : nullptr;
    alertText = newest ? newest->pieces.text : nullptr;
    closeBtnOnAlert = newest ? newest->closeBtn : nullptr;
}

void Main::alertQuestion(const std::string& _content, int32_t _type, int32_t _param,
                         const std::string& _param2, int32_t _param3,
                         std::function<void()> callbackOnYes) {
    auto question = makeRef<AlertQuestion>(
        *this, _content, Question{_type, _param, _param2, _param3, std::move(callbackOnYes)});
    questions_.push_back(question);
    ModalStack::open(question, stage(), ModalStack::Veil::Own);
}

bool Main::isNewestQuestion(const AlertQuestion* question) const {
    return !questions_.empty() && questions_.back().get() == question;
}

void Main::forgetQuestion(const AlertQuestion* question) {
    std::erase_if(questions_, [question](const Ref<Sprite>& q) { return q.get() == question; });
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
            takeStaffBlockerDown();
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
            takeStaffBlockerDown();
            showStaffPopup(q.param, floorNumForPlacement);
            break;
        case QUIT_GAME:
            isOpenAlertQuestionForQuitGame = false;
            break;
        default:
            break;
    }
    // On home the next back key asks to quit at once.
    countBackBtnPressed = windowRouter.current() == HOME_WINDOW ? 1 : 0;
}

void Main::takeStaffBlockerDown() {
    if (staffBlockQuad) staffBlockQuad->removeFromParent();
}

}  // namespace game
