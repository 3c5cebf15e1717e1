// The staff window: every staff member as a box in slot order under the filter bar. As the
// staff list (window 20) it heads the grid with the head count and the salaries, and a box
// opens the member's card; as the seat picker (window 12) over a hidden floor view only the
// members who sit nowhere can be chosen for the empty desk.
#include <algorithm>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/view/staff/StaffFilter.hpp"
#include "game/view/staff/StaffPictures.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"

namespace game {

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
constexpr int32_t kBuyBoxCubes = 4;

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

// The top-left corner of display position k.
platform::display::Point boxAt(int32_t k, double top) {
    return {kGridLeft + kBoxStep * (k % kColumns), top + kBoxStep * (k / kColumns)};
}

}  // namespace

void Main::drawStaffWindow() {
    const int32_t floorNum = floorNumForPlacement;
    const int32_t roomNum = roomNumForPlacement;
    const bool isPicker = floorNum != -1;
    const double bottom = gamerScreenHeight.value_or(AppSettings::height);
    const double height = std::max(0.0, bottom - topbarHeight);

    staffListQuad = makeRef<Quad>(kStageWidth, height, 0xFFFFFF);
    staffListQuad->setY(topbarHeight);
    addChild(staffListQuad);
    staffListScrollContainer = makeRef<platform::ui::ScrollContainer>(kStageWidth, height);
    staffListScrollContainer->setName("staffListScrollContainer");
    staffListScrollContainer->setY(topbarHeight);
    addChild(staffListScrollContainer);

    if (!isPicker) {
        const auto& words = Root::SYS_TXT;
        auto count =
            makeRef<TextField>(320, 30,
                               words["TOTAL_STAFF_EQ"] + std::to_string(currentNumOfStaff()) + "/" +
                                   std::to_string(roster.maxStaffNum),
                               AppSettings::fontName, 20, 0x000000);
        count->setName("totalStaffText");
        count->setHAlign(HAlign::Right);
        count->setPosition(0, 12);
        count->setTouchable(false);
        staffListScrollContainer->addChild(count);
        auto salary = makeRef<TextField>(
            300, 30, words["TOTAL_STAFF_SALARY_EQ"] + numberFormat(sumStaffSalary()),
            AppSettings::fontName, 20, 0x000000);
        salary->setName("totalSalaryText");
        salary->setHAlign(HAlign::Left);
        salary->setPosition(340, 12);
        salary->setTouchable(false);
        staffListScrollContainer->addChild(salary);
        staffListScrollContainer->addChild(
            pictureButton(cubeSaleEvent == 1 ? "staffRecruitEventBtn" : "staffRecruitBtn", 50, 54));
        staffListScrollContainer->addChild(pictureButton("allVacationBtn", 440, 54));
    } else {
        staffListScrollContainer->addChild(pictureButton("closeBtn", 556, 16));
    }

    platform::core::Weak<Main> self(this);
    staffListScrollContainer->addEventListener(
        Event::TRIGGERED, [self, floorNum, roomNum](Event& e) {
            Main* main = self.get();
            auto* pressed = dynamic_cast<Button*>(e.target());
            if (!main || !pressed) return;
            const std::string& name = pressed->name();
            if (name == "closeBtn") {
                main->removeSelectStaffWindow();
                if (main->floorView) {
                    main->floorView->officeControlQuad->setVisible(true);
                    main->floorView->officeControlScrollContainer->setVisible(true);
                }
                main->windowRouter.setCurrent(OFFICE_CONTROL_WINDOW);
            } else if (name == "staffRecruitBtn" || name == "staffRecruitEventBtn") {
                main->buttonSoundPlay();
                main->showRecruitWindow();
            } else if (name == "allVacationBtn") {
                main->buttonSoundPlay();
                const int32_t cost = 2 * main->sumStaffSalary();
                main->alertQuestion(Root::SYS_TXT["MONEY"] + " " + std::to_string(cost) +
                                        Root::SYS_TXT["ALERT_ALL_VACATION"],
                                    130, cost);
            }
        });

    createBlueBox(floorNum, roomNum);
    createSelectMenuOnStaff(floorNum);
}

void Main::createBlueBox(int32_t floorNum, int32_t roomNum) {
    const bool isPicker = floorNum != -1;
    const double top = isPicker ? kGridTopPicker : kGridTopList;
    const StaffFilter filter{currentSelectFloor, currentSelectPersonality, currentSelectClass,
                             currentSelectRank};
    const std::vector<int32_t> shown = StaffFilter::shownSlots(
        roster.slots, roster.slotLimit, filter,
        [this](const StaffData& staff) { return getPersonalityIdx(staff.staffPersonal); });

    // Every picture of the grid goes into one batch, shown once it is whole.
    auto boxes = makeRef<platform::display::QuadBatch>();
    boxes->setName("staffBoxes");
    boxes->setTouchable(false);
    boxes->setVisible(false);
    staffBoxTapAreas.clear();
    staffBoxTapSlots.clear();
    staffBoxBuyBtn = nullptr;
    std::fill(newImgArray.begin(), newImgArray.end(), nullptr);

    int32_t position = 0;
    for (const int32_t slot : shown) {
        const StaffData& staff = roster.slots[static_cast<size_t>(slot)];
        const StaffTableRow row = StaffTableRow::of(staff.staffId);
        const auto at = boxAt(position++, top);
        auto add = [&](const std::string& name, double scale, double dx, double dy) {
            auto image = still(name, scale, at.x + dx, at.y + dy);
            boxes->addQuad(*image);
            return image;
        };
        add("placeArea" + std::to_string(getPersonalityIdx(staff.staffPersonal)), kPixelScale, 0,
            0);
        add("staff" + staff.staffId.value_or("") + "_01", kPixelScale, 24, 12);
        add("level" + std::to_string(StaffRules::levelOf(textToInt(staff.staffExp))), 1, 8, 9);
        if (row.rare >= 1 && row.rare <= 5) add("charStar" + std::to_string(row.rare), 1, 37, 4);
        add(StaffPictures::stressFace(textToInt(staff.staffStress)), 1, 6, 96);
        add(StaffPictures::jobIconMini(row.job.value_or("")), 1, 102, 102);
        const auto index = static_cast<size_t>(slot);
        if (index < roster.newMarks.size() && roster.newMarks[index] > 0 &&
            index < newImgArray.size())
            newImgArray[index] = add("new", 1, 6, 30);

        const bool isSeated = staff.staffFloor && !equalsZero(staff.staffFloor);
        if (isPicker && isSeated) {
            add("placeAreaBlock", kPixelScale, 0, 0);
            continue;
        }
        auto tapArea = makeRef<Button>(kBoxSize, kBoxSize);
        tapArea->setName("staffBox" + std::to_string(slot));
        tapArea->setScaleWhenDown(1);
        tapArea->setPosition(at.x, at.y);
        staffListScrollContainer->addChild(tapArea);
        staffBoxTapAreas.push_back(tapArea);
        staffBoxTapSlots.push_back(slot);
    }

    int32_t positions = position;
    if (!filter.isSet()) {
        for (int32_t p = currentNumOfStaff(); p < roster.maxStaffNum; ++p) {
            const auto at = boxAt(p, top);
            boxes->addQuad(*still("placeArea", kPixelScale, at.x, at.y));
        }
        positions = std::max(positions, roster.maxStaffNum);
        if (!isPicker) {
            const auto at = boxAt(roster.maxStaffNum, top);
            auto buyBox = pictureButton("placeAreaBuyBtn", at.x, at.y, kPixelScale);
            staffBoxBuyBtn = buyBox;
            staffListScrollContainer->addChild(buyBox);
            positions = roster.maxStaffNum + 1;
        }
    }
    staffListScrollContainer->addChildAt(boxes, 0);
    boxes->setVisible(true);

    const int32_t rows = (positions + kColumns - 1) / kColumns;
    auto spacer = makeRef<Quad>(1, 1);
    spacer->setAlpha(0);
    spacer->setY(top + kBoxStep * rows + kSpacerBelow);
    staffListScrollContainer->addChild(spacer);

    platform::core::Weak<Main> self(this);
    staffListScrollContainer->addEventListener(Event::TRIGGERED, [self, floorNum,
                                                                  roomNum](Event& e) {
        Main* main = self.get();
        if (!main || !main->staffListScrollContainer) return;
        if (main->staffListScrollContainer->isScrolling()) return;
        auto* pressed = e.target();
        if (main->staffBoxBuyBtn.get() && pressed == main->staffBoxBuyBtn.get()) {
            main->alertQuestion(Root::SYS_TXT["ALERT_Q_CUBE_EXT_TOTAL_STAFF"], 140, kBuyBoxCubes);
            return;
        }
        const auto& areas = main->staffBoxTapAreas;
        const auto hit = std::find_if(areas.begin(), areas.end(), [pressed](const auto& area) {
            return area.get() == pressed;
        });
        if (hit == areas.end()) return;
        const int32_t slot = main->staffBoxTapSlots[static_cast<size_t>(hit - areas.begin())];
        main->buttonSoundPlay();
        main->selectStaffPositionY = main->staffListScrollContainer->verticalScrollPosition();
        if (floorNum != -1) {
            main->removeSelectStaffWindow();
            main->showStaffPopup(slot, floorNum, roomNum, "placement");
            main->tutorialStep(TutorialSite::SEAT_PICK_BOX);
        } else {
            main->removeStaffWindow();
            main->showStaffPopup(slot);
        }
    });
}

void Main::createSelectMenuOnStaff(int32_t floorNum) {
    auto bar = makeRef<StaffSpinnerBar>(tower.currentMaxFloorNum);
    staffSpinnerBar = bar;
    bar->setPosition(kBarX, floorNum == -1 ? kBarYList : kBarYPicker);
    staffListScrollContainer->addChild(bar);
    // Restoring the choice is no choice: the bar is heard only from here on.
    bar->setSelectedIndexes(currentSelectFloor, currentSelectPersonality, currentSelectClass,
                            currentSelectRank);
    platform::core::Weak<Main> self(this);
    bar->addEventListener(Event::CHANGE, [self, floorNum](Event& e) {
        Main* main = self.get();
        const auto* chosen = std::any_cast<std::vector<int32_t>>(&e.data());
        if (!main || !chosen || chosen->size() != 4) return;
        const std::vector<int32_t> indexes = *chosen;
        if (StaffSpinnerBar* bar = main->staffSpinnerBar.get()) {
            bar->removeEventListeners(Event::CHANGE);
            bar->removeFromParent(true);
        }
        main->currentSelectFloor = std::max(indexes[0], 0);
        main->currentSelectPersonality = std::max(indexes[1], 0);
        main->currentSelectClass = std::max(indexes[2], 0);
        main->currentSelectRank = std::max(indexes[3], 0);
        main->refreshStaffListOnSort(floorNum);
    });
}

void Main::refreshStaffListOnSort(int32_t floorNum) {
    if (staffListScrollContainer) {
        staffListScrollContainer->removeEventListeners(Event::TRIGGERED);
        staffListScrollContainer->removeFromParent(true);
        staffListScrollContainer = nullptr;
    }
    if (staffListQuad) {
        staffListQuad->removeFromParent(true);
        staffListQuad = nullptr;
    }
    floorNumForPlacement = floorNum;
    if (floorNum == -1) roomNumForPlacement = -1;
    drawStaffWindow();
}

}  // namespace game
