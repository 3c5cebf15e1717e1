/*
 * Draws one floor from the roster, the tower and the tables, and turns taps on it into calls on
 * the wiring and the dialogs. The constructor builds the whole view but reports nothing; open()
 * must follow once the view is on its parent, to report projects and an upgrade that have run out.
 * After that tick() refreshes the project cards in place, and showUpgrade() the upgrade area.
 * Tower and roster are read through references at each call, while the cards' widgets sit in
 * parallel arrays indexed by slot - 1, which the constructor fills and the ticks and taps read.
 */
#include "game/screens/FloorView.hpp"

#include <algorithm>
#include <array>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/app/tables/StaffPersonality.hpp"
#include "game/utils/FontWeight.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/component/Still.hpp"
#include "game/view/floor/FloorTeam.hpp"
#include "platform/display/Image.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::DisplayObject;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::Sprite;
using platform::display::TextField;

namespace {

constexpr double kMargin = 20;
constexpr int32_t kSlots = 3;
// In the holder's own units: at kGaugeScale 2 a full bar is drawn 156 wide.
constexpr double kGaugeWidth = 78;
// Gauges are drawn this many times their table size.
constexpr double kGaugeScale = 2;
constexpr uint32_t kInk = 0x3A3A3A;
constexpr uint32_t kPaper = 0xFFFFFF;

// Desks: the desk picture is 22 pixels shown 6 times.
constexpr double kDeskTop = 150;
constexpr double kDeskSize = 132;
// A desk of 132 and a gap of 20: the desks start at x 20, 172, 324 and 476.
constexpr double kDeskStep = 152;
constexpr double kPointBoxHeight = 40;
// Summary boxes, project cards and the upgrade area.
constexpr double kSummaryTop = 350;
constexpr double kSummaryStep = 206;
constexpr double kProjectHeadingTop = 510;
constexpr double kCardTop = 560;
constexpr double kCardStep = 176;
constexpr double kCardButtonX = 430;
constexpr double kCardButtonY = 86;
constexpr double kUpgradeGap = 24;
constexpr double kUpgradeX = 210;
constexpr double kBottomMargin = 120;

// Indexed by the codes in GameSetting::floorConditionArray, so the order must match them, and
// kTitleIcons must keep the same order.
constexpr std::array<const char*, 4> kDeskIcons{"codingIcon", "creativeIcon", "soundIcon",
                                                "designIcon"};
constexpr std::array<const char*, 4> kTitleIcons{"codingIconMini", "creativeIconMini",
                                                 "soundIconMini", "designIconMini"};
// By personality code - 1.
constexpr std::array<uint32_t, 5> kBadgeColours{0xFFE300, 0xF3ACFF, 0xFF6058, 0x55CECE, 0x85C248};
// The stress cut of an upgraded floor, by level.
constexpr std::array<int32_t, 3> kStressCut{0, 30, 75};

// A picture that takes no touches, on `parent`; none when the picture is missing.
Ref<Image> still(Sprite& parent, const std::string& name, double x, double y, double scale = 1) {
    return stillOn(parent, name, scale, x, y);
}

Ref<Button> pictureButton(Sprite& parent, const std::string& picture_, const std::string& name,
                          double x, double y) {
    auto button = makeRef<Button>(Root::texture(picture_));
    button->setName(name);
    button->setPosition(x, y);
    parent.addChild(button);
    return button;
}

Ref<TextField> label(Sprite& parent, const std::string& text, double x, double y, double width,
                     double height, double size, uint32_t colour = kInk,
                     HAlign align = HAlign::Left, bool bold = false) {
    // Family and drawnBold belong together, so both are taken from the same weight below.
    const FontWeight weight = bold ? FontWeight::bold() : FontWeight{AppSettings::fontName};
    auto field =
        makeRef<TextField>(width, height, text, weight.family, size, colour, weight.drawnBold);
    field->setHAlign(align);
    // Every text of the view is one line that shrinks to fit, in either edition.
    field->setWordWrap(false);
    field->setAutoScale(true);
    field->setTouchable(false);
    field->setPosition(x, y);
    parent.addChild(field);
    return field;
}

template <typename Object>
void show(const Ref<Object>& object, bool shown) {
    // A missing picture leaves a null reference; passing over it here lets callers switch a whole
    // group without checking each widget.
    if (object) object->setVisible(shown);
}

std::string text(const char* key) {
    return Root::SYS_TXT.has(key) ? Root::SYS_TXT[key] : "";
}

// A gauge of 78 units at full: its ground and its bar, drawn larger in a holder of their own.
struct Gauge {
    // Either is null when its picture is missing.
    Ref<Image> ground, bar;
};
// Ground and bar share the scaled holder, so positions and widths inside it are in unscaled units:
// the bar's offset of 6 shows as 12.
Gauge gauge(Sprite& parent, const std::string& barPicture, double x, double y) {
    auto holder = makeRef<Sprite>();
    holder->setScale(kGaugeScale);
    holder->setPosition(x, y);
    holder->setTouchable(false);
    parent.addChild(holder);
    Gauge g;
    g.ground = still(*holder, "projectGageBackImg", 0, 0);
    g.bar = still(*holder, barPicture, 6, 6);
    return g;
}

// The bar stands for the time left, so it shrinks: 30 of 120 seconds give 78 * 30 / 120 = 19.5. A
// total of 0 or less gives an empty bar instead of a division by zero, and a negative remainder is
// held at 0.
void setGaugeWidth(const Ref<DisplayObject>& bar, int64_t remain, int64_t total) {
    if (!bar) return;
    bar->setWidth(total > 0 ? std::max<double>(0, kGaugeWidth * static_cast<double>(remain) /
                                                      static_cast<double>(total))
                            : 0);
}

// A cost or a cut as the panel writes it: after a minus sign, and a bare 0 when there is none.
std::string minus(const std::string& figure, bool applies) {
    return applies ? "-" + figure : figure;
}

}  // namespace

FloorView::FloorView(int32_t floor, Frame frame, const StaffRoster& roster, const Tower& tower,
                     const IXmlData* tables, Dialogs& dialogs, GameSounds& sounds, Wiring wiring)
    : floor_(floor),
      roster_(roster),
      tower_(tower),
      tables_(tables),
      dialogs_(dialogs),
      sounds_(sounds),
      wiring_(std::move(wiring)) {
    const int32_t f = floor_;
    // Taken once, so the desks, the summary boxes and the project cards below all show the same
    // seating.
    const FloorTeam team =
        FloorTeam::of(roster_.slots, roster_.slotLimit, f, FloorTeam::gameLookups());
    const int32_t level = this->level();

    officeControlQuad = makeRef<Quad>(kStageWidth, frame.height, kPaper);
    officeControlQuad->setName("officeControlQuad");
    officeControlQuad->setY(frame.top);
    officeControlQuad->setTouchable(false);
    addChild(officeControlQuad);
    officeControlScrollContainer =
        makeRef<platform::ui::ScrollContainer>(kStageWidth, frame.height);
    officeControlScrollContainer->setName("officeControlScrollContainer");
    officeControlScrollContainer->setHorizontalScrollPolicy(platform::ui::ScrollPolicy::Off);
    officeControlScrollContainer->setY(frame.top);
    addChild(officeControlScrollContainer);
    Sprite& view = officeControlScrollContainer->content();

    // The title: floor, level stars and the rooms' jobs.
    label(view, std::to_string(f) + "F", kMargin, 20, 120, 56, 44, kInk, HAlign::Left, true);
    // Level 0 shows charStar1 and level 2 charStar3.
    still(view, "charStar" + std::to_string(level + 1), 130, 36, 2);
    // floorConditionArray counts floors from 0, hence f - 1 below; a floor outside it gets no job
    // icons, but the rest of the view is still built.
    const bool knownFloor =
        f >= 1 && f <= static_cast<int32_t>(GameSetting::floorConditionArray.size());
    for (int32_t r = 0; r < FloorTeam::DESKS && knownFloor; ++r)
        still(view, kTitleIcons[GameSetting::floorConditionArray[f - 1][r]], 420 + r * 50, 30, 1.5);

    // The favoured personality on its colour.
    const int32_t favoured =
        inRange(GameSetting::REQ_FLOOR_PERSONALITY, f) ? GameSetting::REQ_FLOOR_PERSONALITY[f] : 0;
    const std::string favouredText = text(StaffPersonality::textKey(favoured));
    // REQ_FLOOR_PERSONALITY is indexed by the floor itself, not f - 1. Code 0 draws no badge; the
    // others start at 1, hence favoured - 1 for the colour, and must not pass 5, the number of
    // colours.
    if (favoured >= 1) {
        auto badge = makeRef<Quad>(220, 44, kBadgeColours[favoured - 1]);
        badge->setPosition(kMargin, 88);
        badge->setTouchable(false);
        view.addChild(badge);
        // Black reads on every badge colour.
        label(view, favouredText, kMargin, 88, 220, 44, 24, 0x000000, HAlign::Center, true);
    }

    // The four desks, desk r for room r.
    for (int32_t d = 0; d < FloorTeam::DESKS; ++d) {
        const double x = kMargin + d * kDeskStep;
        const int32_t slot = team.seatedSlot[d];
        const FloorTeam::Member* member = nullptr;
        // A member's desk and roster slot are separate numbers, so the member is looked up by
        // desk. The pointer leads into team, which lives as long as the constructor runs.
        for (const FloorTeam::Member& m : team.members)
            if (m.desk == d) member = &m;
        // A taken desk adds its personality's index to the name, as in placeArea3; a free one uses
        // the plain picture.
        const std::string deskPicture =
            member ? "placeArea" + std::to_string(wiring_.personalityIndex(member->row.personality))
                   : "placeArea";
        still(view, deskPicture, x, kDeskTop, 6);
        // What is drawn after this button lies over it but takes no touches, so the whole 132
        // square can be tapped.
        auto deskButton = makeRef<Button>(kDeskSize, kDeskSize);
        // onTap() finds the desk by this name and reads the number after the ten letters of
        // officeDesk, so the name and that code must change together.
        deskButton->setName("officeDesk" + std::to_string(d + 1));
        deskButton->setPosition(x, kDeskTop);
        view.addChild(deskButton);
        if (knownFloor)
            still(view, kDeskIcons[GameSetting::floorConditionArray[f - 1][d]], x + 4, kDeskTop + 4,
                  1);
        auto pointBox = makeRef<Quad>(kDeskSize, kPointBoxHeight, kInk);
        pointBox->setPosition(x, kDeskTop + kDeskSize + 6);
        pointBox->setTouchable(false);
        view.addChild(pointBox);
        // A free desk ends here with its button and an empty point box, so it can still be tapped
        // to pick a seat.
        if (!member || slot < 0) continue;
        const ServerText& id = roster_.slots[static_cast<size_t>(member->slot)].staffId;
        still(view, "staff" + id.value_or("") + "_01", x + 36, kDeskTop + 20, 4);
        // A rarity outside 1 to 5 is held at the nearer end, so the name stays within those five
        // pictures.
        still(view, "charStar" + std::to_string(std::clamp(member->row.rare, 1, 5)), x + 26,
              kDeskTop + kDeskSize - 20, 1);
        // A stress of 30 is still good, 31 to 70 is normal, and 71 upwards is bad.
        const char* face = member->stress < 31   ? "faceGood"
                           : member->stress < 71 ? "faceNormal"
                                                 : "faceBad";
        still(view, face, x + kDeskSize - 34, kDeskTop + 4, 1);
        label(view, std::to_string(member->points), x, kDeskTop + kDeskSize + 6, kDeskSize,
              kPointBoxHeight, 26, kPaper, HAlign::Center, true);
    }

    // Three summary boxes: the work line, the synergy and the stress cut.
    struct Summary {
        std::string caption, line, figure;
    };
    // At level 1 the last box reads -30%, at level 0 a bare 0%. The level can index kStressCut
    // directly because level() holds it to 0 to 2.
    const std::array<Summary, 3> summaries{{
        {text("AVILITY_PROJECT"), team.workLine(), std::to_string(team.workSum)},
        {text("RATIO_PROJ_REWARD_MONEY"),
         favouredText + ": " + std::to_string(team.matches) + text("STAFF_COUNT"),
         "+" + std::to_string(team.synergy) + "%"},
        {text("RATIO_REDUCE_STRESS"), text("UPGRADE_FLOOR_EQ") + std::to_string(level),
         minus(std::to_string(kStressCut[level]), kStressCut[level] != 0) + "%"},
    }};
    for (size_t b = 0; b < summaries.size(); ++b) {
        const double x = 12 + b * kSummaryStep;
        still(view, "memberAbilityBox", x, kSummaryTop, 1);
        label(view, summaries[b].caption, x + 8, kSummaryTop + 8, 180, 30, 20, kInk, HAlign::Center,
              true);
        label(view, summaries[b].line, x + 8, kSummaryTop + 42, 180, 30, 20, kInk, HAlign::Center);
        label(view, summaries[b].figure, x + 8, kSummaryTop + 78, 180, 50, 40, kInk, HAlign::Center,
              true);
    }

    // The projects. A floor runs one project at a time: no start while any slot is busy.
    label(view, text("PROJECT"), kMargin, kProjectHeadingTop, 400, 40, 30, kInk, HAlign::Left,
          true);
    // Read before the loop, because a busy slot hides the start button on the cards built before
    // it as well as after it.
    const bool floorBusy = busy();
    double belowCards = kCardTop;
    for (int32_t k = 0; k < kSlots; ++k) {
        // Tower slots run on through the floors, three to each: the second card of floor 2 is (2 -
        // 1) * 3 + 1 = 4.
        const int32_t i = (f - 1) * 3 + k;
        const int64_t start =
            inRange(tower_.projectStartTimeArray, i) ? tower_.projectStartTimeArray[i] : -1;
        const bool done =
            inRange(tower_.projectCompleteArray, i) && tower_.projectCompleteArray[i] == 1;
        // -1 marks a slot without a project; a slot past the end of the array was given the same
        // value above.
        const bool idle = start == -1;
        const Project row = wiring_.project(f, k + 1);
        const double top = kCardTop + k * kCardStep;

        // The event project's card shows only while it runs or waits to be collected.
        auto card = makeRef<Sprite>();
        card->setName("projectCard" + std::to_string(k + 1));
        card->setPosition(kMargin, top);
        view.addChild(card);
        // A hidden event card is still built, so the arrays keep one entry for each slot. The area
        // below moves up instead: belowCards is 560 + 2 * 176 = 912 without the card and 1088 with
        // it.
        const bool cardShown = !(k == 2 && idle);
        card->setVisible(cardShown);
        if (cardShown) belowCards = top + kCardStep;

        still(*card, "projectListBackImg", 0, 0, 1);
        // What the idle card offers; the cover of a running or finished project hides it whole,
        // so none of it shows through.
        auto face = makeRef<Sprite>();
        face->setName("projectCardFace" + std::to_string(k + 1));
        face->setTouchable(false);
        card->addChild(face);
        label(*face, row.title, 20, 12, 560, 36, 28, kInk, HAlign::Left, true);
        label(*face, row.text, 20, 50, 400, 32, 20, kInk);
        still(*face, "moneyIcon", 20, 104, 1);
        label(*face, minus(NumberFormat::style1(row.price), row.price != 0), 52, 100, 160, 32, 22);
        still(*face, "clockIcon", 220, 104, 1);
        // With the floor's present work sum this is the time the project would take if started
        // now; the running project's times below pass -1 to keep the sum it was started with.
        const int32_t plannedTime =
            wiring_.times(row.requireTime, team.staffCount, i, team.workSum).planned;
        label(*face, NumberFormat::secondToHour(plannedTime), 252, 100, 170, 32, 22);

        // Over the card: the running-or-done layer and the three buttons in one place.
        auto cover = still(*card, "projectListCover", 0, 0, 1);
        auto remainText =
            label(*card, "--h --m --s", 20, 20, 400, 44, 34, kPaper, HAlign::Left, true);
        const Gauge g = gauge(*card, "projectRedGage", 20, 76);
        auto money = label(*card,
                           text("REWARD") + ":" + NumberFormat::style1(row.rewardMoney) + " (+" +
                               std::to_string(team.synergy) + "%)",
                           20, 56, 400, 36, 26, kPaper, HAlign::Left, true);
        auto fame = label(*card, text("FAME") + ":" + NumberFormat::style1(row.rewardFame), 20, 100,
                          400, 36, 26, kPaper, HAlign::Left, true);
        auto startButton = pictureButton(*card, "startBtn", "startBtn" + std::to_string(k + 1),
                                         kCardButtonX, kCardButtonY);
        auto finishButton = pictureButton(*card, "immediateCompleteBtn",
                                          "immediateCompleteBtn" + std::to_string(k + 1),
                                          kCardButtonX, kCardButtonY);
        auto collectButton =
            pictureButton(*card, "getMoneyBtn", "getMoneyBtn" + std::to_string(k + 1), kCardButtonX,
                          kCardButtonY);

        // Stays 0 unless the project runs, so the price array gets an entry for this card either
        // way.
        int32_t cubes = 0;
        const bool running = !idle && !done;
        if (running) {
            const Times times = wiring_.times(row.requireTime, team.staffCount, i, -1);
            // An overdue project has a negative remainder; it shows as 0 with an empty bar.
            const int32_t remain = std::max(times.remain, 0);
            remainText->setText(NumberFormat::secondToHour(remain));
            setGaugeWidth(g.bar, remain, times.planned);
            cubes = ProjectRules::cubesForTime(remain);
            // Only noted here: the view has no parent yet, and the answer to finishProject may
            // draw it anew, so open() makes the report.
            if (remain < 1) dueNow_.push_back(i);
        }
        show(cover, !idle);
        show(face, idle);
        show(remainText, running);
        show(g.ground, running);
        show(g.bar, running);
        show(money, done);
        show(fame, done);
        // The third slot is the event project; k < 2 keeps its start button hidden even when the
        // floor is free.
        show(startButton, idle && !floorBusy && k < 2);
        show(finishButton, running);
        show(collectButton, done);

        // Pushed even when a picture is missing and the reference is null: index k must mean the
        // same card in every array.
        projectListBackCoverImgArray.push_back(cover);
        projCurrentRemainTimeTextArray.push_back(remainText);
        projectGageBackImgOnOfficeControlArray.push_back(g.ground);
        projectRedGageOnOfficeControlArray.push_back(g.bar);
        projRewardMoneyArray.push_back(money);
        projRewardFameArray.push_back(fame);
        projectStartBtnArray.push_back(startButton);
        projectCompleteBtnArray.push_back(finishButton);
        projectGetMoneyBtnArray.push_back(collectButton);
        projectCubePriceOnOfficeControl.push_back(cubes);
    }

    // The upgrade area under the last card shown: the button, or the running upgrade's
    // progress over it.
    const double upgradeTop = belowCards + kUpgradeGap;
    // Without the event card upgradeTop is 912 + 24 = 936, with it 1088 + 24 = 1112.
    upgradeBtn = pictureButton(view, "upgradeBtn", "upgradeBtn", kUpgradeX, upgradeTop);
    upgradeBackImg = still(view, "upgradeImg", kUpgradeX, upgradeTop, 1);
    remainOfficeUpgradeTimeText =
        label(view, "", kUpgradeX + 10, upgradeTop + 4, 200, 30, 18, kPaper, HAlign::Center);
    const Gauge upgradeGauge = gauge(view, "buildOfficeBlueGage", kUpgradeX + 20, upgradeTop + 30);
    upgradeOfficeGageBackImg = upgradeGauge.ground;
    upgradeOfficeBlueGage = upgradeGauge.bar;
    upgradeCompleteBtn = pictureButton(view, "immediateCompleteBtn", "upgradeCompleteBtn",
                                       kUpgradeX + 236, upgradeTop + 5);
    // Its answer, whether the upgrade has run out, is not used here; open() asks again and reports
    // it.
    showUpgradeArea();

    // The blank margin that ends the content.
    auto end = makeRef<Quad>(kStageWidth, kBottomMargin, kPaper);
    // The upgrade area is given 90 and the margin 120, so this quad ends 210 below upgradeTop.
    end->setY(upgradeTop + 90);
    end->setTouchable(false);
    view.addChild(end);

    // One listener serves the buttons in the content; onTap() tells them apart by the event's
    // target.
    officeControlScrollContainer->addEventListener(
        platform::display::Event::TRIGGERED,
        [this](platform::display::Event& event) { onTap(event); });
}

// A report may make the game replace this view, so the caller must hold a reference until open()
// returns. The list is emptied after the loop, so a second call does not report the same projects
// again.
void FloorView::open() {
    for (const int32_t i : dueNow_) wiring_.finishProject(i);
    dueNow_.clear();
    showUpgrade();
}

// Reads the tower anew but only updates cards in place: it can turn a running card into a finished
// one, while a card going from idle to running, or back to idle, needs the view built again. A
// project out of time stays at 0 and is not reported from here.
void FloorView::tick() {
    for (int32_t s = 1; s <= kSlots; ++s) {
        const int32_t k = (floor_ - 1) * 3 + (s - 1);
        if (!inRange(tower_.projectStartTimeArray, k) || tower_.projectStartTimeArray[k] == -1)
            continue;
        if (inRange(tower_.projectCompleteArray, k) && tower_.projectCompleteArray[k] == 1) {
            showCardDone(s);
            continue;
        }
        int32_t staffOnFloor = 0;
        for (const StaffData& staff : roster_.slots)
            if (textToInt(staff.staffFloor) == floor_) ++staffOnFloor;
        // -1 keeps the work sum from the project's start, while the head count is the floor's
        // present one.
        const Times times =
            wiring_.times(wiring_.project(floor_, s).requireTime, staffOnFloor, k, -1);
        showCardTime(s, std::max(times.remain, 0), times.planned);
    }
}

// Reports only when a running upgrade has no time left; otherwise it just brings the widgets up to
// date.
void FloorView::showUpgrade() {
    if (showUpgradeArea()) wiring_.finishUpgrade(floor_);
}

// officeUpgradeInfoArray is indexed by the floor itself. A floor without an entry reads as level
// 0, and the clamp keeps the result inside kStressCut and the three star pictures of the title.
int32_t FloorView::level() const {
    return std::clamp(inRange(tower_.officeUpgradeInfoArray, floor_)
                          ? textToInt(tower_.officeUpgradeInfoArray[floor_])
                          : 0,
                      0, 2);
}

// Goes by the start time alone, so a finished project keeps the floor busy until the tower has
// that time back at -1.
bool FloorView::busy() const {
    for (int32_t k = 0; k < kSlots; ++k) {
        const int32_t i = (floor_ - 1) * 3 + k;
        if (inRange(tower_.projectStartTimeArray, i) && tower_.projectStartTimeArray[i] != -1)
            return true;
    }
    return false;
}

bool FloorView::showUpgradeArea() {
    const int32_t f = floor_;
    const int32_t level = this->level();
    const int64_t upgradeStart =
        inRange(tower_.officeUpgradeStartTime, f) ? tower_.officeUpgradeStartTime[f] : -1;
    const bool upgradeDone =
        inRange(tower_.officeUpgradeComplete, f) && tower_.officeUpgradeComplete[f] == 1;
    // Level 2 is the top: such a floor shows neither the button nor the progress, whatever start
    // time is stored.
    const bool upgrading = level < 2 && upgradeStart != -1 && !upgradeDone;
    // The running upgrade's panel lies where the button is; the button is back when it ends.
    show(upgradeBtn, level < 2 && !upgrading);
    for (const Ref<DisplayObject>& widget :
         {upgradeBackImg, Ref<DisplayObject>(remainOfficeUpgradeTimeText), upgradeOfficeGageBackImg,
          upgradeOfficeBlueGage, Ref<DisplayObject>(upgradeCompleteBtn)})
        show(widget, upgrading);
    if (!upgrading) return false;
    // The row is that of the present level, the one being upgraded from. With no tables the total
    // is 0 and the bar stays empty.
    const int64_t total =
        tables_ ? tables_->upgradeOfficeXML().row(f).row(level).int64Value("requireTime") : 0;
    const int64_t remain = std::max<int64_t>(wiring_.upgradeRemaining(f), 0);
    if (remainOfficeUpgradeTimeText)
        remainOfficeUpgradeTimeText->setText(text("REMAIN_TIME_UPGRADE") +
                                             NumberFormat::secondToHour(remain));
    setGaugeWidth(upgradeOfficeBlueGage, remain, total);
    // remain is already held at 0 or more, so this means exactly 0: the time is up, but the tower
    // does not mark the upgrade complete yet.
    return remain < 1;
}

void FloorView::onTap(platform::display::Event& event) {
    auto* target = event.target();
    // While the content scrolls, a touch on a button is part of the drag and must not press it.
    if (!target || officeControlScrollContainer->isScrolling()) return;
    const int32_t f = floor_;
    // Gives the card's slot - 1, or -1 when the target is in none of the buttons; null entries are
    // passed over.
    auto indexIn = [target](const std::vector<Ref<Button>>& buttons) {
        for (size_t k = 0; k < buttons.size(); ++k)
            if (buttons[k] && buttons[k].get() == target) return static_cast<int32_t>(k);
        return -1;
    };

    const auto* object = dynamic_cast<const DisplayObject*>(target);
    const std::string name = object ? object->name() : "";
    // Desks are told by name, since their buttons are not stored: officeDesk3 gives 3 - 1 = desk
    // 2.
    if (name.rfind("officeDesk", 0) == 0) return tapDesk(textToInt(name.substr(10)) - 1);

    if (const int32_t k = indexIn(projectStartBtnArray); k >= 0) {
        sounds_.buttonSoundPlay();
        // Worked out anew at the tap, because seating and stress may have changed since the view
        // was built; startProject gets these figures, not the drawn ones.
        const FloorTeam team =
            FloorTeam::of(roster_.slots, roster_.slotLimit, f, FloorTeam::gameLookups());
        if (team.workSum != 0 && !team.anyoneBurntOut())
            return wiring_.startProject(f, k + 1, team.workSum, team.synergy);
        // Both alerts come up when the work sum is 0 and someone is burnt out.
        if (team.workSum == 0) dialogs_.alert(text("ALERT_SET_STAFF_FIRST"));
        if (team.anyoneBurntOut()) dialogs_.alert(text("ALERT_FULL_STRESS"));
    } else if (const int32_t k = indexIn(projectCompleteBtnArray); k >= 0) {
        sounds_.buttonSoundPlay();
        // The price as the constructor or the latest tick() left it. The question also carries the
        // tower slot: the first card of floor 2 is (2 - 1) * 3 + 0 = 3.
        const int32_t cubes =
            inRange(projectCubePriceOnOfficeControl, k) ? projectCubePriceOnOfficeControl[k] : 0;
        dialogs_.alertQuestion(
            text("CUBE") + " " + std::to_string(cubes) + text("ALERT_Q_IMM_PROJECT"),
            {30, (f - 1) * 3 + k, "", cubes, nullptr});
        wiring_.tutorialStep(TutorialSite::PROJECT_FINISH_NOW);
    } else if (indexIn(projectGetMoneyBtnArray) >= 0) {
        sounds_.buttonSoundPlay();
        // Only the floor is passed on, not which card was tapped.
        wiring_.collect(f);
    } else if (upgradeBtn && target == upgradeBtn.get()) {
        sounds_.buttonSoundPlay();
        wiring_.askUpgrade(f);
    } else if (upgradeCompleteBtn && target == upgradeCompleteBtn.get()) {
        sounds_.buttonSoundPlay();
        // Worked out from the time left at the tap, since this price is not stored as the
        // projects' prices are.
        const int32_t cubes = ProjectRules::cubesForTime(
            static_cast<int32_t>(std::max<int64_t>(wiring_.upgradeRemaining(f), 0)));
        dialogs_.alertQuestion(
            text("CUBE") + " " + std::to_string(cubes) + text("ALERT_Q_IMM_UPGRADE"),
            {90, f, "", cubes, nullptr});
    }
}

// A desk: no sound; seats and cards only while the floor runs nothing.
void FloorView::tapDesk(int32_t desk) {
    // Guards the seatedSlot read below against a desk number outside 0 to 3.
    if (desk < 0 || desk >= FloorTeam::DESKS) return;
    // Comes before the seat check, so on a busy floor neither the staff card nor the picker opens.
    if (busy()) return dialogs_.alert(text("ALERT_CANT_WHEN_RUN_PROJ"));
    const FloorTeam team =
        FloorTeam::of(roster_.slots, roster_.slotLimit, floor_, FloorTeam::gameLookups());
    // A taken desk opens its member's card and leaves the view visible.
    if (team.seatedSlot[desk] >= 0) return wiring_.showStaffCard(team.seatedSlot[desk], floor_);
    // The picker lies over the view, which shows again when a seat is taken or the picker left.
    show(officeControlQuad, false);
    show(officeControlScrollContainer, false);
    // Desks 0 to 3 go out as rooms 1 to 4. Nothing in this class makes the two hidden parts
    // visible again; that is left to the side that closes the picker.
    wiring_.pickSeat(floor_, desk + 1);
}

// The constructor fills these arrays together, so the range check on one holds for the rest.
// tick() calls this every time for a finished project, which is harmless because it only sets
// visibility.
void FloorView::showCardDone(int32_t slot) {
    const int32_t k = slot - 1;
    if (!inRange(projectListBackCoverImgArray, k)) return;
    for (const Ref<DisplayObject>& shown :
         {projectListBackCoverImgArray[k], Ref<DisplayObject>(projRewardMoneyArray[k]),
          Ref<DisplayObject>(projRewardFameArray[k]),
          Ref<DisplayObject>(projectGetMoneyBtnArray[k])})
        show(shown, true);
    for (const Ref<DisplayObject>& hidden :
         {Ref<DisplayObject>(projCurrentRemainTimeTextArray[k]),
          projectGageBackImgOnOfficeControlArray[k], projectRedGageOnOfficeControlArray[k],
          Ref<DisplayObject>(projectStartBtnArray[k]),
          Ref<DisplayObject>(projectCompleteBtnArray[k])})
        show(hidden, false);
}

// Sets the text, the bar and the price but no visibility, so it suits only a card already drawn as
// running. The price stored here is what the finish-now question offers at the next tap.
void FloorView::showCardTime(int32_t slot, int64_t remain, int64_t total) {
    const int32_t k = slot - 1;
    if (!inRange(projCurrentRemainTimeTextArray, k)) return;
    if (projCurrentRemainTimeTextArray[k])
        projCurrentRemainTimeTextArray[k]->setText(NumberFormat::secondToHour(remain));
    setGaugeWidth(projectRedGageOnOfficeControlArray[k], remain, total);
    // The finish-now price goes down with the time left.
    if (inRange(projectCubePriceOnOfficeControl, k))
        projectCubePriceOnOfficeControl[static_cast<size_t>(k)] =
            ProjectRules::cubesForTime(static_cast<int32_t>(std::max<int64_t>(remain, 0)));
}

}  // namespace game::screens
