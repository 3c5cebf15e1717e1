#include "game/tutorial/PointingCases.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

using platform::display::Point;
using platform::display::Rectangle;

// A phone of the design height without banners, and a tall one with them.
constexpr PointingFrame kDesign{640, 1136, 1036, 518};
constexpr PointingFrame kTall{640, 1386, 1206, 643};

std::vector<const PointingCase*> allCases() {
    std::vector<const PointingCase*> cases;
    for (const auto& [id, count] : {std::pair{1001, 21}, {1004, 3}, {1005, 4}})
        for (int32_t indicate = 1; indicate <= count; ++indicate)
            cases.push_back(PointingCases::find(id, indicate));
    return cases;
}

TEST(PointingCases, TwentyEightCasesAndNoOthers) {
    for (const PointingCase* c : allCases()) ASSERT_NE(c, nullptr);
    EXPECT_EQ(PointingCases::find(1001, 22), nullptr);
    EXPECT_EQ(PointingCases::find(1002, 1), nullptr);
    EXPECT_EQ(PointingCases::find(1005, 0), nullptr);
}

// Down to the bottom band's end, a touch reaches the screen only inside the hole: the pieces
// leave the hole open and cover every other point. With a band that end is the stage's bottom,
// however tall the stage.
TEST(PointingCases, ThePiecesCoverEverythingButTheHole) {
    for (const PointingFrame& frame : {kDesign, kTall})
        for (const PointingCase* c : allCases()) {
            const PointingLayout layout = PointingCases::layOut(*c, frame);
            const double coveredTo = c->bottomBand ? frame.stageHeight : layout.hole.bottom();
            for (double y = 0.5; y < frame.stageHeight; y += 7)
                for (double x = 0.5; x < frame.stageWidth; x += 7) {
                    const Point p{x, y};
                    bool covered = false;
                    for (const Rectangle& piece : layout.pieces) covered |= piece.contains(p);
                    const bool inHole = layout.hole.contains(p);
                    const bool expected = !inHole && y < coveredTo;
                    if (covered != expected)
                        FAIL() << c->dialogId << "/" << c->indicate << " at " << x << "," << y
                               << " stage " << frame.stageHeight;
                }
        }
}

TEST(PointingCases, HolesFollowTheBottomBarAndTheCentredPanel) {
    struct Case {
        int32_t id, indicate;
        PointingFrame frame;
        Rectangle hole;
        Point finger;
    } cases[] = {
        {1001, 1, kTall, {1, 600, 119, 100}, {50, 680}},      // fixed on every stage
        {1001, 4, kDesign, {1, 1036, 124, 100}, {30, 1066}},  // the home button
        {1001, 17, kTall, {1, 1206, 124, 100}, {30, 1236}},
        {1001, 8, kDesign, {200, 988, 240, 72}, {290, 1038}},  // the staff card's button
        {1001, 11, kTall, {200, 1113, 240, 72}, {290, 1163}},
        {1005, 1, kDesign, {540, 1006, 74, 120}, {560, 1056}},  // the campus build button
    };
    for (const Case& c : cases) {
        const PointingLayout layout =
            PointingCases::layOut(*PointingCases::find(c.id, c.indicate), c.frame);
        EXPECT_EQ(layout.hole, c.hole) << c.id << "/" << c.indicate;
        EXPECT_EQ(layout.finger, c.finger) << c.id << "/" << c.indicate;
    }
}

// A list that cannot scroll as far on a short or a tall stage leaves its control elsewhere:
// the hole and the finger follow it there; a control under the hole's middle keeps the table's.
TEST(PointingCases, TheHoleFollowsItsControlWhereTheTableMissesIt) {
    const PointingCase& start = *PointingCases::find(1001, 12);
    const PointingLayout table = PointingCases::layOut(start, kDesign);
    EXPECT_EQ(PointingCases::layOut(start, kDesign, Rectangle{450, 456, 150, 60}).hole, table.hole);
    const PointingLayout lower = PointingCases::layOut(start, kTall, Rectangle{450, 684, 150, 60});
    EXPECT_EQ(lower.hole, (Rectangle{440, 674, 170, 80}));
    EXPECT_EQ(lower.finger, (Point{500, 708}));
    EXPECT_EQ(lower.pieces[0].height, 674) << "the top band reaches the moved hole";
    // The campus's pair of buttons stands where the picked plot puts it.
    const PointingCase& confirm = *PointingCases::find(1005, 4);
    const PointingLayout aside =
        PointingCases::layOut(confirm, kDesign, Rectangle{400, 522, 100, 80});
    EXPECT_EQ(aside.hole, (Rectangle{410, 530, 80, 64}));
    EXPECT_EQ(aside.finger, (Point{435, 570}));
}

}  // namespace
}  // namespace game
