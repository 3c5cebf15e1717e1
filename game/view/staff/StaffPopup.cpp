/*
 * Draws the card once from a staff record and its table row, then renews only the parts that
 * change while it is open. drawUI builds the children in drawing order and ends by filling in
 * stress and level through showStressAndLevel, which refresh calls again together with
 * checkForButtonsStatus. Ability numbers take a path of their own: abilitiesOf computes them from
 * base values and level, and showAbilities writes them. The record is held by pointer, so each
 * renewal reads its current values. Button presses are caught on the card and passed on as CHANGE
 * events.
 */
#include "game/view/staff/StaffPopup.hpp"

#include <algorithm>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/StaffRules.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/utils/EditionFonts.hpp"
#include "game/view/component/Still.hpp"
#include "game/view/staff/StaffPictures.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::TextField;
using platform::display::VAlign;

namespace {

constexpr uint32_t kBorderColor = 0xCCC6B3;
constexpr uint32_t kStoryBandColor = 0xE9E6DC;
constexpr double kBorder = 6;
constexpr double kPixelScale = 6;
// The rank at which checkForButtonsStatus offers neither promotion nor firing; also the highest
// rank for which drawUI looks up a name.
constexpr int32_t kVovorRank = 6;
// The level is written in the number face.
constexpr const char* kNumberFont = EditionFonts::NUMBER_FAMILY;

// The portrait's backdrop and the three rows of two beside it.
constexpr double kArtX = 30, kArtY = 70;
constexpr double kColumn1 = 184, kColumn2 = 370, kRowY = 76, kRowStep = 46;
constexpr double kAbilityY = 226;
constexpr double kStoryX = 14, kStoryY = 280, kStoryWidth = 512, kStoryHeight = 186;
constexpr double kActionY = 478, kClearY = 540;

// Makes an empty black label in the app font that takes no touches; the caller still has to place,
// fill and add it.
Ref<TextField> text(double width, double height, double size, HAlign align = HAlign::Left) {
    auto field = makeRef<TextField>(width, height, "", AppSettings::fontName, size, 0x000000);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

}  // namespace

StaffPopup::StaffPopup(int32_t mode_, StaffData& record, int32_t availableRank_,
                       bool isStaffWorking_)
    : mode(mode_),
      staffDataByStaffOrder(&record),
      availableRank(availableRank_),
      isStaffWorking(isStaffWorking_) {
    setName("staffPopup");
    drawUI();
}

double StaffPopup::panelHeight() const {
    // 600, or 660 in floor mode, where clearBtn sits at 540 under the action row.
    return PANEL_HEIGHT + (mode == MODE_FLOOR ? FLOOR_MODE_EXTRA : 0);
}

// Raises the table row's base values by level. The ability that matches the job gains level - 1;
// the others gain level / 2 - 1 in whole numbers, or nothing while that is zero or less. With a
// base of 5, level 10 gives 14 for the job ability and 9 for the others, and level 3 gives 7 and
// 5. Without a job no ability matches, so all four take the smaller gain.
StaffPopup::Abilities StaffPopup::abilitiesOf(const StaffData& staff, bool isVovor) {
    const StaffTableRow row = StaffTableRow::of(staff.staffId);
    const int32_t level = StaffRules::levelOf(textToInt(staff.staffExp));
    const int32_t others = level / 2 - 1;
    const std::string job = row.job.value_or("");
    auto value = [&](const char* ability, int32_t base) {
        if (job == ability) return base + (level - 1);
        return others > 0 ? base + others : base;
    };
    Abilities a;
    a.coding = value("coding", row.coding);
    // The bonus comes on top of the level gain, and only when the caller passes isVovor and the
    // row's own job is coding.
    if (isVovor && job == "coding") a.coding += CacheSaveData::vehicle_bonus_coding;
    a.creative = value("creative", row.creative);
    a.media = value("media", row.media);
    a.design = value("design", row.design);
    return a;
}

void StaffPopup::drawUI() {
    const StaffData& staff = *staffDataByStaffOrder;
    const StaffTableRow row = StaffTableRow::of(staff.staffId);
    const auto& words = Root::SYS_TXT;
    // Decided by name and kept for the title and the first ability values; a row without a name
    // counts as not VOVOR.
    isVovorByName_ = row.name && *row.name == words["VOVOR"];
    const double height = panelHeight();
    // Only x is set here; the card's y is left as it was.
    setX((kStageWidth - PANEL_WIDTH) / 2);

    addChild(makeRef<Quad>(PANEL_WIDTH, height, kBorderColor));
    auto inside = makeRef<Quad>(PANEL_WIDTH - 2 * kBorder, height - 2 * kBorder, 0xFFFFFF);
    inside->setPosition(kBorder, kBorder);
    addChild(inside);
    auto band = makeRef<Quad>(kStoryWidth, kStoryHeight, kStoryBandColor);
    band->setPosition(kStoryX, kStoryY);
    addChild(band);

    titleText = text(PANEL_WIDTH - 80, 44, 30, HAlign::Center);
    titleText->setPosition(40, 14);
    // Without gamerData or a ceoName the title falls back to an empty text.
    const std::string ceoName =
        CacheSaveData::gamerData ? CacheSaveData::gamerData->ceoName.value_or("") : "";
    titleText->setText(isVovorByName_ ? ceoName : row.name.value_or(""));
    addChild(titleText);

    // The pictures that never change go into one batch.
    auto statics = makeRef<platform::display::QuadBatch>();
    statics->setTouchable(false);
    // The order within the batch is the drawing order, so the job icon lies above the backdrop;
    // the staff art and stars, added to the card later, lie above both.
    statics->addQuad(*still("placeArea", kPixelScale, kArtX, kArtY));
    statics->addQuad(
        *still(StaffPictures::jobIconMini(row.job.value_or("")), 1, kArtX + 102, kArtY + 102));
    // The back is 86 by 16 and begins 4 to the left of and 4 above the yellow gauge of 78 by 8.
    // That leaves an even rim of 4: the back runs from 264 to 350, the full gauge from 268 to 346.
    auto gaugeBack = still("expYellowGageBackImg", 1, kColumn1 + 80, kRowY + 8);
    gaugeBack->setWidth(GAUGE_WIDTH + 8);
    gaugeBack->setHeight(16);
    statics->addQuad(*gaugeBack);
    // Must keep the order of abilityTexts below, since icon and number are paired by index alone:
    // the icon at 40 + 125 * k has its number at 88 + 125 * k.
    const std::array<const char*, 4> abilityIcons = {"codingIcon", "creativeIcon", "soundIcon",
                                                     "designIcon"};
    for (size_t k = 0; k < abilityIcons.size(); ++k)
        statics->addQuad(*still(abilityIcons[k], 1, 40 + 125 * static_cast<double>(k), kAbilityY));
    addChild(statics);

    staffArtOnPopup = still("staff" + staff.staffId.value_or("") + "_01", kPixelScale);
    staffArtOnPopup->setPosition(kArtX + 24, kArtY + 12);
    addChild(staffArtOnPopup);
    // All five stars share one spot and start hidden; changeVovorStar then shows the one for the
    // row's grade. A grade outside 1 to 5 leaves none visible at this point.
    for (size_t k = 0; k < starImg.size(); ++k) {
        starImg[k] = still("charStar" + std::to_string(k + 1));
        starImg[k]->setPosition(kArtX + 4, kArtY + 4);
        starImg[k]->setVisible(false);
        addChild(starImg[k]);
    }
    changeVovorStar(row.rare);

    // Level and gauge | salary, personality | floor, rank | stress.
    levelTextOnPopup = makeRef<TextField>(80, 32, "", kNumberFont, 24, 0x000000);
    levelTextOnPopup->setHAlign(HAlign::Left);
    levelTextOnPopup->setTouchable(false);
    levelTextOnPopup->setPosition(kColumn1, kRowY);
    addChild(levelTextOnPopup);
    staffYellowGage = still("expYellowGage");
    staffYellowGage->setPosition(kColumn1 + 84, kRowY + 12);
    staffYellowGage->setHeight(8);
    addChild(staffYellowGage);
    staffSalary = text(160, 32, 22);
    staffSalary->setPosition(kColumn2, kRowY);
    addChild(staffSalary);

    personalityText = text(180, 32, 22);
    personalityText->setPosition(kColumn1, kRowY + kRowStep);
    personalityText->setText(words["STAFF_PERSONALITY"] + ": " + row.personality.value_or(""));
    addChild(personalityText);
    floorText = text(160, 32, 22);
    floorText->setPosition(kColumn2, kRowY + kRowStep);
    // A missing or zero floor reads as not placed; a floor of 3 reads 3F.
    floorText->setText(equalsZero(staff.staffFloor) || !staff.staffFloor
                           ? words["STAFF_NOT_PLACED"]
                           : std::to_string(textToInt(staff.staffFloor)) + "F");
    addChild(floorText);

    rankText = text(180, 32, 22);
    rankText->setPosition(kColumn1, kRowY + 2 * kRowStep);
    // The clamp keeps the lookup within STAFF_RANK_0 to STAFF_RANK_6, whatever number the record
    // holds.
    const int32_t rank = std::clamp(textToInt(staff.staffRank), 0, kVovorRank);
    rankText->setText(words["STAFF_RANK"] + ": " + words["STAFF_RANK_" + std::to_string(rank)]);
    addChild(rankText);
    // The three faces lie on the same spot and are told apart only by visibility, which
    // showStressAndLevel sets at the end of drawUI.
    stressFaceOnPopup1 = still("faceGood");
    stressFaceOnPopup2 = still("faceNormal");
    stressFaceOnPopup3 = still("faceBad");
    for (const ImageRef& face : {stressFaceOnPopup1, stressFaceOnPopup2, stressFaceOnPopup3}) {
        face->setPosition(kColumn2, kRowY + 2 * kRowStep + 4);
        addChild(face);
    }
    stressText = text(130, 32, 22);
    stressText->setPosition(kColumn2 + 32, kRowY + 2 * kRowStep);
    addChild(stressText);

    // The abilities, each after its icon.
    codingIndex = text(80, 40, 24);
    creativeIndex = text(80, 40, 24);
    mediaIndex = text(80, 40, 24);
    designIndex = text(80, 40, 24);
    const std::array<TextRef, 4> abilityTexts = {codingIndex, creativeIndex, mediaIndex,
                                                 designIndex};
    for (size_t k = 0; k < abilityTexts.size(); ++k) {
        abilityTexts[k]->setPosition(88 + 125 * static_cast<double>(k), kAbilityY);
        addChild(abilityTexts[k]);
    }
    showAbilities(abilitiesOf(staff, isVovorByName_));

    // The story scrolls in its box when it is longer than the box.
    auto storyBox = makeRef<platform::ui::ScrollContainer>(kStoryWidth, kStoryHeight);
    storyBox->setName("storyScroller");
    storyBox->setPosition(kStoryX, kStoryY);
    storyText = makeRef<TextField>(500, kStoryHeight, row.story.value_or(""), AppSettings::fontName,
                                   22, 0x000000);
    storyText->setHAlign(HAlign::Left);
    storyText->setVAlign(VAlign::Top);
    storyText->setTouchable(false);
    storyText->setPosition(6, 6);
    // The field grows to its measured text plus 40, so text 300 high gives a field of 340, which
    // the box of 186 has to scroll. This has to come after the text and font are set, as the
    // measure depends on them.
    storyText->setSize(500, storyText->textBounds().height + 40);
    storyBox->addChild(storyText);
    addChild(storyBox);

    // The action row: education, vacation, promotion, fire; each with its disabled picture.
    auto actionButton = [&](ButtonRef& button, ImageRef& disabled, const char* name,
                            const char* disabledName, int32_t k) {
        const double x = 8 + 131 * static_cast<double>(k);
        button = makeRef<Button>(Root::texture(name));
        button->setName(name);
        button->setPosition(x, kActionY);
        button->setVisible(false);
        addChild(button);
        disabled = still(disabledName);
        disabled->setPosition(x, kActionY);
        disabled->setVisible(false);
        addChild(disabled);
    };
    actionButton(educationBtn, educationDefaultBtn, "educationBtn", "educationDefaultBtn", 0);
    actionButton(vacationBtn, vacationDefaultBtn, "vacationBtn", "vacationDefaultBtn", 1);
    actionButton(promotionBtn, promotionDefaultBtn, "promotionBtn", "promotionDefaultBtn", 2);
    actionButton(fireBtn, fireDefaultBtn, "fireBtn", "fireDefaultBtn", 3);

    // In placement mode the four pairs stay hidden and placementBtn takes their row.
    // checkForButtonsStatus is left out there because it would show the action buttons on that
    // same row.
    if (mode == MODE_PLACEMENT) {
        placementBtn = makeRef<Button>(Root::texture("placementBtn"));
        placementBtn->setName("placementBtn");
        placementBtn->setPosition((PANEL_WIDTH - placementBtn->width()) / 2, kActionY);
        addChild(placementBtn);
    } else {
        if (mode == MODE_FLOOR) {
            clearBtn = makeRef<Button>(Root::texture("clearBtn"));
            clearBtn->setName("clearBtn");
            clearBtn->setPosition((PANEL_WIDTH - clearBtn->width()) / 2, kClearY);
            addChild(clearBtn);
        }
        checkForButtonsStatus();
    }

    closeBtnOnAlert = makeRef<Button>(Root::texture("closeBtn"));
    closeBtnOnAlert->setName("closeBtnOnAlert");
    // Centres the button on the inner edge of the right border, at 534, and on the card's top
    // edge, so its upper half stands above the card.
    closeBtnOnAlert->setPosition(PANEL_WIDTH - kBorder - closeBtnOnAlert->width() / 2,
                                 -closeBtnOnAlert->height() / 2);
    addChild(closeBtnOnAlert);

    // Has to follow the creation of the faces, texts and gauge, which it uses without a null
    // check.
    showStressAndLevel();

    addEventListener(Event::TRIGGERED, [this](Event& e) {
        // Anything other than a Button is passed over, and its event travels on.
        auto* pressed = dynamic_cast<Button*>(e.target());
        if (!pressed) return;
        // The TRIGGERED event ends here and the CHANGE sent instead does not bubble, so the owner
        // has to listen on the card itself.
        e.stopPropagation();
        dispatchEventWith(Event::CHANGE, false, std::string(pressed->name()));
    });
}

void StaffPopup::showStressAndLevel() {
    const StaffData& staff = *staffDataByStaffOrder;
    const auto& words = Root::SYS_TXT;
    const int32_t band = StaffPictures::stressBand(textToInt(staff.staffStress));
    stressFaceOnPopup1->setVisible(band == 0);
    stressFaceOnPopup2->setVisible(band == 1);
    stressFaceOnPopup3->setVisible(band == 2);
    stressText->setText(words[band == 0   ? "STRESS_GREEN"
                              : band == 1 ? "STRESS_YELLOW"
                                          : "STRESS_RED"]);

    const int32_t exp = textToInt(staff.staffExp);
    const int32_t level = StaffRules::levelOf(exp);
    levelTextOnPopup->setText("LV " + std::to_string(level));
    const double from = StaffRules::levelStart(level);
    // Kept as a double so that the share below is not cut to a whole number.
    const double span = static_cast<double>(StaffRules::levelStart(level + 1)) - from;
    // How far the member has come from this level's start to the next one's: starts of 200 and 300
    // with 250 points give 0.5 and a gauge 39 wide. A span of zero would divide by zero, so it
    // counts as a share of 0, and a share of 0 hides the gauge. The clamp keeps the gauge within
    // its back.
    const double share = span > 0 ? std::clamp((exp - from) / span, 0.0, 1.0) : 0.0;
    staffYellowGage->setWidth(GAUGE_WIDTH * share);
    staffYellowGage->setVisible(share > 0);
    staffSalary->setText(Root::SYS_TXT["STAFF_SALARY"] + ": " +
                         std::to_string(level * StaffRules::SALARY_PER_LEVEL));
}

// Promotion needs a rank below availableRank: with availableRank 3, rank 2 gets the button and
// rank 3 the disabled picture. At kVovorRank neither picture of the promotion and fire pairs
// shows. Working staff get the disabled pictures for vacation and firing, while education is
// offered either way. The buttons must already exist, so drawUI calls this only after actionButton
// has made them.
void StaffPopup::checkForButtonsStatus() {
    const int32_t rank = textToInt(staffDataByStaffOrder->staffRank);
    const bool isVovor = rank == kVovorRank;
    promotionBtn->setVisible(!isVovor && rank < availableRank);
    promotionDefaultBtn->setVisible(!isVovor && rank >= availableRank);
    educationBtn->setVisible(true);
    vacationBtn->setVisible(!isStaffWorking);
    vacationDefaultBtn->setVisible(isStaffWorking);
    fireBtn->setVisible(!isVovor && !isStaffWorking);
    fireDefaultBtn->setVisible(!isVovor && isStaffWorking);
}

void StaffPopup::refresh(StaffData& record, int32_t availableRank_) {
    staffDataByStaffOrder = &record;
    // Zero or less, including the default of -1, keeps the limit the card already has.
    if (availableRank_ > 0) availableRank = availableRank_;
    // The ability numbers are not renewed here; a caller whose change raised the level also needs
    // updateAblityText.
    showStressAndLevel();
    if (mode != MODE_PLACEMENT) checkForButtonsStatus();
}

void StaffPopup::updateAblityText(const StaffData& record) {
    // Here the rank in the passed record decides whether the vehicle bonus can apply, whereas
    // drawUI goes by the name. The record is only read and does not replace the card's own.
    showAbilities(abilitiesOf(record, textToInt(record.staffRank) == kVovorRank));
}

void StaffPopup::showAbilities(const Abilities& a) {
    codingIndex->setText(std::to_string(a.coding));
    creativeIndex->setText(std::to_string(a.creative));
    mediaIndex->setText(std::to_string(a.media));
    designIndex->setText(std::to_string(a.design));
}

void StaffPopup::changeVovorStar(int32_t vovorRate) {
    if (vovorRate < 1 || vovorRate > static_cast<int32_t>(starImg.size())) return;
    for (size_t k = 0; k < starImg.size(); ++k)
        starImg[k]->setVisible(static_cast<int32_t>(k) + 1 == vovorRate);
}

void StaffPopup::changeVovorArt(const std::string& idxStr) {
    staffArtOnPopup->setTexture(Root::texture("staff" + idxStr + "_01"));
    // Takes over the new texture's size; without it the new picture would be stretched to the size
    // of the old one.
    staffArtOnPopup->readjustSize();
}

}  // namespace game
