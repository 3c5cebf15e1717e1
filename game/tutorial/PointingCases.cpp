/*
 * Holds the fixed table of places a tutorial finger can point at and turns one entry into
 * rectangles for the current screen. A caller finds an entry by dialog and either its step number
 * or its site, then has it laid out: heights are resolved against the frame, the hole is shifted
 * if it misses the real control, and the blocker pieces are cut around the result. The table is
 * constant, so the pointers handed out stay valid.
 */
#include "game/tutorial/PointingCases.hpp"

#include <algorithm>

namespace game {

namespace {

using From = StageLevel::From;
using Site = TutorialSite;
using Scroll = ScrollEffect;

// These three helpers name the edge a height is measured from, so that one table can mix stage,
// bar and panel heights.
constexpr StageLevel top(double y) {
    return {From::TOP, y};
}
constexpr StageLevel bar(double y) {
    return {From::BOTTOM_BAR, y};
}
constexpr StageLevel panel(double y) {
    return {From::CENTRED_PANEL, y};
}

// The shapes that several steps share.
struct Shape {
    double left, right;
    StageLevel top, bottom;
    // A minimum rather than an exact height: layOut stretches it when the stage reaches further
    // down.
    std::optional<double> band;
    double fingerX;
    StageLevel fingerY;
};
constexpr Shape kQuestionYes{350, 550, top(550), top(650), 600, 410, top(650)};
// Follows the bar: with the bar's top at 1036 the hole runs from 1036 to 1136.
constexpr Shape kBottomBarHome{1, 125, bar(0), bar(100), std::nullopt, 30, bar(30)};
constexpr Shape kFirstFloor{10, 630, top(370), top(450), 600, 300, top(400)};
constexpr Shape kStaffCardButton{200, 440, panel(470), panel(542), 400, 290, panel(520)};
constexpr Shape kFirstProjectRow{440, 610, top(446), top(526), 800, 500, top(480)};
constexpr Shape kPracticeHolding{410, 630, top(380), top(450), 800, 430, top(420)};

// Joins a shape with what differs between the steps that use it. PointingCase is filled by
// position, so a field added or moved there must be matched here.
constexpr PointingCase at(int32_t id, int32_t indicate, const Shape& s, Scroll scroll,
                          const char* control, Site site) {
    return {id,     indicate,  s.left,    s.right, s.top,   s.bottom,
            s.band, s.fingerX, s.fingerY, scroll,  control, site};
}

// A dialog and step number must stay unique as a pair, since the search stops at the first match
// and a second entry would never be found. Sites may repeat within a dialog.
constexpr PointingCase kCases[] = {
    at(1001, 1, {1, 120, top(600), top(700), 600, 50, top(680)}, Scroll::LOCK_HOME,
       "applicantsListBtn", Site::LOBBY_APPLICANTS),
    at(1001, 2, {466, 616, top(218), top(294), 900, 520, top(270)}, Scroll::NONE,
       "hireApplicantBtn", Site::HIRE_BUTTON),
    at(1001, 3, kQuestionYes, Scroll::NONE, "yesBtn", Site::HIRE_YES),
    at(1001, 4, kBottomBarHome, Scroll::NONE, "homeBtn", Site::HOME_BUTTON),
    at(1001, 5, kFirstFloor, Scroll::LOCK_HOME, "floorBtn1", Site::FLOOR_BUTTON),
    at(1001, 6, {20, 152, top(256), top(388), 800, 70, top(350)}, Scroll::LOCK_FLOOR_VIEW,
       "officeDesk1", Site::EMPTY_DESK),
    at(1001, 7, {20, 180, top(280), top(430), 600, 80, top(410)}, Scroll::NONE, "staffBox0",
       Site::SEAT_PICK_BOX),
    at(1001, 8, kStaffCardButton, Scroll::NONE, "placementBtn", Site::PLACEMENT_BUTTON),
    at(1001, 9, {172, 304, top(256), top(388), 800, 222, top(350)}, Scroll::LOCK_FLOOR_VIEW,
       "officeDesk2", Site::EMPTY_DESK),
    at(1001, 10, {184, 344, top(280), top(430), 600, 224, top(410)}, Scroll::NONE, "staffBox1",
       Site::SEAT_PICK_BOX),
    at(1001, 11, kStaffCardButton, Scroll::NONE, "placementBtn", Site::PLACEMENT_BUTTON),
    at(1001, 12, kFirstProjectRow, Scroll::FLOOR_VIEW_TO_500, "startBtn1", Site::PROJECT_START),
    at(1001, 13, kFirstFloor, Scroll::LOCK_HOME, "floorBtn1", Site::FLOOR_BUTTON),
    at(1001, 14, kFirstProjectRow, Scroll::FLOOR_VIEW_TO_500, "immediateCompleteBtn1",
       Site::PROJECT_FINISH_NOW),
    at(1001, 15, kQuestionYes, Scroll::NONE, "yesBtn", Site::PROJECT_FINISH_YES),
    at(1001, 16, kFirstProjectRow, Scroll::FLOOR_VIEW_TO_500, "getMoneyBtn1", Site::PROJECT_REWARD),
    at(1001, 17, kBottomBarHome, Scroll::NONE, "homeBtn", Site::HOME_BUTTON),
    at(1001, 18, {250, 410, top(170), top(290), 900, 294, top(270)}, Scroll::LOCK_HOME, "lockBtn",
       Site::FLOOR_LOCK),
    at(1001, 19, kQuestionYes, Scroll::NONE, "yesBtn", Site::BUILD_YES),
    at(1001, 20, {370, 446, top(222), top(282), 900, 390, top(262)}, Scroll::LOCK_HOME,
       "buildCompleteBtn", Site::BUILD_FINISH_NOW),
    at(1001, 21, kQuestionYes, Scroll::NONE, "yesBtn", Site::BUILD_FINISH_YES),
    at(1004, 1, {430, 630, top(260), top(320), 900, 510, top(320)}, Scroll::LOCK_STOCK,
       "stockOwnTab", Site::STOCK_OWN_TAB),
    at(1004, 2, kPracticeHolding, Scroll::LOCK_STOCK, "stockSellBtn", Site::STOCK_SELL),
    at(1004, 3, kPracticeHolding, Scroll::LOCK_STOCK, "stockSellBtn", Site::STOCK_SELL),
    at(1005, 1, {540, 614, bar(-30), bar(90), std::nullopt, 560, bar(20)}, Scroll::NONE,
       "campus_btnBuild", Site::CAMPUS_BUILD),
    at(1005, 2, {210, 540, top(450), top(510), 600, 360, top(490)}, Scroll::NONE, "constructBtn",
       Site::CATALOGUE_BUILD),
    at(1005, 3, {35, 104, top(606), top(672), 600, 55, top(640)}, Scroll::NONE, "campusPlot9",
       Site::CAMPUS_PLOT),
    at(1005, 4, {225, 305, top(530), top(594), 600, 250, top(570)}, Scroll::NONE,
       "campus_btnConfirm", Site::CAMPUS_CONFIRM),
};

// TOP needs no base, as its offset already counts from the stage's top: with the bar at 1036,
// bar(30) gives 1066 while top(30) stays 30.
double resolve(StageLevel level, const PointingFrame& frame) {
    switch (level.from) {
        case From::BOTTOM_BAR:
            return frame.bottomBarTop + level.offset;
        case From::CENTRED_PANEL:
            return frame.centredPanelTop + level.offset;
        case From::TOP:
            break;
    }
    return level.offset;
}

}  // namespace

const PointingCase* PointingCases::find(int32_t dialogId, int32_t indicate) {
    const auto* found = std::find_if(std::begin(kCases), std::end(kCases), [&](const auto& c) {
        return c.dialogId == dialogId && c.indicate == indicate;
    });
    return found == std::end(kCases) ? nullptr : found;
}

// A site that a dialog points at more than once gives its earliest step: FLOOR_BUTTON in 1001
// yields step 5, not 13.
const PointingCase* PointingCases::find(int32_t dialogId, TutorialSite site) {
    const auto* found = std::find_if(std::begin(kCases), std::end(kCases), [&](const auto& c) {
        return c.dialogId == dialogId && c.site == site;
    });
    return found == std::end(kCases) ? nullptr : found;
}

namespace {

// How far a span whose middle is `middle` moves to put it on the span from `low` to `high`: not
// at all while it is on it already.
double onto(double middle, double low, double high) {
    // The upper end is excluded. For a span from 500 to 600, a middle of 450 moves by 100, 550
    // stays, and 600 itself moves by -50.
    return middle >= low && middle < high ? 0 : (low + high) / 2 - middle;
}

}  // namespace

PointingLayout PointingCases::layOut(const PointingCase& pointing, const PointingFrame& frame,
                                     std::optional<platform::display::Rectangle> control) {
    using platform::display::Rectangle;
    double l = pointing.left, r = pointing.right;
    double t = resolve(pointing.top, frame), u = resolve(pointing.bottom, frame);
    double dx = 0, dy = 0;
    // Each axis is judged apart, so a control that is off only in height leaves the hole's x
    // alone. Both edges of an axis shift equally, which keeps the hole's size.
    if (control) {
        dx = onto((l + r) / 2, control->x, control->right());
        dy = onto((t + u) / 2, control->y, control->bottom());
        l += dx;
        r += dx;
        t += dy;
        u += dy;
    }
    PointingLayout layout;
    layout.hole = {l, t, r - l, u - t};
    // The pieces meet the hole's edges without overlapping. On a 640 by 1136 stage, kQuestionYes
    // leaves a hole of 200 by 100 at (350, 550), with 550 units blocked above, 350 to its left and
    // 90 to its right.
    layout.pieces[0] = {0, 0, frame.stageWidth, t};
    layout.pieces[1] = {0, t, l, u - t};
    layout.pieces[2] = {r, t, frame.stageWidth - r, u - t};
    // For that hole the band starts at 650 and is 600 high, since only 486 units of stage remain;
    // on a stage 1400 high it grows to 750.
    layout.pieces[3] = pointing.bottomBand
                           ? Rectangle{0, u, frame.stageWidth,
                                       std::max(*pointing.bottomBand, frame.stageHeight - u)}
                           : Rectangle{0, 0, 1, 1};
    // The finger takes the hole's shift, so it keeps its place relative to the hole.
    layout.finger = {pointing.fingerX + dx, resolve(pointing.fingerY, frame) + dy};
    return layout;
}

}  // namespace game
