// The campus screen itself: its map and layers, the plots drawn from the load, the old houses,
// the own tower, the citizens, the CEO's car, selection by touch and the per-second update.
#include "game/view/campus/CampusView.hpp"

#include <algorithm>
#include <any>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/CampusRules.hpp"
#include "game/campus/CampusData.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/utils/SoundManager.hpp"
#include "game/view/campus/ConstructList.hpp"
#include "game/view/campus/InfoDialog.hpp"
#include "game/view/parking/FloorParkingLot.hpp"
#include "platform/anim/Juggler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/runtime/Random.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::Image;
using platform::display::Sprite;
using platform::display::TextField;

namespace {

// Words written on the map: dark, as the grass and the roads are light.
constexpr uint32_t kMapInk = 0x1E2228;
constexpr double kBackX = 18;
constexpr double kBuildX = 522;
constexpr double kInfoX = 208;
constexpr double kDeleteX = 334;
// The delete button moves here when the info button is hidden, so that it does not stand beside a
// gap; showSelectionButtons picks between the two places.
constexpr double kDeleteAloneX = 268;
constexpr double kInfoLineX = 120;
// Both distances are measured up from the bottom edge: setHeight subtracts them from the view's
// height, so at a height of 1000 the buttons sit at y 882 and the info line at 845.
constexpr double kButtonsAboveBottom = 118;
constexpr double kInfoLineAboveBottom = 155;
constexpr double kPixelScale = 3;
constexpr double kTowerX = 104;
constexpr double kTowerY = 535;
constexpr double kTowerScale = 3.5;
constexpr double kCarStopY = 665;
constexpr double kCarStopX = 120;
constexpr double kTwoWheelStopX = 135;
// The car group's scale on the map, beside the tower.
constexpr double kCarScale = 0.5;
constexpr double kVehicleScale = 6;
// Vehicle numbers below this one stop at kTwoWheelStopX and have the CEO's picture mirrored; this
// number and those above it stop at kCarStopX with the picture as drawn.
constexpr int32_t kFirstCar = 6;
// Upper limit, on each axis, of what a citizen walks in one tween.
constexpr double kRoamStep = 5;

// Null while there is no current stage, so callers have to test the result before they start or
// remove a tween.
platform::anim::Juggler* juggler() {
    auto* stage = platform::display::Stage::current();
    return stage ? &stage->juggler() : nullptr;
}

// Takes the tween off the juggler before letting go of it, since dropping this reference alone
// would not tell the juggler to stop. An empty reference is passed over, and without a stage just
// the reference is cleared.
void stopTween(Ref<platform::anim::Tween>& tween) {
    if (!tween) return;
    if (auto* clock = juggler()) clock->remove(tween.get());
    tween = nullptr;
}

// The vehicle in use: the one whose state is 2.
int32_t vehicleInUse() {
    // The position in the list is the vehicle's number, which also names its texture. If several
    // entries held 2 the first would count; with none the result is -1 and no car is drawn.
    const auto& owned = CacheSaveData::owned_vehicles;
    const auto it = std::find(owned.begin(), owned.end(), 2);
    return it == owned.end() ? -1 : static_cast<int32_t>(it - owned.begin());
}

}  // namespace

// Nothing is built here: the drawing waits until the view is on the stage, or until setHeight or
// loadCompleteCampusData needs the parts earlier. The guard in drawUI makes either order work.
CampusView::CampusView(std::string idxVovorGrade, int32_t currentMaxFloorNum)
    : idxVovorGrade(std::move(idxVovorGrade)), _curMaxFloorNum(currentMaxFloorNum) {
    setName("campusView");
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { drawUI(); });
}

// One picture per ten floors, with the ends clamped: 1 floor gives 0 - 1 = -1 and so 0, 25 floors
// give 2 - 1 = 1, and 55 floors give 4, which is cut to 3.
std::string CampusView::myCompanyPictureName(int32_t openFloors) {
    return "campus_t100_" + std::to_string(std::clamp(openFloors / 10 - 1, 0, 3));
}

// An empty list still gives the 20 base citizens; 5 entries give 25, and 31 entries would give 51
// but are held at 40.
int32_t CampusView::populationOf(size_t entries) {
    return std::min<int32_t>(BASE_CITIZENS + static_cast<int32_t>(entries), MAX_CITIZENS);
}

// Null for an id without a plot object; drawArea relies on this to see which plots are still to be
// made. The pointer is borrowed, as the map keeps the reference.
BuildingAreaObject* CampusView::plot(int32_t areaId) const {
    const auto it = dictBuildingAreaObj.find(areaId);
    return it == dictBuildingAreaObj.end() ? nullptr : it->second.get();
}

// The name serves as both the texture's name and the display object's name. The y is left to the
// caller: setHeight places the bottom row later.
Ref<Button> CampusView::uiButton(const std::string& name, double x) {
    auto button = makeRef<Button>(Root::texture(name));
    button->setName(name);
    button->setX(x);
    return button;
}

// Runs once, whichever caller comes first. The flag is set before the work, so a call arriving
// while the parts are being added returns at once instead of building a second set.
void CampusView::drawUI() {
    if (drawn_) return;
    drawn_ = true;
    // The height starts at 0 and stays so until setHeight gives the real one.
    mapScrollContainer = makeRef<platform::ui::ScrollContainer>(kStageWidth, 0);
    mapScrollContainer->setName("campusMap");
    mapScrollContainer->setHorizontalScrollPolicy(platform::ui::ScrollPolicy::Off);
    mapScrollContainer->setHasElasticEdges(false);
    mapScrollContainer->setDecelerationRate(0.99);
    addChild(mapScrollContainer);

    ground = makeRef<Image>(Root::texture("campus_new"));
    ground->setName("campus_new");
    // Fits the map to the stage's width, which is why horizontal scrolling can be off. A texture
    // without width is left unscaled, as the division would have no valid result.
    if (ground->width() > 0) ground->setScale(kStageWidth / ground->width());
    mapScrollContainer->content().addChild(ground);
    // Comes after the ground in the content, so plots, tower and car are drawn over it.
    // createCitizen later slips the citizens in between the two.
    contBuilding = makeRef<Sprite>();
    contBuilding->setName("contBuilding");
    mapScrollContainer->content().addChild(contBuilding);

    // Built here but not yet attached to the map: loadCompleteCampusData adds it to the content
    // once the plots are drawn, so that it lies above them and scrolls with them.
    contConstructButtons = makeRef<Sprite>();
    contConstructButtons->setName("contConstructButtons");
    auto cancel = uiButton("campus_btnClose", 0);
    cancel->addEventListener(Event::TRIGGERED, [this](Event&) { onCancelContructMode(); });
    contConstructButtons->addChild(cancel);
    auto confirm = uiButton("campus_btnConfirm", 80 + cancel->width());
    confirm->addEventListener(Event::TRIGGERED, [this](Event&) { onConfirmConstruct(); });
    contConstructButtons->addChild(confirm);
    contConstructButtons->setVisible(false);

    contUI = makeRef<Sprite>();
    contUI->setName("contUI");
    btnBack = uiButton("campus_btnBack", kBackX);
    btnBack->addEventListener(Event::TRIGGERED,
                              [this](Event&) { dispatchEventWith(Event::CLOSE); });
    btnBuild = uiButton("campus_btnBuild", kBuildX);
    btnBuild->addEventListener(Event::TRIGGERED, [this](Event&) { onTriggerdBuildMenu(); });
    tfInfo = makeRef<TextField>(400, 34, "", AppSettings::fontName, 28, kMapInk);
    tfInfo->setName("tfInfo");
    tfInfo->setAutoScale(true);
    tfInfo->setTouchable(false);
    tfInfo->setX(kInfoLineX);
    btnInfo = uiButton("campus_btnInfo", kInfoX);
    btnInfo->addEventListener(Event::TRIGGERED, [this](Event&) { onTriggerdBtnInfo(); });
    btnDelete = uiButton("campus_btnDelete", kDeleteX);
    btnDelete->addEventListener(Event::TRIGGERED, [this](Event&) { onTriggerdDemol(); });
    for (const auto& part : {Ref<platform::display::DisplayObject>(btnBack),
                             Ref<platform::display::DisplayObject>(btnBuild),
                             Ref<platform::display::DisplayObject>(tfInfo),
                             Ref<platform::display::DisplayObject>(btnInfo),
                             Ref<platform::display::DisplayObject>(btnDelete)})
        contUI->addChild(part);
    // Added to the view and not to the scrolled content, so the buttons and the info line stay in
    // place while the map moves.
    addChild(contUI);
    hideSelectionButtons();

    btnCancelSelectArea = uiButton("closeBtn", 0);
    btnCancelSelectArea->setPosition(kStageWidth - 80, 20);
    btnCancelSelectArea->setVisible(false);
    btnCancelSelectArea->addEventListener(Event::TRIGGERED,
                                          [this](Event&) { onCancelContructMode(); });
    addChild(btnCancelSelectArea);

    ground->addEventListener(platform::display::TouchEvent::TOUCH,
                             [this](Event& event) { onTouch(event); });
    // The plots' events are caught on their common parent, so plots created or replaced later need
    // no listener of their own; the handler finds the plot through the event's target.
    contBuilding->addEventListener(BuildingAreaObject::ON_SELECTED_AREA,
                                   [this](Event& event) { onSelectedBuildingArea(event); });
    contBuilding->addEventListener(BuildingAreaObject::TAKE_REWARD,
                                   [this](Event& event) { takeRewardFromBuilding(event); });
}

// May be called before the view is on the stage, hence the call to drawUI: the container and
// buttons used below must exist.
void CampusView::setHeight(double value) {
    drawUI();
    mapScrollContainer->setSize(kStageWidth, value);
    for (auto* button : {btnBack.get(), btnBuild.get(), btnInfo.get(), btnDelete.get()})
        button->setY(value - kButtonsAboveBottom);
    tfInfo->setY(value - kInfoLineAboveBottom);
}

// The order matters. The data is loaded before anything reads it, drawArea creates the plots that
// drawBuildings fills, and drawDefDestructibles then replaces some of them. The loaded flag is set
// near the end, so updateStatus does not run countdowns on a half-drawn map.
void CampusView::loadCompleteCampusData(const ServerAnswer& result) {
    drawUI();
    CampusData::load(result);
    if (result.equals("success", 2) && !LocalSaveData::isCampusTutorialEnd() && _callbackTutorial)
        _callbackTutorial(CAMPUS_TUTORIAL, std::nullopt);
    // The entries are counted before drawDefDestructibles calls appendOldHouses, so the population
    // follows the list as the answer gave it.
    createCitizen(populationOf(CampusData::bundle_areaId.size()));
    drawArea();
    drawBuildings();
    drawDefDestructibles();
    startVehicleAnimation();
    mapScrollContainer->content().addChild(contConstructButtons);
    drawMyCompany();
    isLoadedData_ = true;
    Root::showBusyIndicator(false);
}

void CampusView::drawArea() {
    for (const auto& area : CampusData::CONSTRUCT_AREA) {
        // A plot that already has an object is kept, so an id never gets two sprites on the map.
        if (plot(area.id)) continue;
        auto areaObj = makeRef<BuildingAreaObject>();
        areaObj->setConstructionMode(false);
        areaObj->setPosition(area.x, area.y);
        areaObj->setAreaId(area.id);
        contBuilding->addChild(areaObj);
        dictBuildingAreaObj[area.id] = areaObj;
    }
}

void CampusView::drawBuildings() {
    if (!Root::xmlData) return;
    for (size_t k = 0; k < CampusData::bundle_areaId.size(); ++k) {
        const CampusData::Entry entry = CampusData::entryAt(k);
        BuildingAreaObject* areaObj = plot(entry.areaId);
        // An entry at or below EMPTY_AREA gets its status and nothing else, since it has no
        // building to look up. An entry whose plot has no object is skipped altogether.
        if (!areaObj || entry.status <= CampusRules::EMPTY_AREA) {
            if (areaObj) areaObj->setStatus(entry.status);
            continue;
        }
        const auto building = CampusBuilding::find(Root::xmlData->constructXML(), entry.buildType);
        // A type the table does not know stays empty and is passed by the countdowns.
        if (!building) continue;
        areaObj->setGrade(entry.grade);
        areaObj->setStartTime(entry.startTime);
        areaObj->setRewardStartTime(entry.rewardStartTime);
        areaObj->setStatus(entry.status);
        areaObj->setData(building);
    }
}

// Puts a new object with the house's data where drawArea had placed an empty plot. It must run
// after drawArea, because the empty one is found through the plot map.
void CampusView::drawDefDestructibles() {
    if (!Root::xmlData) return;
    for (int32_t areaId : CampusData::appendOldHouses()) {
        const auto house =
            CampusBuilding::find(Root::xmlData->constructXML(), *CampusRules::oldHouseOf(areaId));
        // The area id is used as an index, so the entries of CONSTRUCT_AREA must stand in the
        // order of their ids, starting at 0.
        const auto& area = CampusData::CONSTRUCT_AREA[static_cast<size_t>(areaId)];
        auto houseObj = makeRef<BuildingAreaObject>();
        houseObj->setData(house);
        houseObj->setPosition(area.x, area.y);
        houseObj->setAreaId(areaId);
        // The empty plot leaves the display list before its map entry is overwritten; otherwise it
        // would stay on screen under the house with nothing in the map leading to it.
        if (auto* empty = plot(areaId)) empty->removeFromParent(true);
        contBuilding->addChild(houseObj);
        dictBuildingAreaObj[areaId] = houseObj;
    }
}

void CampusView::drawMyCompany() {
    const std::string name = myCompanyPictureName(_curMaxFloorNum);
    auto tower = makeRef<Image>(Root::texture(name));
    tower->setName(name);
    tower->setScale(kTowerScale);
    tower->setSmoothing(false);
    tower->setTouchable(false);
    tower->setPosition(kTowerX, kTowerY);
    contBuilding->addChild(tower);

    const std::string company =
        CacheSaveData::gamerData ? CacheSaveData::gamerData->companyName.value_or("") : "";
    auto label = makeRef<TextField>(120, 26, company, AppSettings::fontName, 26, kMapInk);
    label->setName("campusCompanyName");
    label->setAutoScale(true);
    label->setTouchable(false);
    // Centres the 120 wide label over the tower: with a tower 200 wide the shift is (200 - 120) /
    // 2 = 40, so x becomes 144. A tower narrower than the label gives a negative shift and the
    // label overhangs evenly.
    label->setPosition(kTowerX + (tower->width() - 120) / 2, kTowerY - 26);
    // Over the plots, whose marks in build mode would hide it, and apart from the citizens.
    auto sign = makeRef<Sprite>();
    sign->setName("campusCompanySign");
    sign->setTouchable(false);
    sign->addChild(label);
    auto& map = mapScrollContainer->content();
    map.addChildAt(sign, map.getChildIndex(contBuilding.get()) + 1);
}

void CampusView::createCitizen(int32_t population) {
    auto& random = platform::runtime::Random::shared();
    // The stage gives the height citizens are spread over; if the view is not on one yet, the
    // configured height stands in.
    const double stageHeight = stage() ? stage()->stageHeight() : AppSettings::height;
    for (int32_t i = 0; i < std::min(population, MAX_CITIZENS); ++i) {
        // Draws one of nine pictures: a random value of 0.5 gives 4.5, cut to 4, and so citizen5.
        const std::string name =
            "citizen" + std::to_string(1 + static_cast<int32_t>(random.next() * 9));
        auto person = makeRef<Image>(Root::texture(name));
        person->setName(name);
        // With the pivot in the middle, the negative x scale set by roamPeople turns the figure on
        // the spot instead of flipping it to one side.
        person->setPivotX(person->width() / 2);
        person->setPivotY(person->height() / 2);
        person->setScale(kPixelScale);
        person->setSmoothing(false);
        person->setTouchable(false);
        person->setPosition(random.next() * (kStageWidth - 50), random.next() * stageHeight);
        // Index 1 is just above the ground and below contBuilding, so buildings cover the
        // citizens. Each new citizen also goes beneath the ones added before.
        mapScrollContainer->content().addChildAt(person, 1);
        vecPeople.push_back(person);
        // An empty slot keeps this list parallel to vecPeople; roamPeople uses one index for both.
        peopleTweens.emplace_back();
    }
}

// Called from each updateStatus, it gives every citizen without a running tween a new short walk
// of one second. Without a stage nobody moves.
void CampusView::roamPeople() {
    auto* clock = juggler();
    if (!clock) return;
    auto& random = platform::runtime::Random::shared();
    for (size_t i = 0; i < vecPeople.size(); ++i) {
        if (peopleTweens[i]) continue;
        Image& person = *vecPeople[i];
        // The same sign serves both axes and the mirroring, so a citizen goes either towards
        // larger x and y or towards smaller ones: with -1, 3 across and 2 down the move is (-3,
        // -2).
        const double sign = random.next() < 0.5 ? -1 : 1;
        person.setScaleX(sign * kPixelScale);
        const double across = random.next() * kRoamStep;
        const double down = random.next() * kRoamStep;
        peopleTweens[i] = clock->tween(&person, 1);
        // Completion empties the slot, which frees the citizen for the next walk. The callback
        // holds an index, so the lists must not be reordered or shortened while tweens run;
        // terminate stops them first.
        peopleTweens[i]
            ->moveTo(person.x() + sign * across, person.y() + sign * down)
            .onComplete([this, i]() { peopleTweens[i] = nullptr; });
    }
}

void CampusView::startVehicleAnimation() {
    const int32_t vehicle = vehicleInUse();
    if (vehicle < 0) return;
    vehicleGroup = makeRef<Sprite>();
    vehicleGroup->setName("campusCar");
    vehicleGroup->setTouchable(false);
    // The group's scale applies to the parts inside it: 6 times 0.5 draws vehicle and CEO at 3,
    // the same scale as the citizens.
    vehicleGroup->setScale(kCarScale);
    const double stopX = vehicle < kFirstCar ? kTwoWheelStopX : kCarStopX;
    auto art = makeRef<Image>(Root::texture("vehicle" + std::to_string(vehicle)));
    art->setName("vehicle" + std::to_string(vehicle));
    art->setScale(kVehicleScale);
    art->setSmoothing(false);
    vehicleGroup->addChild(art);
    const std::string ceo = FloorParkingLot::vovorPictureName(vehicle, idxVovorGrade);
    vovorInCar = makeRef<Image>(Root::texture(ceo));
    vovorInCar->setName(ceo);
    // The negative scale mirrors the CEO for the lower vehicle numbers; the y scale stays positive
    // so he is not turned upside down.
    vovorInCar->setScaleX(vehicle < kFirstCar ? -kVehicleScale : kVehicleScale);
    vovorInCar->setScaleY(kVehicleScale);
    vovorInCar->setSmoothing(false);
    vovorInCar->setTouchable(false);
    const FloorParkingLot::Seat seat = FloorParkingLot::seatOf(vehicle);
    vovorInCar->setPosition(seat.x, seat.y);
    vehicleGroup->addChild(vovorInCar);
    // Starts at the right edge of the map and slides left to stopX. Without a juggler no tween is
    // made and the car stays at the edge.
    vehicleGroup->setPosition(kStageWidth, kCarStopY);
    contBuilding->addChild(vehicleGroup);
    if (auto* clock = juggler()) {
        vehicleTween = clock->tween(vehicleGroup.get(), CAR_SLIDE_SECONDS);
        // At the stop the handle is dropped, so terminate has no finished tween to remove, and the
        // CEO is hidden while the car stays.
        vehicleTween->animate("x", stopX).onComplete([this]() {
            vehicleTween = nullptr;
            if (vovorInCar) vovorInCar->setVisible(false);
        });
    }
}

void CampusView::showSelectionButtons(const CampusBuilding& building) {
    const int32_t kind = CampusRules::kindOf(building.btype);
    tfInfo->setText(building.name);
    tfInfo->setVisible(true);
    btnDelete->setVisible(true);
    // Other kinds, such as the old houses' own, get just the name and the delete button, which
    // then moves to its lone position.
    const bool hasInfo = kind == CampusRules::BUILDING || kind == CampusRules::LANDMARK;
    btnInfo->setVisible(hasInfo);
    btnDelete->setX(hasInfo ? kDeleteX : kDeleteAloneX);
}

void CampusView::hideSelectionButtons() {
    tfInfo->setVisible(false);
    btnInfo->setVisible(false);
    btnDelete->setVisible(false);
}

// Clears the mark and the reference but leaves the buttons alone; callers hide or refill them as
// their case needs.
void CampusView::unselect() {
    if (prvSelectedBuildObj) prvSelectedBuildObj->setIsSelected(false);
    prvSelectedBuildObj = nullptr;
}

void CampusView::onSelectedBuildingArea(Event& event) {
    event.stopPropagation();
    auto* areaObj = dynamic_cast<BuildingAreaObject*>(event.target());
    // A touch that ends a scroll must not select the plot beneath it.
    if (!areaObj || mapScrollContainer->isScrolling()) return;
    // In build mode a touched plot is a choice of building site, so the normal selection and its
    // buttons are left out.
    if (isConstructionMode_) {
        pickPlot(*areaObj);
        return;
    }
    // The old selection goes first, so at most one plot is marked, even when the new one turns out
    // to be empty.
    unselect();
    if (!areaObj->data()) {
        hideSelectionButtons();
        return;
    }
    SoundManager::stuctureSoundPlay();
    showSelectionButtons(*areaObj->data());
    areaObj->setIsSelected(true);
    prvSelectedBuildObj = Ref<BuildingAreaObject>(areaObj);
}

// A finished touch on the bare ground clears the selection. The target test keeps other objects
// from doing so, and the cast relies on this handler being registered for TOUCH events alone.
void CampusView::onTouch(Event& event) {
    const auto& touch = static_cast<const platform::display::TouchEvent&>(event);
    if (touch.phase() != platform::display::TouchPhase::Ended || isConstructionMode_ ||
        !prvSelectedBuildObj || event.target() != ground.get())
        return;
    hideSelectionButtons();
    unselect();
}

void CampusView::updateStatus(int64_t timeStampFromServer) {
    // The time is kept even before the load is complete, so the view's clock is already set when
    // the plots appear.
    tempTimeStamp = timeStampFromServer;
    if (!isLoadedData_) return;
    // The loop holds an iterator on the current entry, so countDown must not erase that entry from
    // the map.
    for (auto& [areaId, areaObj] : dictBuildingAreaObj) countDown(*areaObj, timeStampFromServer);
    if (InfoDialog::getInstance().isShown())
        InfoDialog::getInstance().updateProgress(tempTimeStamp);
    roamPeople();
}

void CampusView::tutorialStep(TutorialSite site) {
    if (!LocalSaveData::isCampusTutorialEnd() && _callbackTutorial)
        _callbackTutorial(CAMPUS_TUTORIAL, site);
}

void CampusView::statusUpdate(std::vector<std::string> values) {
    dispatchEventWith(STATUS_UPDATE, false, std::move(values));
}

// Tweens are stopped before their targets go: they were started on raw pointers, and their
// callbacks write into peopleTweens. The selection is released before the plot map is cleared, as
// it holds a reference of its own.
void CampusView::terminate() {
    for (auto& tween : peopleTweens) stopTween(tween);
    peopleTweens.clear();
    for (auto& person : vecPeople) person->removeFromParent(true);
    vecPeople.clear();
    stopTween(vehicleTween);
    if (constructList_) constructList_->removeFromParent(true);
    constructList_ = nullptr;
    unselect();
    if (tfInfo) tfInfo->removeFromParent(true);
    if (mapScrollContainer) mapScrollContainer->removeFromParent(true);
    dictBuildingAreaObj.clear();
    vehicleGroup = nullptr;
    vovorInCar = nullptr;
}

void CampusView::dispose() {
    // The running tweens have to end before the base class disposes of the display objects they
    // move.
    terminate();
    Sprite::dispose();
}

}  // namespace game
