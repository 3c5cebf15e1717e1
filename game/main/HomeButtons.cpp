// The buttons that float over the bottom bar of home (campus, work-all, collect-all, trading
// event, cafe).
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "platform/display/Image.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Button;
using platform::display::Event;

namespace {

// The campus and money pictures are enlarged six times; the cafe and event pictures are used at
// scale 1.
constexpr double kPixelScale = 6;
// Home buttons stand this far above the bottom bar's top; the trading event's a little higher.
constexpr double kAboveBar = -98;
constexpr double kEventAboveBar = -118;
constexpr double kLeftX = 12;
constexpr double kNextToCampus = 90;
constexpr double kEventX = 448;
constexpr double kCafeX = 550;
constexpr double kCafeNoticeAbove = 24;

// One name serves twice, as the texture to load and as the button's own name, so a handler can
// tell the buttons apart by it. The caller still has to place the button and add it to the
// display.
Main::ButtonRef pictureButton(const char* name, double scale) {
    auto button = makeRef<Button>(Root::texture(name));
    button->setName(name);
    button->setScale(scale);
    return button;
}

}  // namespace

// With no bottom bar the bar's top counts as 0. With the bar at 700, the button stands at 602 and
// its notice at 578.
void Main::createCafeBtn() {
    const double barTop = bottomBar ? bottomBar->y() : 0;
    // Its picture is drawn at its full size already.
    cafeBtn = pictureButton("cafeBtn", 1);
    cafeBtn->setPosition(kCafeX, barTop + kAboveBar);
    if (Root::assets)
        if (auto notice = Root::assets->getTexture("cafeNotice")) {
            // The notice is added before the button, so the button is drawn over it where they
            // overlap. It takes no touches, so it can't catch a tap meant for what lies beneath.
            cafeNotice = makeRef<platform::display::Image>(notice);
            cafeNotice->setName("cafeNotice");
            cafeNotice->setTouchable(false);
            cafeNotice->setPosition(kCafeX, barTop + kAboveBar - kCafeNoticeAbove);
            addChild(cafeNotice);
        }
    addChild(cafeBtn);
}

// The button is left out while the stock tutorial is still to be done, when no event is set
// (closing time 0), and from one day after closing. An event closing at 1000000 keeps its button
// until server time 1086399.
void Main::createEventBtn() {
    const bool stockTutorialPending = Session::isTutorialOn == 2 && !isStockTutorialEnd;
    if (stockTutorialPending || simulationEventClosingTime3 == 0 ||
        simulationEventClosingTime3 + 86400 <= Session::timeStampFromServer)
        return;
    eventBtn = pictureButton("simulationBtn", 1);
    eventBtn->setPosition(kEventX, (bottomBar ? bottomBar->y() : 0) + kEventAboveBar);
    addChild(eventBtn);
}

void Main::createDriveToCampusBtn() {
    driveToCampusBtn = pictureButton("btn_campus", kPixelScale);
    driveToCampusBtn->setPosition(kLeftX, (bottomBar ? bottomBar->y() : 0) + kAboveBar);
    // The button is made even when it can't be used, and merely hidden. createAllWorkMoneyBtn
    // reads this visibility to choose its place.
    driveToCampusBtn->setVisible(isParkingFloorShown() && isVehicleOnParkingLot());
    driveToCampusBtn->addEventListener(Event::TRIGGERED, [this](Event& e) {
        // Keeps the tap from travelling on to Main's own TRIGGERED listener, which would handle it
        // a second time.
        e.stopPropagation();
        showCampusScreen();
    });
    addChild(driveToCampusBtn);
}

void Main::createAllWorkMoneyBtn() {
    const double y = (bottomBar ? bottomBar->y() : 0) + kAboveBar;
    // Call this after createDriveToCampusBtn: x is 102 beside a visible campus button and 12
    // without one. It is worked out once, so a later change of that button's visibility moves
    // nothing.
    const double x =
        driveToCampusBtn && driveToCampusBtn->visible() ? kLeftX + kNextToCampus : kLeftX;
    allWorkBtn = makeRef<AllworkButton>();
    allWorkBtn->setPosition(x, y);
    allWorkBtn->setVisible(false);
    allWorkBtn->addEventListener(Event::CHANGE, [this](Event& e) {
        // An event whose data is not an int32_t is ignored, because the pointer form of any_cast
        // gives null instead of throwing.
        if (const auto* type = std::any_cast<int32_t>(&e.data())) onTriggeredAllWork(*type);
    });
    addChild(allWorkBtn);
    allMoneyGetBtn = pictureButton("bigMoneyBtn", kPixelScale);
    // Both buttons share one spot and start hidden, so whoever shows one should hide the other.
    allMoneyGetBtn->setPosition(x, y);
    allMoneyGetBtn->setVisible(false);
    addChild(allMoneyGetBtn);
}

void Main::onTriggeredAllWork(int32_t type) {
    if (allWorkBtn) allWorkBtn->setAlpha(0.5);
    // The first argument names no floor: every idle floor starts.
    projectStartAll(10000, type);
}

void Main::removeHomeButtons() {
    // Buttons that were not made, such as the event's, are skipped, and the cleared references
    // make a second call harmless. The lambda is generic because the fields differ in type.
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

}  // namespace game
