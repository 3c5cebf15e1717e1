/*
 * Builds the home tower inside a scroll container and holds handles to the pieces that other code
 * shows, hides or moves. createFloorArt comes first: it turns the tower's records and the office
 * table into a plan, lets TowerArt draw it, then hangs the lobby's buttons and clips on the same
 * content sprite. The badge and construction methods work on the handles it leaves behind. The
 * bottom-bar buttons go onto a sprite the caller passes in, so they stay put while the tower
 * scrolls and have their own removal. Taps on the campus and all-work buttons leave through the
 * wiring callbacks, which may be unset.
 */
#include "game/screens/HomeTower.hpp"

#include <any>
#include <string>
#include <utility>

#include "game/Root.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/state/Session.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Image;
using platform::display::Sprite;

namespace {

constexpr double kPixelScale = 6;
// Width of the blue construction bar while the whole build time still remains; showConstruction
// scales down from it.
constexpr double kGaugeWidth = 78;
// The quest marks hang right of the quest board, a little under the lobby's top.
constexpr double kMarkRightOfBoard = 42;
constexpr double kMarkBelowLobbyTop = 8;

// The name serves both as the texture to load and as the display name, so renaming a button here
// also changes which picture it asks for.
Ref<Button> pictureButton(const std::string& name, double x, double y) {
    auto button = makeRef<Button>(Root::texture(name));
    button->setName(name);
    button->setScale(kPixelScale);
    button->setPosition(x, y);
    return button;
}

// Gives null when the assets are not loaded or no frame matches the prefix, so callers must test
// the result. play() alone does not move the clip: it has to be added to a juggler as well.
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

// Home buttons stand this far above the bottom bar's top; the trading event's a little higher.
constexpr double kAboveBar = -98;
constexpr double kEventAboveBar = -118;
constexpr double kLeftX = 12;
// Added to kLeftX when the campus button is showing: 12 + 90 puts the next button at x = 102.
constexpr double kNextToCampus = 90;
constexpr double kEventX = 448;
constexpr double kCafeX = 550;
constexpr double kCafeNoticeAbove = 24;

Ref<Button> homeButton(const char* name, double scale) {
    auto button = makeRef<Button>(Root::texture(name));
    button->setName(name);
    button->setScale(scale);
    return button;
}

// A mark of the lobby, hidden until its check.
Ref<Image> mark(const char* texture, const char* name, double x, double y) {
    // A missing picture yields null rather than an empty image, so whoever adds the mark to the
    // tower has to check it first.
    auto picture = Root::texture(texture);
    if (!picture) return nullptr;
    auto image = makeRef<Image>(picture);
    image->setName(name);
    image->setPosition(x, y);
    image->setTouchable(false);
    image->setVisible(false);
    return image;
}

// The parameter takes in every kind of handle used here, buttons, images and text fields alike. A
// null handle is skipped, which lets callers pass pieces that were not built for the present state
// of the tower.
template <typename Ref>
void show(const Ref& object, bool shown) {
    if (object) object->setVisible(shown);
}

}  // namespace

HomeTower::HomeTower(const Tower& tower, const IXmlData* xmlData, double viewHeight, Wiring wiring)
    : ScrollContainer(kStageWidth, viewHeight),
      tower_(tower),
      xmlData_(xmlData),
      wiring_(std::move(wiring)) {
    setName("mainContainer");
    setHorizontalScrollPolicy(platform::ui::ScrollPolicy::Off);
    setDecelerationRate(0.996);
    setMinimumDragDistance(0.15);
}

// Returns what refreshConstruction reports for the server's time, so the caller can react to a
// build that has run out once the tower stands. The handles copied below belong to this build's
// art and are replaced by the next call.
bool HomeTower::createFloorArt(int32_t maxFloorNum) {
    TowerArt::Plan plan;
    plan.openFloors = maxFloorNum;
    plan.topFloor = GameSetting::MAX_AVAIL_FLOOR;
    for (const ServerText& level : tower_.officeUpgradeInfoArray)
        plan.upgradeLevels.push_back(textToInt(level));
    // Floors count from zero, so the number of open floors is also the index of the next one: with
    // 5 open, entry 5 describes the sixth. At the highest available floor there is no next one,
    // and its plan keeps the defaults.
    if (maxFloorNum < GameSetting::MAX_AVAIL_FLOOR && xmlData_) {
        const TableRow row = xmlData_->openOfficeXML().row(maxFloorNum);
        plan.nextFloor.requireMoney = static_cast<double>(row.int64Value("requireMoney"));
        plan.nextFloor.requireTime = row.int64Value("requireTime");
        // The size check guards a list shorter than the open floors. A negative start time means
        // no build is under way, and the plan's field is then left as it was.
        if (maxFloorNum < static_cast<int32_t>(tower_.floorOpenInfoArray.size()) &&
            tower_.floorOpenInfoArray[maxFloorNum].buildStartTime >= 0)
            plan.nextFloor.buildStartTime = tower_.floorOpenInfoArray[maxFloorNum].buildStartTime;
    }
    Sprite& towerView = content();
    homeTowerArt = std::make_unique<TowerArt>(towerView, plan);
    floorYelloBtnArray = homeTowerArt->floorYelloBtnArray;
    // Copied element by element, which lets the handle types of the two lists differ; the lists
    // taken over by plain assignment need no conversion.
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
    const bool constructionRunOut = homeTowerArt->refreshConstruction(Session::timeStampFromServer);

    const double lobbyTop = TowerGeometry::lobbyTop(maxFloorNum);
    // The quest board hangs right of the mail, clear of the waiting applicant's "?".
    questGetBtn = pictureButton("questBtn", 430, lobbyTop + 20);
    towerView.addChild(questGetBtn);
    mailBtn = pictureButton("mailBtn", 340, lobbyTop + 24);
    towerView.addChild(mailBtn);
    applicantsListBtn = pictureButton("applicantsListBtn", 150, lobbyTop + 40);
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
    eventProjectBtn = pictureButton("eventProjectBtn", 0, lobbyTop + 100);
    // Set after creation because it depends on the scaled width: the button's right edge ends 10
    // short of the stage's edge.
    eventProjectBtn->setX(kStageWidth - eventProjectBtn->width() - 10);
    eventProjectBtn->setVisible(false);
    towerView.addChild(eventProjectBtn);
    secretaryArt1 = secretary("secretaryImg1_", 2, 250, lobbyTop + 100);
    secretaryArt2 = secretary("secretaryImg2_", 3, 320, lobbyTop + 100);
    for (const auto& art : {secretaryArt1, secretaryArt2}) {
        if (!art) continue;
        towerView.addChild(art);
        // The juggler advances the clip's frames. takeDown undoes this when the tower goes.
        if (auto* stage = platform::display::Stage::current()) stage->juggler().add(art);
    }
    // Entry 0 is the lobby's own upgrade level; an empty list counts as level 0. The second
    // secretary appears from level 1 on.
    const int32_t lobbyLevel =
        tower_.officeUpgradeInfoArray.empty() ? 0 : textToInt(tower_.officeUpgradeInfoArray[0]);
    if (secretaryArt2) secretaryArt2->setVisible(lobbyLevel >= 1);
    return constructionRunOut;
}

// The height follows tower_.currentMaxFloorNum, whereas the mail button was placed by
// createFloorArt's argument. The two numbers must agree for the badge to sit at the button.
void HomeTower::drawMessageBadge() {
    newBadgeForMessage = mark("badge", "newBadgeForMessage", 406,
                              TowerGeometry::lobbyTop(tower_.currentMaxFloorNum) + 10);
    if (newBadgeForMessage) addChild(newBadgeForMessage);
}

void HomeTower::drawQuestBadge() {
    // Needs the quest board from createFloorArt: its x of 430 gives 472, while without a board the
    // marks would land at 42. Both marks share one spot, so showing them together makes them
    // overlap.
    const double x = (questGetBtn ? questGetBtn->x() : 0) + kMarkRightOfBoard;
    const double y = TowerGeometry::lobbyTop(tower_.currentMaxFloorNum) + kMarkBelowLobbyTop;
    newBadge = mark("badge", "newBadge", x, y);
    completeBadge = mark("dialogCheck", "completeBadge", x, y);
    for (const ObjectRef& badge : {newBadge, completeBadge})
        if (badge) addChild(badge);
}

// Adding a child again moves it in front of its siblings, so the gauges come to lie over figures
// added after them. The order of the four calls matters too: back, red bar, time text, then the
// reward button on top. The parent check keeps pieces that were taken out of the tower from being
// put back.
void HomeTower::raiseGauges() {
    Sprite& towerView = content();
    auto raise = [&towerView](auto& pieces) {
        for (auto& piece : pieces)
            if (piece && piece->parent() == &towerView) towerView.addChild(piece.get());
    };
    raise(projectGageBackImgArray);
    raise(projectRedGageArray);
    raise(projectRemainTimeArray);
    raise(getRewardBtnArray);
}

// The counterpart of showConstruction: each shows the set of pieces the other hides, so the price
// and the gauge never stand on the empty floor together.
void HomeTower::showNextFloorLocked() {
    for (const ObjectRef& piece :
         {ObjectRef(lockBtn), moneyIconOnEmptyFloor, ObjectRef(moneyNumTextOnEmptyFloor)})
        show(piece, true);
    for (const ObjectRef& piece :
         {buildOfficeGageBackImg, buildOfficeBlueGage, ObjectRef(remainOfficeBuildTimeText),
          ObjectRef(buildCompleteBtn)})
        show(piece, false);
}

void HomeTower::showConstruction(int64_t remain, int64_t total) {
    for (const ObjectRef& piece :
         {ObjectRef(lockBtn), moneyIconOnEmptyFloor, ObjectRef(moneyNumTextOnEmptyFloor)})
        show(piece, false);
    for (const ObjectRef& piece :
         {buildOfficeGageBackImg, buildOfficeBlueGage, ObjectRef(remainOfficeBuildTimeText),
          ObjectRef(buildCompleteBtn)})
        show(piece, true);
    // The text and the bar both count down. With 30 of 120 seconds left the bar is 78 * 30 / 120 =
    // 19.5 wide. A total of zero or less gives width 0 instead of a division by zero.
    if (remainOfficeBuildTimeText)
        remainOfficeBuildTimeText->setText(NumberFormat::secondToHour(remain));
    if (buildOfficeBlueGage)
        buildOfficeBlueGage->setWidth(
            total > 0 ? kGaugeWidth * static_cast<double>(remain) / static_cast<double>(total) : 0);
}

// Each showConstruction call makes this button visible again, so hiding it has to come after that
// call.
void HomeTower::hideBuildFinish() {
    show(buildCompleteBtn, false);
}

void HomeTower::createCafeBtn(Sprite& over, double barTop) {
    // Its picture is drawn at its full size already.
    cafeBtn = homeButton("cafeBtn", 1);
    cafeBtn->setPosition(kCafeX, barTop + kAboveBar);
    if (Root::assets)
        if (auto notice = Root::assets->getTexture("cafeNotice")) {
            // Added before the button, so the button is drawn over it where they overlap. It sits
            // at barTop - 122, 24 above the button, and is not touchable, leaving taps to what
            // lies below.
            cafeNotice = makeRef<Image>(notice);
            cafeNotice->setName("cafeNotice");
            cafeNotice->setTouchable(false);
            cafeNotice->setPosition(kCafeX, barTop + kAboveBar - kCafeNoticeAbove);
            over.addChild(cafeNotice);
        }
    over.addChild(cafeBtn);
}

void HomeTower::createEventBtn(Sprite& over, double barTop) {
    eventBtn = homeButton("simulationBtn", 1);
    eventBtn->setPosition(kEventX, barTop + kEventAboveBar);
    over.addChild(eventBtn);
}

void HomeTower::createDriveToCampusBtn(Sprite& over, double barTop, bool shown) {
    driveToCampusBtn = homeButton("btn_campus", kPixelScale);
    driveToCampusBtn->setPosition(kLeftX, barTop + kAboveBar);
    driveToCampusBtn->setVisible(shown);
    driveToCampusBtn->addEventListener(platform::display::Event::TRIGGERED,
                                       [this](platform::display::Event& e) {
                                           // Keeps the tap from bubbling up to listeners on the
                                           // parents.
                                           e.stopPropagation();
                                           if (wiring_.driveToCampus) wiring_.driveToCampus();
                                       });
    over.addChild(driveToCampusBtn);
}

// Call after createDriveToCampusBtn: the campus button's visibility is read once, here, and
// decides between x = 102 and x = 12. The two buttons made here share that place and both start
// hidden, so whoever shows one should keep the other hidden.
void HomeTower::createAllWorkMoneyBtn(Sprite& over, double barTop) {
    const double y = barTop + kAboveBar;
    const double x =
        driveToCampusBtn && driveToCampusBtn->visible() ? kLeftX + kNextToCampus : kLeftX;
    allWorkBtn = makeRef<AllworkButton>();
    allWorkBtn->setPosition(x, y);
    allWorkBtn->setVisible(false);
    allWorkBtn->addEventListener(platform::display::Event::CHANGE,
                                 [this](platform::display::Event& e) {
                                     // The pointer form of any_cast gives null when the event
                                     // carries no int32_t, so such an event is ignored instead of
                                     // throwing.
                                     if (const auto* type = std::any_cast<int32_t>(&e.data()))
                                         onTriggeredAllWork(*type);
                                 });
    over.addChild(allWorkBtn);
    allMoneyGetBtn = homeButton("bigMoneyBtn", kPixelScale);
    allMoneyGetBtn->setPosition(x, y);
    allMoneyGetBtn->setVisible(false);
    over.addChild(allMoneyGetBtn);
}

void HomeTower::onTriggeredAllWork(int32_t type) {
    // Dimmed before the callback runs, so the tap is answered on screen whatever the start of the
    // work does.
    if (allWorkBtn) allWorkBtn->setAlpha(0.5);
    if (wiring_.startAllWork) wiring_.startAllWork(type);
}

// Clearing each handle makes a second call harmless. It also matters for the next build:
// createAllWorkMoneyBtn tests driveToCampusBtn, and a stale handle would still push its buttons to
// the right.
void HomeTower::removeHomeButtons() {
    const auto remove = [](auto& button) {
        if (!button) return;
        button->removeFromParent(true);
        button = nullptr;
    };
    remove(cafeBtn);
    remove(cafeNotice);
    remove(eventBtn);
    remove(allWorkBtn);
    remove(allMoneyGetBtn);
    remove(driveToCampusBtn);
}

// Call before the tower is dropped: the juggler was given the clips separately from the display
// tree, so removing the tower from the stage would not stop them being advanced.
void HomeTower::takeDown() {
    for (const auto& art : {secretaryArt1, secretaryArt2})
        if (art) platform::anim::Juggler::removeEverywhere(art.get());
}

}  // namespace game::screens
