// The home tower: its floors on the lobby with the next floor on top, the mail badge, the
// bottom bar, and the teardown and rebuild of home when the player leaves and comes back.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Image;
using platform::display::Quad;
using platform::display::Sprite;

namespace {

constexpr double kPixelScale = 6;

Ref<Button> pictureButton(const std::string& name, double scale, double x, double y) {
    auto button = makeRef<Button>(Root::texture(name));
    button->setName(name);
    button->setScale(scale);
    button->setPosition(x, y);
    return button;
}

Ref<platform::display::MovieClip> secretary(const std::string& prefix, double fps, double x,
                                            double y) {
    if (!Root::assets) return nullptr;
    auto frames = Root::assets->getTextures(prefix);
    if (frames.empty()) return nullptr;
    auto art = makeRef<platform::display::MovieClip>(std::move(frames), fps);
    art->setName(prefix);
    art->setScale(kPixelScale);
    art->setPosition(x, y);
    art->setTouchable(false);
    art->play();
    return art;
}

double stageHeight(const platform::display::DisplayObject& object) {
    return object.stage() ? object.stage()->stageHeight() : AppSettings::height;
}

}  // namespace

void Main::createUI() {
    windowRouter.setCurrent(HOME_WINDOW);
    drawTopBar();
    drawFloors();
    drawQuestBadge();
    drawMessageBadge();
    createStaffs();
    createSmoke();
    createSpyAndReporter();
    createGiftBox();
    createProjectRedGageAndButton();
    drawBottomBar();
    createCafeBtn();
    createEventBtn();
    createDriveToCampusBtn();
    createAllWorkMoneyBtn();
    checkStaffNumOfPlacement();
    if (!isGamerSignUp())
        mainContainer->setVerticalScrollPosition(
            TowerGeometry::returningScroll(tower.currentMaxFloorNum, mainContainer->viewHeight()));
}

void Main::drawFloors() {
    const double screenHeight = gamerScreenHeight.value_or(stageHeight(*this) - 80);
    mainContainer =
        makeRef<platform::ui::ScrollContainer>(kStageWidth, screenHeight - topbarHeight);
    mainContainer->setName("mainContainer");
    mainContainer->setHorizontalScrollPolicy(platform::ui::ScrollPolicy::Off);
    mainContainer->setDecelerationRate(0.996);
    mainContainer->setMinimumDragDistance(0.15);
    mainContainer->setY(topbarHeight);
    // Under the bars, so that they stay on top of the tower.
    addChildAt(mainContainer, 0);
    initMaxNum_Floor_Staff(tower.floorOpenInfoArray);
    createFloorArt(tower.currentMaxFloorNum);
}

void Main::createFloorArt(int32_t maxFloorNum) {
    TowerArt::Plan plan;
    plan.openFloors = maxFloorNum;
    plan.topFloor = GameSetting::MAX_AVAIL_FLOOR;
    for (const ServerText& level : tower.officeUpgradeInfoArray)
        plan.upgradeLevels.push_back(textToInt(level));
    if (maxFloorNum < GameSetting::MAX_AVAIL_FLOOR && xmlData) {
        const TableRow row = xmlData->openOfficeXML().row(maxFloorNum);
        plan.nextFloor.requireMoney = static_cast<double>(row.int64Value("requireMoney"));
        plan.nextFloor.requireTime = row.int64Value("requireTime");
        if (maxFloorNum < static_cast<int32_t>(tower.floorOpenInfoArray.size()) &&
            tower.floorOpenInfoArray[maxFloorNum].buildStartTime >= 0)
            plan.nextFloor.buildStartTime = tower.floorOpenInfoArray[maxFloorNum].buildStartTime;
    }
    Sprite& towerView = mainContainer->content();
    homeTowerArt = std::make_unique<TowerArt>(towerView, plan);
    floorYelloBtnArray = homeTowerArt->floorYelloBtnArray;
    projectGageBackImgArray.assign(homeTowerArt->projectGageBackImgArray.begin(),
                                   homeTowerArt->projectGageBackImgArray.end());
    projectRedGageArray.assign(homeTowerArt->projectRedGageArray.begin(),
                               homeTowerArt->projectRedGageArray.end());
    projectRemainTimeArray = homeTowerArt->projectRemainTimeArray;
    getRewardBtnArray = homeTowerArt->getRewardBtnArray;
    lockBtn = homeTowerArt->lockBtn;
    moneyIconOnEmptyFloor = homeTowerArt->moneyIconOnEmptyFloor;
    moneyNumTextOnEmptyFloor = homeTowerArt->moneyNumTextOnEmptyFloor;
    buildOfficeGageBackImg = homeTowerArt->buildOfficeGageBackImg;
    buildOfficeBlueGage = homeTowerArt->buildOfficeBlueGage;
    remainOfficeBuildTimeText = homeTowerArt->remainOfficeBuildTimeText;
    buildCompleteBtn = homeTowerArt->buildCompleteBtn;
    if (homeTowerArt->refreshConstruction(Session::timeStampFromServer))
        buildOfficeFinish(maxFloorNum);

    const double lobbyTop = TowerGeometry::lobbyTop(maxFloorNum);
    // The quest board hangs right of the mail, clear of the waiting applicant's "?".
    questGetBtn = pictureButton("questBtn", kPixelScale, 430, lobbyTop + 20);
    towerView.addChild(questGetBtn);
    mailBtn = pictureButton("mailBtn", kPixelScale, 340, lobbyTop + 24);
    towerView.addChild(mailBtn);
    applicantsListBtn = pictureButton("applicantsListBtn", kPixelScale, 150, lobbyTop + 40);
    applicantsListBtn->setVisible(false);
    towerView.addChild(applicantsListBtn);
    if (auto bad = Root::texture("applicantsBad")) {
        applicantsBad = makeRef<Image>(bad);
        applicantsBad->setName("applicantsBad");
        applicantsBad->setScale(kPixelScale);
        applicantsBad->setPosition(150, lobbyTop + 40);
        applicantsBad->setTouchable(false);
        applicantsBad->setVisible(false);
        towerView.addChild(applicantsBad);
    }
    eventProjectBtn = pictureButton("eventProjectBtn", kPixelScale, 0, lobbyTop + 100);
    eventProjectBtn->setX(kStageWidth - eventProjectBtn->width() - 10);
    eventProjectBtn->setVisible(false);
    towerView.addChild(eventProjectBtn);
    secretaryArt1 = secretary("secretaryImg1_", 2, 250, lobbyTop + 100);
    secretaryArt2 = secretary("secretaryImg2_", 3, 320, lobbyTop + 100);
    for (const auto& art : {secretaryArt1, secretaryArt2}) {
        if (!art) continue;
        towerView.addChild(art);
        if (auto* stage = platform::display::Stage::current()) stage->juggler().add(art);
    }

    // The lobby keeps 1, 3 or 5 applicants by its upgrade level.
    const int32_t lobbyLevel =
        tower.officeUpgradeInfoArray.empty() ? 0 : textToInt(tower.officeUpgradeInfoArray[0]);
    maxKeepNum = lobbyLevel >= 2 ? 5 : lobbyLevel == 1 ? 3 : 1;
    if (secretaryArt2) secretaryArt2->setVisible(lobbyLevel >= 1);
    createApplicantArt();
    createCustomerArt();

    createFloorParking(maxFloorNum);

    if (maxFloorNum > 1)
        mainContainer->setVerticalScrollPosition(TowerGeometry::FLOOR_HEIGHT * maxFloorNum);
}

void Main::createProjectRedGageAndButton() {
    if (!homeTowerArt) return;
    for (int32_t floor = 1; floor <= tower.currentMaxFloorNum; ++floor) {
        int32_t staffOnFloor = 0;
        for (const StaffData& staff : roster.slots)
            if (textToInt(staff.staffFloor) == floor) ++staffOnFloor;
        std::vector<ProjectClock> started;
        for (int32_t slot = 1; slot <= 3; ++slot) {
            const int32_t k = (floor - 1) * 3 + slot - 1;
            if (k >= static_cast<int32_t>(tower.projectStartTimeArray.size()) ||
                tower.projectStartTimeArray[k] == -1)
                continue;
            const bool complete = k < static_cast<int32_t>(tower.projectCompleteArray.size()) &&
                                  tower.projectCompleteArray[k] == 1;
            ProjectClock clock{k, complete, 0, 0};
            if (!complete && xmlData) {
                const int32_t requireTime = xmlData->projectXML().row(k).int32Value("requireTime");
                const ProjectTimes times = getProjectTimes(requireTime, staffOnFloor, k);
                clock.totalTime = times.projectOriginalTime;
                clock.remainingTime = times.projectRemainTime;
            }
            started.push_back(clock);
        }
        const ProjectGauge gauge = ProjectGauge::of(started);
        homeTowerArt->showGauge(floor, gauge);
        for (const int32_t k : gauge.finishedNow) projectFinish(k);
    }
    // Built after the figures and the desk markers, the gauges and reward buttons lie over them
    // and take their touches first.
    Sprite& towerView = mainContainer->content();
    auto raise = [&towerView](auto& pieces) {
        for (auto& piece : pieces)
            if (piece && piece->parent() == &towerView) towerView.addChild(piece.get());
    };
    raise(projectGageBackImgArray);
    raise(projectRedGageArray);
    raise(projectRemainTimeArray);
    raise(getRewardBtnArray);
}

void Main::drawMessageBadge() {
    if (!mainContainer || !Root::texture("badge")) return;
    auto badge = makeRef<Image>(Root::texture("badge"));
    badge->setName("newBadgeForMessage");
    badge->setPosition(406, TowerGeometry::lobbyTop(tower.currentMaxFloorNum) + 10);
    badge->setTouchable(false);
    badge->setVisible(false);
    mainContainer->addChild(badge);
    newBadgeForMessage = badge;
}

void Main::drawBottomBar() {
    bottomBar = makeRef<Sprite>();
    bottomBar->setName("bottomBar");
    auto background = Root::texture("bottomBar");
    const double barHeight = background ? background->height() : 80;
    if (background) bottomBar->addChild(makeRef<Image>(background));
    const double height = stageHeight(*this);
    bottomBar->setY(height - barHeight - (AppSettings::isAdOn ? AD_HEIGHT : 0));
    homeBtn = pictureButton("homeBtn", 1, 0, 6);
    staffBtn = pictureButton("staffBtn", 1, 128, 6);
    bankBtn = pictureButton("bankBtn", 1, 256, 6);
    stockBtn = pictureButton("stockBtn", 1, 384, 6);
    gridBtn = pictureButton("gridBtn", 1, 512, 6);
    for (const auto& button : {homeBtn, staffBtn, bankBtn, stockBtn, gridBtn})
        bottomBar->addChild(button);
    if (auto badge = Root::texture("badge")) {
        homeBadge = makeRef<Image>(badge);
        homeBadge->setName("homeBadge");
        homeBadge->setPosition(88, 9);
        homeBadge->setTouchable(false);
        homeBadge->setVisible(false);
        bottomBar->addChild(homeBadge);
    }
    // The trading event's market leaves only the way back home.
    exitBackQuad = makeRef<Quad>(kStageWidth, 68, 0x000000);
    exitBackQuad->setY(6);
    exitBackQuad->setVisible(false);
    bottomBar->addChild(exitBackQuad);
    exitBtn = pictureButton("exitBtn", 1, 256, 6);
    exitBtn->setVisible(false);
    bottomBar->addChild(exitBtn);
    addChild(bottomBar);
}

void Main::removeMain() {
    if (homeFigures->beginnersWings) homeFigures->beginnersWings->setVisible(false);
    if (!mainContainer) return;
    mainPositionY = mainContainer->verticalScrollPosition();
    keepHomeFigures();
    forgetDeskMarkers();
    for (auto* list : {&projectGageBackImgArray, &projectRedGageArray})
        for (auto& item : *list)
            if (item) item->dispose();
    projectGageBackImgArray.clear();
    projectRedGageArray.clear();
    projectRemainTimeArray.clear();
    getRewardBtnArray.clear();
    floorYelloBtnArray.clear();
    lockBtn = buildCompleteBtn = nullptr;
    moneyIconOnEmptyFloor = buildOfficeGageBackImg = buildOfficeBlueGage = nullptr;
    moneyNumTextOnEmptyFloor = remainOfficeBuildTimeText = nullptr;
    homeTowerArt.reset();
    questGetBtn = nullptr;
    mailBtn = nullptr;
    applicantsListBtn = nullptr;
    applicantsBad = nullptr;
    eventProjectBtn = nullptr;
    for (const auto& art : {secretaryArt1, secretaryArt2})
        if (art) platform::anim::Juggler::removeEverywhere(art.get());
    secretaryArt1 = nullptr;
    secretaryArt2 = nullptr;
    newBadgeForMessage = nullptr;
    newBadge = completeBadge = nullptr;
    // Only taken off: a drive under way still ends and pays.
    if (homeFigures->floorParking) homeFigures->floorParking->removeFromParent();
    mainContainer->removeFromParent(true);
    mainContainer = nullptr;
    removeHomeButtons();
}

void Main::createMainAgain() {
    drawFloors();
    drawQuestBadge();
    checkAllQuestForBadge();
    drawMessageBadge();
    checkBadgeMessage();
    mainContainer->setVerticalScrollPosition(mainPositionY);
    createStaffs();
    createSmoke();
    figures.beforeStaffArtArray.clear();
    figures.beforeStaffStateArray.clear();
    createSpyAndReporter();
    figures.beforeSpyArt.reset();
    figures.beforeReporterArt.reset();
    createGiftBox();
    createProjectRedGageAndButton();
    createCafeBtn();
    createEventBtn();
    createDriveToCampusBtn();
    createAllWorkMoneyBtn();
}

}  // namespace game
