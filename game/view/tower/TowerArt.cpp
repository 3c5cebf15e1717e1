/*
 * Draws the tower's floors, lobby, building site and gauges into a given sprite once, and keeps
 * references to the parts that change afterwards. Floor pictures and signs go into one quad batch
 * at the very back, while buttons and texts are separate children over it. refreshConstruction()
 * and showGauge() then only alter visibility, texts and widths. Floor buttons are indexed by floor
 * with the lobby at 0, but the gauge arrays start at floor 1, so their index is the floor less
 * one.
 */
#include "game/view/tower/TowerArt.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/utils/Ink.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/component/Still.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::Sprite;
using platform::display::TextField;
using platform::display::Texture;

namespace {

// Full-width floors are 106 pixels wide, shown 640 units wide.
constexpr double kFloorScale = 6.0378;
constexpr double kFloorButtonScale = 6.1;
constexpr double kPixelScale = 6;
// Right of where the waiting applicant and its "?" walk, so neither lies over the sign.
constexpr double kLobbySignX = 196;
constexpr double kLobbySignY = 14;
constexpr double kGaugeX = 544;
constexpr double kGaugeInset = 6;
constexpr double kGaugeY = 12;
constexpr double kRewardButtonY = 60;
// The ground the lobby stands on while the tower has no parking floor: a kerb over the soil.
constexpr uint32_t kSoilColor = 0x6E5038;
constexpr uint32_t kPavementColor = 0x8E8A84;
constexpr double kPavementHeight = 24;

Ref<Button> button(const std::string& name, double x, double y) {
    auto b = makeRef<Button>(Root::texture(name));
    b->setName(name);
    b->setPosition(x, y);
    return b;
}

Ref<TextField> label(double width, double height, double size, uint32_t color, HAlign align) {
    auto field = makeRef<TextField>(width, height, "", AppSettings::fontName, size, color);
    field->setHAlign(align);
    field->setAutoScale(true);
    field->setTouchable(false);
    return field;
}

void add(Sprite& tower, const Ref<platform::display::DisplayObject>& item) {
    // A picture that is not loaded arrives as null and is left out; setShown() below accepts null
    // for the same reason.
    if (item) tower.addChild(item);
}

void setShown(platform::display::DisplayObject* item, bool shown) {
    if (item) item->setVisible(shown);
}

}  // namespace

TowerArt::TowerArt(Sprite& tower, const Plan& plan) : plan_(plan) {
    mainQuadBatch = makeRef<platform::display::QuadBatch>();
    mainQuadBatch->setName("mainQuadBatch");
    mainQuadBatch->setTouchable(false);
    // At index 0 the batch lies behind every other child, and drawFloors() counts on that when it
    // inserts its buttons from index 1.
    tower.addChildAt(mainQuadBatch, 0);
    drawFloors(tower);
    drawNextFloor(tower);
    drawGauges(tower);
}

int32_t TowerArt::upgradeLevel(int32_t floor) const {
    // A floor outside the list counts as level 0, and others are held to 0 to 2. drawFloors() adds
    // 1 for the picture's name, so a stored 5 becomes 2 and selects the picture ending in "_3".
    if (floor < 0 || floor >= static_cast<int32_t>(plan_.upgradeLevels.size())) return 0;
    return std::clamp(plan_.upgradeLevels[floor], 0, 2);
}

void TowerArt::drawFloors(Sprite& tower) {
    const int32_t n = plan_.openFloors;
    // Starts at the lobby, floor 0, and includes the top open floor: with 4 open floors it draws 5
    // pictures.
    for (int32_t i = 0; i <= n; ++i) {
        const std::string name =
            "floorBackImg" + std::to_string(i) + "_" + std::to_string(upgradeLevel(i) + 1);
        if (auto floor = stillIfLoaded(name, kFloorScale, 0, TowerGeometry::floorTop(i, n)))
            mainQuadBatch->addQuad(*floor);
    }
    // One slot more than there are open floors. Slot 0 waits for the lobby's sign button, which is
    // made after the loop.
    floorYelloBtnArray.resize(n + 1);
    // Floor buttons lie directly over the batch, under everything else on their floor.
    int buttonIndex = 1;
    for (int32_t i = 1; i <= n; ++i) {
        const double top = TowerGeometry::floorTop(i, n);
        // The table may be shorter than the tower; floors past its end use "floorBtn0". The number
        // chooses the picture only, while the button's name carries the floor.
        const int32_t personality =
            i < static_cast<int32_t>(GameSetting::REQ_FLOOR_PERSONALITY.size())
                ? GameSetting::REQ_FLOOR_PERSONALITY[i]
                : 0;
        auto floorButton = makeRef<Button>(Root::texture("floorBtn" + std::to_string(personality)));
        floorButton->setName("floorBtn" + std::to_string(i));
        floorButton->setScale(kFloorButtonScale);
        floorButton->setScaleWhenDown(1);
        floorButton->setPosition((kStageWidth - floorButton->width()) / 2, top);
        // With 3 open floors the buttons take indexes 1 to 3 and push the tower's other children
        // up, so the number signs added in the same loop stay over them.
        tower.addChildAt(floorButton, buttonIndex++);
        floorYelloBtnArray[i] = floorButton;
        if (auto number = stillIfLoaded("level" + std::to_string(i), 1, 0, top + 6)) {
            // Made at x = 0 and centred now, as its width is known only once the picture exists.
            number->setX((kStageWidth - number->width()) / 2);
            tower.addChild(number);
        }
    }
    const double lobbyTop = TowerGeometry::lobbyTop(n);
    if (auto sign = stillIfLoaded("lobby", kPixelScale, kLobbySignX, lobbyTop + kLobbySignY))
        mainQuadBatch->addQuad(*sign);
    // The sign itself is part of the batch, which is untouchable, so an invisible button with the
    // same corner takes its taps.
    auto signButton = makeRef<Button>(140, 70);
    signButton->setName("lobbySignBtn");
    signButton->setPosition(kLobbySignX, lobbyTop + kLobbySignY);
    tower.addChild(signButton);
    floorYelloBtnArray[0] = signButton;

    if (!TowerGeometry::hasParking(n)) drawGround(tower);
}

void TowerArt::drawGround(Sprite& tower) {
    const double top = TowerGeometry::parkingTop(plan_.openFloors);
    // A tower lower than the view onto it stands on ground that reaches the view's foot.
    const auto* view = dynamic_cast<const platform::ui::ScrollContainer*>(tower.parent());
    // The larger of one floor's height and the distance from the lobby's foot to the view's foot:
    // with a view 900 high and a top at 500, that distance is 400. If the tower's parent is not a
    // ScrollContainer, the ground is one floor high. The tower must therefore be in its container
    // before this runs for the ground to reach down.
    const double height =
        std::max(TowerGeometry::FLOOR_HEIGHT, view ? view->viewHeight() - top : 0.0);
    auto soil = makeRef<Quad>(kStageWidth, height, kSoilColor);
    soil->setName("towerGround");
    soil->setY(top);
    soil->setTouchable(false);
    tower.addChild(soil);
    // Added after the soil and from the same top, so it covers the soil's first 24 units.
    auto pavement = makeRef<Quad>(kStageWidth, kPavementHeight, kPavementColor);
    pavement->setY(top);
    pavement->setTouchable(false);
    tower.addChild(pavement);
}

void TowerArt::drawNextFloor(Sprite& tower) {
    const double top = TowerGeometry::NEXT_FLOOR_TOP;
    if (auto site = stillIfLoaded("emptyFloorBackImg", kFloorScale, 0, top))
        mainQuadBatch->addQuad(*site);
    lockBtn = button("lockBtn", 0, 0);
    lockBtn->setPosition((kStageWidth - lockBtn->width()) / 2,
                         top + (TowerGeometry::FLOOR_HEIGHT - lockBtn->height()) / 2);
    tower.addChild(lockBtn);
    // A tower at its full height keeps only the site and the lock. The price, gauge and time
    // fields then stay null, which is why refreshConstruction() tests for them.
    if (plan_.openFloors >= plan_.topFloor) return;

    const double middle = top + TowerGeometry::FLOOR_HEIGHT / 2;
    moneyIconOnEmptyFloor = stillIfLoaded("moneyIcon", 1, 250, middle + 44);
    add(tower, moneyIconOnEmptyFloor);
    moneyNumTextOnEmptyFloor = label(200, 30, 24, 0xFFFFFF, HAlign::Left);
    moneyNumTextOnEmptyFloor->setName("moneyNumTextOnEmptyFloor");
    moneyNumTextOnEmptyFloor->setText(NumberFormat::style1(plan_.nextFloor.requireMoney));
    moneyNumTextOnEmptyFloor->setPosition(284, middle + 42);
    tower.addChild(moneyNumTextOnEmptyFloor);

    buildOfficeGageBackImg = stillIfLoaded("projectGageBackImg", 1, 275, middle - 10);
    add(tower, buildOfficeGageBackImg);
    buildOfficeBlueGage = stillIfLoaded("buildOfficeBlueGage", 1, 275 + kGaugeInset, middle - 4);
    add(tower, buildOfficeBlueGage);
    remainOfficeBuildTimeText = label(200, 26, 20, 0xFFFFFF, HAlign::Center);
    remainOfficeBuildTimeText->setName("remainOfficeBuildTimeText");
    remainOfficeBuildTimeText->setPosition(220, middle + 16);
    tower.addChild(remainOfficeBuildTimeText);
    buildCompleteBtn = button("buildCompleteBtn", 380, middle - 22);
    tower.addChild(buildCompleteBtn);

    // The start time alone decides between two groups: without it the lock and the price show,
    // with it the gauge, the time left and the complete button. The two groups never show
    // together.
    const bool building = plan_.nextFloor.buildStartTime.has_value();
    // The casts give references of different types one common base, which the list needs. Entries
    // may be null if their picture is not loaded.
    for (auto* item :
         {static_cast<platform::display::DisplayObject*>(lockBtn.get()),
          static_cast<platform::display::DisplayObject*>(moneyIconOnEmptyFloor.get()),
          static_cast<platform::display::DisplayObject*>(moneyNumTextOnEmptyFloor.get())})
        setShown(item, !building);
    for (auto* item :
         {static_cast<platform::display::DisplayObject*>(buildOfficeGageBackImg.get()),
          static_cast<platform::display::DisplayObject*>(buildOfficeBlueGage.get()),
          static_cast<platform::display::DisplayObject*>(remainOfficeBuildTimeText.get()),
          static_cast<platform::display::DisplayObject*>(buildCompleteBtn.get())})
        setShown(item, building);
}

bool TowerArt::refreshConstruction(int64_t now) {
    const NextFloor& next = plan_.nextFloor;
    if (!next.buildStartTime || !remainOfficeBuildTimeText) return false;
    // Counted from the start time on every call, so missed ticks do no harm. With 600 required, a
    // start at 1000 and now at 1450, 150 are left and the bar is 150 / 600 * 78 = 19.5 wide.
    const int64_t remaining = next.requireTime - (now - *next.buildStartTime);
    remainOfficeBuildTimeText->setText(NumberFormat::secondToHour(std::max<int64_t>(0, remaining)));
    if (buildOfficeBlueGage) {
        const double width = next.requireTime > 0 ? static_cast<double>(remaining) /
                                                        next.requireTime * ProjectGauge::FULL_WIDTH
                                                  : 0;
        // The time left goes below zero once the building is due, so the width is held at 0, as
        // the text is above.
        buildOfficeBlueGage->setWidth(std::max(0.0, width));
    }
    // Stays true on every later call while the start time is set, so the caller has to cope with
    // more than one true.
    return remaining < 1;
}

void TowerArt::drawGauges(Sprite& tower) {
    const int32_t n = plan_.openFloors;
    for (int32_t f = 1; f <= n; ++f) {
        const double top = TowerGeometry::floorTop(f, n);
        auto frame = stillIfLoaded("projectGageBackImg", 1, kGaugeX, top + kGaugeY);
        auto bar =
            stillIfLoaded("projectRedGage", 1, kGaugeX + kGaugeInset, top + kGaugeY + kGaugeInset);
        // Right-aligned and ending at 538, 6 units left of the gauge, so the digits keep their
        // distance however long the time is.
        auto text = label(140, 26, 20, Ink::RED, HAlign::Right);
        text->setName("projectRemainTime" + std::to_string(f));
        text->setPosition(kGaugeX - kGaugeInset - 140, top + kGaugeY);
        auto reward = button("projectGetMoneyIconBtn", kGaugeX, top + kRewardButtonY);
        // button() named it after its picture, which all floors share; this name tells the floors
        // apart.
        reward->setName("getRewardBtn" + std::to_string(f));
        add(tower, frame);
        add(tower, bar);
        tower.addChild(text);
        tower.addChild(reward);
        // The four arrays grow together, with null for a picture that is not loaded, so that one
        // index means the same floor in each of them.
        projectGageBackImgArray.push_back(frame);
        projectRedGageArray.push_back(bar);
        projectRemainTimeArray.push_back(text);
        getRewardBtnArray.push_back(reward);
        // Has to follow the push_back calls, since showGauge() ignores a floor beyond the arrays.
        // The default gauge shows Nothing, so each floor starts with all four parts hidden.
        showGauge(f, ProjectGauge{});
    }
}

void TowerArt::showGauge(int32_t floor, const ProjectGauge& gauge) {
    // The lobby, floor 0, has no gauge, so it is ignored along with floors that are not open.
    if (floor < 1 || floor > static_cast<int32_t>(getRewardBtnArray.size())) return;
    const size_t i = floor - 1;
    const bool counting = gauge.shows == ProjectGauge::Shows::Countdown;
    setShown(projectGageBackImgArray[i].get(), counting);
    setShown(projectRedGageArray[i].get(), counting);
    setShown(projectRemainTimeArray[i].get(), counting);
    setShown(getRewardBtnArray[i].get(), gauge.shows == ProjectGauge::Shows::RewardButton);
    projectRemainTimeArray[i]->setText(gauge.remainingText);
    // Only the pictures can be null here; the text and the reward button are created for every
    // floor.
    if (projectRedGageArray[i]) projectRedGageArray[i]->setWidth(gauge.barWidth);
}

}  // namespace game
