#pragma once
// Where the finger of each pointing row goes: the hole that the blocker leaves open over the
// pointed control, the band the blocker keeps below it, the finger's place and what happens to
// the scrolling list under it. Places are design units from the stage's top left; a few follow
// the bottom bar or the centred pop-up panel, whose places depend on the screen.
#include <array>
#include <cstdint>
#include <optional>

#include "game/view/tutorial/TutorialSite.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace game {

// A height on the stage, from its top, from the bottom bar's top edge or from the top of a
// 600-unit panel centred between the bars.
struct StageLevel {
    enum class From { TOP, BOTTOM_BAR, CENTRED_PANEL };
    From from = From::TOP;
    double offset = 0;
};

// What the case does to the list under the hole, until that list is built again.
enum class ScrollEffect {
    NONE,
    LOCK_HOME,          // the home tower stops scrolling
    LOCK_FLOOR_VIEW,    // the floor view stops scrolling
    FLOOR_VIEW_TO_500,  // the floor view jumps to 500 and stops there
    LOCK_STOCK,         // the market window stops scrolling
};

struct PointingCase {
    int32_t dialogId = 0;
    int32_t indicate = 0;
    double left = 0, right = 0;
    StageLevel top, bottom;
    // The blocker's band below the hole; none leaves everything below the hole's band open.
    std::optional<double> bottomBand;
    double fingerX = 0;
    StageLevel fingerY;
    ScrollEffect scroll = ScrollEffect::NONE;
    // The name the pointed control has on its screen.
    const char* control = "";
    TutorialSite site = TutorialSite::LOBBY_APPLICANTS;
};

// The screen a case is laid out on.
struct PointingFrame {
    double stageWidth = 640;
    double stageHeight = 1136;
    double bottomBarTop = 0;
    double centredPanelTop = 0;
};

// A case laid out: the hole, the four blocker pieces around it (top band, left, right, bottom
// band) and the finger's top left corner.
struct PointingLayout {
    platform::display::Rectangle hole;
    std::array<platform::display::Rectangle, 4> pieces;
    platform::display::Point finger;
};

class PointingCases {
public:
    // The case of a pointing row; none for a pair that no script holds.
    static const PointingCase* find(int32_t dialogId, int32_t indicate);
    // The case of a tutorial that points at that control; none when it points elsewhere.
    static const PointingCase* find(int32_t dialogId, TutorialSite site);
    // The bottom band reaches the stage's real bottom however tall the screen; without a band
    // the fourth piece is a dot in the corner that covers nothing of use. Where the pointed
    // control stands on this screen (`control`, in stage units) the hole's middle misses it, as
    // on a stage of another height whose list cannot scroll as far, the hole and the finger
    // move onto its middle.
    static PointingLayout layOut(const PointingCase& pointing, const PointingFrame& frame,
                                 std::optional<platform::display::Rectangle> control = {});
};

}  // namespace game
