/*
 * Draws the staff grid with its header and filter bar inside one scroll container, and turns taps
 * into calls on the wiring or questions in a dialog. Drawing reads the roster and the stored
 * filter afresh each time, so a change is shown by calling redraw, which drops the container and
 * builds a new one. The same code serves the list and the seat picker, with place_ choosing the
 * header, the offsets and which boxes can be tapped. Pictures lie in one batch, and taps are
 * caught by separate buttons above it.
 */
#include "game/screens/StaffWindow.hpp"

#include <algorithm>
#include <any>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/staff/StaffPictures.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/TextField.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::TextField;

namespace {

constexpr double kPixelScale = 6;
constexpr double kBoxSize = 132;
// The step is the box size plus a gap of 14, so the fourth column starts at 36 + 3 * 146 = 474 and
// ends at 606.
constexpr double kBoxStep = 146;
constexpr double kGridLeft = 36;
constexpr double kGridTopList = 266;
constexpr double kGridTopPicker = 186;
constexpr int32_t kColumns = 4;
constexpr double kBarX = 40;
constexpr double kBarYList = 180;
constexpr double kBarYPicker = 100;
// Room under the last row so that it scrolls clear of the bottom bar.
constexpr double kSpacerBelow = 310;

Ref<Image> still(const std::string& name, double scale, double x, double y) {
    auto image = makeRef<Image>(Root::texture(name));
    image->setName(name);
    image->setScale(scale);
    image->setPosition(x, y);
    return image;
}

Ref<Button> pictureButton(const std::string& name, double x, double y, double scale = 1) {
    auto button = makeRef<Button>(Root::texture(name));
    button->setName(name);
    button->setScale(scale);
    button->setPosition(x, y);
    return button;
}

Dialogs::Question question(int32_t type, int32_t param) {
    Dialogs::Question asked;
    asked.type = type;
    asked.param = param;
    return asked;
}

// The top-left corner of display position k.
platform::display::Point boxAt(int32_t k, double top) {
    // Row and column come from the quotient and remainder by four. Position 5 is column 1 of row
    // 1, which in the list gives x = 36 + 146 = 182 and y = 266 + 146 = 412.
    return {kGridLeft + kBoxStep * (k % kColumns), top + kBoxStep * (k / kColumns)};
}

}  // namespace

// The roster, tower, filter, dialogs and sounds are kept by reference and must outlive the window.
// The first drawing happens here, from the roster as it stands.
StaffWindow::StaffWindow(const StaffRoster& roster, const Tower& tower, StaffFilter& filter,
                         Place place, Layout layout, bool isCubeSale, Dialogs& dialogs,
                         GameSounds& sounds, Wiring wiring)
    : roster_(roster),
      tower_(tower),
      filter_(filter),
      place_(place),
      layout_(layout),
      isCubeSale_(isCubeSale),
      dialogs_(dialogs),
      sounds_(sounds),
      wiring_(std::move(wiring)) {
    setName("staffWindow");
    drawStaffWindow();
}

double StaffWindow::scrollPosition() const {
    return staffListScrollContainer ? staffListScrollContainer->verticalScrollPosition() : 0;
}

void StaffWindow::scrollTo(double y) {
    if (staffListScrollContainer) staffListScrollContainer->setVerticalScrollPosition(y);
}

// The new container is not given the old scroll position. A caller who wants to keep it reads
// scrollPosition before this call and hands it to scrollTo afterwards.
void StaffWindow::redraw() {
    if (staffListScrollContainer) {
        staffListScrollContainer->removeEventListeners(Event::TRIGGERED);
        staffListScrollContainer->removeFromParent(true);
        staffListScrollContainer = nullptr;
    }
    if (staffListQuad) {
        staffListQuad->removeFromParent(true);
        staffListQuad = nullptr;
    }
    drawStaffWindow();
}

void StaffWindow::drawStaffWindow() {
    // A bottom above the top gives a height of zero, not a negative one.
    const double height = std::max(0.0, layout_.bottom - layout_.top);
    staffListQuad = makeRef<Quad>(kStageWidth, height, 0xFFFFFF);
    staffListQuad->setY(layout_.top);
    addChild(staffListQuad);
    staffListScrollContainer = makeRef<platform::ui::ScrollContainer>(kStageWidth, height);
    staffListScrollContainer->setName("staffListScrollContainer");
    staffListScrollContainer->setY(layout_.top);
    addChild(staffListScrollContainer);

    if (!place_.isPicker()) {
        const auto& words = Root::SYS_TXT;
        auto count =
            makeRef<TextField>(320, 30,
                               words["TOTAL_STAFF_EQ"] + std::to_string(roster_.filledCount()) +
                                   "/" + std::to_string(roster_.maxStaffNum),
                               AppSettings::fontName, 20, 0x000000);
        count->setName("totalStaffText");
        count->setHAlign(HAlign::Right);
        count->setPosition(0, 12);
        count->setTouchable(false);
        staffListScrollContainer->addChild(count);
        auto salary = makeRef<TextField>(
            300, 30, words["TOTAL_STAFF_SALARY_EQ"] + NumberFormat::style1(roster_.salaries()),
            AppSettings::fontName, 20, 0x000000);
        salary->setName("totalSalaryText");
        salary->setHAlign(HAlign::Left);
        salary->setPosition(340, 12);
        salary->setTouchable(false);
        staffListScrollContainer->addChild(salary);
        staffListScrollContainer->addChild(
            pictureButton(isCubeSale_ ? "staffRecruitEventBtn" : "staffRecruitBtn", 50, 54));
        staffListScrollContainer->addChild(pictureButton("allVacationBtn", 440, 54));
    } else {
        staffListScrollContainer->addChild(pictureButton("closeBtn", 556, 16));
    }
    // This container gets a second TRIGGERED listener in createBlueBox, and both hear every button
    // in it. They stay apart because a box's name matches no branch of onHeaderTap, and a header
    // button is not among the tap areas.
    staffListScrollContainer->addEventListener(Event::TRIGGERED, [this](Event& e) {
        if (auto* pressed = dynamic_cast<Button*>(e.target())) onHeaderTap(pressed->name());
    });

    createBlueBox();
    // The filter bar is added after the grid so that it lies above the boxes.
    createSelectMenuOnStaff();
}

void StaffWindow::onHeaderTap(const std::string& pressed) {
    if (pressed == "closeBtn") {
        // The floor view comes in place of the window, which goes with this call.
        const auto close = wiring_.closePicker;
        // The local copy keeps the function alive while it runs, even when the call destroys this
        // window and wiring_ with it.
        if (close) close();
    } else if (pressed == "staffRecruitBtn" || pressed == "staffRecruitEventBtn") {
        sounds_.buttonSoundPlay();
        if (wiring_.recruit) wiring_.recruit();
    } else if (pressed == "allVacationBtn") {
        sounds_.buttonSoundPlay();
        // Salaries of 1500 make a cost of 3000. The same number goes into the text and into the
        // question's param, so the price shown is the price carried on.
        const int32_t cost = 2 * roster_.salaries();
        dialogs_.alertQuestion(Root::SYS_TXT["MONEY"] + " " + std::to_string(cost) +
                                   Root::SYS_TXT["ALERT_ALL_VACATION"],
                               question(ALL_VACATION_QUESTION, cost));
    }
}

// Fills the container with a box for each slot that passes the filter, then, with no filter set,
// the empty places and the buy box. It also rebuilds the tap lists that onBoxTap searches, so they
// match what is drawn.
void StaffWindow::createBlueBox() {
    const bool isPicker = place_.isPicker();
    const double top = isPicker ? kGridTopPicker : kGridTopList;
    const auto personalityIndex = [this](const ServerText& word) {
        // Without the callback every member counts as personality 0, both for the filter and for
        // the box's background.
        return wiring_.personalityIndex ? wiring_.personalityIndex(word) : 0;
    };
    const std::vector<int32_t> shown = StaffFilter::shownSlots(
        roster_.slots, roster_.slotLimit, filter_,
        [&](const StaffData& staff) { return personalityIndex(staff.staffPersonal); });

    // Every picture of the grid goes into one batch, shown once it is whole.
    auto boxes = makeRef<platform::display::QuadBatch>();
    boxes->setName("staffBoxes");
    boxes->setTouchable(false);
    boxes->setVisible(false);
    staffBoxTapAreas.clear();
    staffBoxTapSlots.clear();
    staffBoxBuyBtn = nullptr;
    // Indexed by roster slot, not by place in the grid. Slots that are filtered out or carry no
    // mark stay null.
    newImgArray.assign(roster_.slots.size(), nullptr);

    // Position counts the boxes drawn, while slot is the index in the roster. If slot 7 is the
    // first to pass the filter, it is drawn at position 0.
    int32_t position = 0;
    for (const int32_t slot : shown) {
        const StaffData& staff = roster_.slots[static_cast<size_t>(slot)];
        const StaffTableRow row = StaffTableRow::of(staff.staffId);
        const auto at = boxAt(position++, top);
        // Offsets are measured from the box's top-left corner. The image is returned so that the
        // "new" mark can be kept in newImgArray.
        auto add = [&](const std::string& name, double scale, double dx, double dy) {
            auto image = still(name, scale, at.x + dx, at.y + dy);
            boxes->addQuad(*image);
            return image;
        };
        add("placeArea" + std::to_string(personalityIndex(staff.staffPersonal)), kPixelScale, 0, 0);
        add("staff" + staff.staffId.value_or("") + "_01", kPixelScale, 24, 12);
        add("level" + std::to_string(StaffRules::levelOf(textToInt(staff.staffExp))), 1, 8, 9);
        // Rarity 3 draws "charStar3"; a value outside 1 to 5 draws no star.
        if (row.rare >= 1 && row.rare <= 5) add("charStar" + std::to_string(row.rare), 1, 37, 4);
        add(StaffPictures::stressFace(textToInt(staff.staffStress)), 1, 6, 96);
        add(StaffPictures::jobIconMini(row.job.value_or("")), 1, 102, 102);
        const auto index = static_cast<size_t>(slot);
        // The marks have a length of their own, so the index is checked before it is read.
        if (index < roster_.newMarks.size() && roster_.newMarks[index] > 0)
            newImgArray[index] = add("new", 1, 6, 30);

        // A missing floor and a floor of zero both mean that the member sits nowhere.
        const bool isSeated = staff.staffFloor && !equalsZero(staff.staffFloor);
        if (isPicker && isSeated) {
            add("placeAreaBlock", kPixelScale, 0, 0);
            // The blocked box gets no tap area, which is what keeps a seated member from being
            // chosen. Its position is already counted, so the next box does not slide into its
            // place.
            continue;
        }
        auto tapArea = makeRef<Button>(kBoxSize, kBoxSize);
        tapArea->setName("staffBox" + std::to_string(slot));
        // Scale 1 keeps the area at full size while pressed; the pictures lie in the batch and
        // would not shrink with it.
        tapArea->setScaleWhenDown(1);
        tapArea->setPosition(at.x, at.y);
        staffListScrollContainer->addChild(tapArea);
        staffBoxTapAreas.push_back(tapArea);
        // Pushed together with the area above, so one index serves both lists.
        staffBoxTapSlots.push_back(slot);
    }

    int32_t positions = position;
    // Under a filter the grid holds matches only, so empty places and the buy box are left out.
    if (!filter_.isSet()) {
        // With 6 members and a limit of 8, positions 6 and 7 get empty places. In the list the buy
        // box follows at position 8, which makes 9 positions.
        for (int32_t p = roster_.filledCount(); p < roster_.maxStaffNum; ++p) {
            const auto at = boxAt(p, top);
            boxes->addQuad(*still("placeArea", kPixelScale, at.x, at.y));
        }
        positions = std::max(positions, roster_.maxStaffNum);
        if (!isPicker) {
            const auto at = boxAt(roster_.maxStaffNum, top);
            auto buyBox = pictureButton("placeAreaBuyBtn", at.x, at.y, kPixelScale);
            staffBoxBuyBtn = buyBox;
            staffListScrollContainer->addChild(buyBox);
            positions = roster_.maxStaffNum + 1;
        }
    }
    // Index 0 puts the batch beneath the header and the tap areas added before it.
    staffListScrollContainer->addChildAt(boxes, 0);
    boxes->setVisible(true);

    // Rounds up to whole rows: 9 positions give (9 + 3) / 4 = 3 rows. In the list the spacer then
    // lies at 266 + 3 * 146 + 310 = 1014.
    const int32_t rows = (positions + kColumns - 1) / kColumns;
    auto spacer = makeRef<Quad>(1, 1);
    spacer->setAlpha(0);
    spacer->setY(top + kBoxStep * rows + kSpacerBelow);
    staffListScrollContainer->addChild(spacer);

    staffListScrollContainer->addEventListener(Event::TRIGGERED,
                                               [this](Event& e) { onBoxTap(e.target()); });
}

void StaffWindow::onBoxTap(const platform::display::EventDispatcher* pressed) {
    // A touch that is moving the grid must not choose the box under it.
    if (!staffListScrollContainer || staffListScrollContainer->isScrolling()) return;
    // The buy box is held weakly and is null in the picker and under a filter. Testing it first
    // keeps a null target from matching it.
    if (staffBoxBuyBtn.get() && pressed == staffBoxBuyBtn.get()) {
        dialogs_.alertQuestion(Root::SYS_TXT["ALERT_Q_CUBE_EXT_TOTAL_STAFF"],
                               question(STAFF_BOX_QUESTION, STAFF_BOX_CUBES));
        return;
    }
    const auto hit = std::find_if(staffBoxTapAreas.begin(), staffBoxTapAreas.end(),
                                  [pressed](const auto& area) { return area.get() == pressed; });
    if (hit == staffBoxTapAreas.end()) return;
    // The place of the hit in the area list gives the slot at the same place in the slot list.
    const int32_t slot = staffBoxTapSlots[static_cast<size_t>(hit - staffBoxTapAreas.begin())];
    sounds_.buttonSoundPlay();
    // The card comes in place of the window, which goes with this call.
    const auto open = wiring_.openCard;
    // The scroll position is read before the function is entered, while the container still
    // exists.
    if (open) open(slot, scrollPosition());
}

void StaffWindow::createSelectMenuOnStaff() {
    auto bar = makeRef<StaffSpinnerBar>(tower_.currentMaxFloorNum);
    staffSpinnerBar = bar;
    bar->setPosition(kBarX, place_.isPicker() ? kBarYPicker : kBarYList);
    staffListScrollContainer->addChild(bar);
    // Restoring the choice is no choice: the bar is heard only from here on.
    bar->setSelectedIndexes(filter_.floor, filter_.personality, filter_.job, filter_.rank);
    bar->addEventListener(Event::CHANGE, [this](Event& e) {
        // The cast gives null when the event carries something else. The size is checked here
        // because onFilterChosen reads indexes 0 to 3 without looking.
        const auto* chosen = std::any_cast<std::vector<int32_t>>(&e.data());
        if (chosen && chosen->size() == 4) onFilterChosen(*chosen);
    });
}

// The indexes are taken by value, so they do not depend on the event or on the bar that sent it,
// which is removed first.
void StaffWindow::onFilterChosen(std::vector<int32_t> indexes) {
    if (StaffSpinnerBar* bar = staffSpinnerBar.get()) {
        bar->removeEventListeners(Event::CHANGE);
        bar->removeFromParent(true);
    }
    // A negative index is stored as 0, here and for the other three filters.
    filter_.floor = std::max(indexes[0], 0);
    filter_.personality = std::max(indexes[1], 0);
    filter_.job = std::max(indexes[2], 0);
    filter_.rank = std::max(indexes[3], 0);
    // Must follow the four assignments: the new grid and the new bar are both built from filter_.
    redraw();
}

}  // namespace game::screens
