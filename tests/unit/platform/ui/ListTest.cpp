/*
 * Tests a list that makes cells only for the rows in view and hands them on to other rows as it
 * scrolls. Test cells record what they drew, and a helper works out from the scroll position which
 * rows should be visible and compares every one with its cell. Around that, the tests cover
 * selection and its CHANGE events, new data, scrolling to a row, and the arithmetic of the tiled
 * and vertical layouts, the latter without a list. Rows are 90 high in a view of 450, which most
 * expected positions build on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Quad.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/TiledRowsLayout.hpp"
#include "platform/ui/VerticalLayout.hpp"
#include "tests/unit/platform/ui/UiScene.hpp"

using namespace platform::display;
using namespace platform::ui;
using platform::core::makeRef;
using platform::core::Ref;
using uitest::UiScene;

namespace {

// A 640 x 90 row that remembers what it last drew.
class Row : public ListItemRenderer {
public:
    Row() {
        setSize(640, 90);
        addChild(makeRef<Quad>(640, 88, 0x336699));
    }
    // The start values match no real row, and -2 also differs from the -1 that stands for no
    // selection, so a cell that never drew is noticed.
    int shownIndex = -2;
    int shownValue = -1;
    bool shownSelected = false;

protected:
    // Copies the state at the moment of drawing. A recycled cell that got a new index but did not
    // redraw keeps the old copies, and the helper below then fails.
    void commitData() override {
        shownIndex = index();
        // Null when the cell has no data or the data is not an int.
        const int* v = dataAs<int>();
        shownValue = v ? *v : -1;
        shownSelected = isSelected();
    }
};

std::vector<std::any> numbers(int count, int first = 0) {
    std::vector<std::any> items;
    for (int i = 0; i < count; ++i) items.emplace_back(first + i);
    return items;
}

// A list of 640 x 450 at y 100: five rows of 90 fill its view.
struct ListScene : UiScene {
    Ref<List> list = makeRef<List>(640, 450);
    std::vector<int> changes;

    explicit ListScene(int rows = 1000) {
        list->setY(100);
        list->setItemRendererFactory([] { return makeRef<Row>(); });
        // Values start at 5000, so row 2 holds 5002 and an index mistaken for a value shows up.
        list->setDataProvider(numbers(rows, 5000));
        stage->addChild(list);
        list->addEventListener(Event::CHANGE,
                               [this](Event& e) { changes.push_back(e.dataOr(-9)); });
    }

    // Every cell on the list is in view, where its item belongs, drawing its own item.
    void expectCellsMatchTheView() {
        double top = list->verticalScrollPosition();
        // The 449.999 keeps out a row that merely touches the bottom edge. At 0 the rows are 0 to
        // 4; at 50, 499.999 / 90 gives 5, so six rows show.
        int first = static_cast<int>(top / 90), last = static_cast<int>((top + 449.999) / 90);
        last = std::min(last, list->numItems() - 1);
        // A failed ASSERT leaves only this helper; the calling test goes on. With no rows, last is
        // -1 and the expected count is 0.
        ASSERT_EQ(list->numActiveRenderers(), last - first + 1) << "at " << top;
        for (int i = first; i <= last; ++i) {
            // The cast holds because the scene's factory makes nothing but Row.
            auto* row = static_cast<Row*>(list->itemRendererAt(i));
            ASSERT_NE(row, nullptr) << "row " << i << " at " << top;
            EXPECT_EQ(row->shownIndex, i);
            EXPECT_EQ(row->shownValue, 5000 + i);
            EXPECT_EQ(row->shownSelected, i == list->selectedIndex());
            // Cells are placed in content coordinates, so y does not change with the scroll
            // position.
            EXPECT_EQ(row->y(), i * 90.0);
        }
    }
};

TEST(List, ThousandRowsKeepOnlyTheVisibleCellsAndRecycleThem) {
    ListScene s;
    EXPECT_DOUBLE_EQ(s.list->maxVerticalScrollPosition(), 1000 * 90 - 450);
    s.expectCellsMatchTheView();
    EXPECT_EQ(s.list->numActiveRenderers(), 5);

    // By finger: drags and a throw.
    for (int i = 0; i < 3; ++i) {
        s.drag({320, 500}, {320, 200}, 6);
        // Five frames after the release the throw is still under way, so the cells are checked in
        // motion too.
        s.frames(5);
        s.expectCellsMatchTheView();
    }
    s.run(6);
    EXPECT_FALSE(s.list->isScrolling());
    s.expectCellsMatchTheView();
    // By code, in uneven steps to the very end and back.
    for (double y = 0; y < 90000; y += 1234.5) {
        s.list->setVerticalScrollPosition(y);
        s.expectCellsMatchTheView();
    }
    // Far past the end, this is held to 89550, where rows 995 to 999 fill the view.
    s.list->setVerticalScrollPosition(1e9);
    s.expectCellsMatchTheView();
    EXPECT_EQ(s.list->itemRendererAt(999)->y(), 999 * 90.0);
    s.list->scrollToPosition(0, 0, 0.5);
    s.run(0.5);
    s.expectCellsMatchTheView();
    // A view of 450 straddles at most six rows; one more cell was made to measure the rows.
    EXPECT_LE(s.list->numCreatedRenderers(), 7);
    // Cells waiting for reuse are not left among the children of the content.
    EXPECT_EQ(s.list->content().numChildren(), s.list->numActiveRenderers());
}

TEST(List, ATapSelectsTheCellAndSendsChange) {
    ListScene s;
    // Row 2 covers y 280 to 370 on the stage, and the tap is at 320.
    s.tap({320, 100 + 2 * 90 + 40});
    EXPECT_EQ(s.list->selectedIndex(), 2);
    ASSERT_NE(s.list->selectedItem(), nullptr);
    EXPECT_EQ(std::any_cast<int>(*s.list->selectedItem()), 5002);
    EXPECT_EQ(s.changes, (std::vector<int>{2}));
    EXPECT_TRUE(s.list->itemRendererAt(2)->isSelected());

    s.tap({320, 100 + 2 * 90 + 40});  // selected already: nothing new
    s.tap({320, 100 + 4 * 90 + 10});
    EXPECT_EQ(s.changes, (std::vector<int>{2, 4}));
    EXPECT_FALSE(s.list->itemRendererAt(2)->isSelected());
    s.expectCellsMatchTheView();
}

TEST(List, ADragOrATouchThatEndsElsewhereSelectsNothing) {
    ListScene s;
    s.drag({320, 400}, {320, 200});
    s.run(5);
    EXPECT_EQ(s.list->selectedIndex(), -1);
    // Off the list, where no row is, with the list held still.
    s.list->setVerticalScrollPolicy(ScrollPolicy::Off);
    // Pressed on row 0 and released at 700, below the list's bottom edge at 550.
    s.press({320, 150});
    s.frame();
    s.move({320, 700});
    s.release({320, 700});
    EXPECT_EQ(s.list->selectedIndex(), -1);
    EXPECT_TRUE(s.changes.empty());
}

TEST(List, SelectionClearedByCodeAndByNewData) {
    ListScene s;
    s.list->setSelectedIndex(3);
    s.list->setSelectedIndex(-1);
    s.list->setSelectedIndex(7);
    // An index beyond the 1000 rows clears the selection, and is recorded as -1.
    s.list->setSelectedIndex(5000);  // out of range
    s.list->setSelectedIndex(1);
    // New data drops the selection of row 1, which adds the final -1.
    s.list->setDataProvider(numbers(20, 5000));
    EXPECT_EQ(s.list->selectedIndex(), -1);
    EXPECT_EQ(s.list->selectedItem(), nullptr);
    EXPECT_EQ(s.changes, (std::vector<int>{3, -1, 7, -1, 1, -1}));
    s.expectCellsMatchTheView();
}

TEST(List, ASelectedRowKeepsItsMarkAcrossRecycling) {
    ListScene s;
    s.list->setSelectedIndex(2);
    // Row 2's cell leaves the view and serves other rows, so the mark has to come back from the
    // list's selected index and not from the cell.
    s.list->setVerticalScrollPosition(50000);
    s.expectCellsMatchTheView();
    s.list->setVerticalScrollPosition(0);
    s.expectCellsMatchTheView();
    EXPECT_TRUE(static_cast<Row*>(s.list->itemRendererAt(2))->shownSelected);
}

TEST(List, FewerRowsPullTheViewBackInside) {
    ListScene s;
    s.list->setVerticalScrollPosition(80000);
    s.list->setDataProvider(numbers(8, 5000));
    // Eight rows are 720 high, so the furthest position is 270, with rows 3 to 7 in view.
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 8 * 90 - 450);
    s.expectCellsMatchTheView();
    s.list->setDataProvider({});
    EXPECT_EQ(s.list->numActiveRenderers(), 0);
    EXPECT_EQ(s.list->maxVerticalScrollPosition(), 0);
}

TEST(List, WithoutAHeightItShowsEveryRowAndDoesNotScroll) {
    UiScene s;
    // A height of 0 means none was given: the list grows to its content, 1080 for twelve rows, and
    // so has nothing to scroll.
    auto list = makeRef<List>(640, 0);
    list->setItemRendererFactory([] { return makeRef<Row>(); });
    list->setDataProvider(numbers(12));
    s.stage->addChild(list);
    EXPECT_EQ(list->numActiveRenderers(), 12);
    EXPECT_DOUBLE_EQ(list->height(), 12 * 90);
    EXPECT_EQ(list->maxVerticalScrollPosition(), 0);
}

TEST(List, ScrollToDisplayIndexMovesTheLeastWay) {
    ListScene s;
    s.list->scrollToDisplayIndex(3);  // in view already
    EXPECT_EQ(s.list->verticalScrollPosition(), 0);
    s.list->scrollToDisplayIndex(10);  // below: its bottom at the view's bottom
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 11 * 90 - 450);
    s.list->scrollToDisplayIndex(1);  // above: its top at the view's top
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 90);
    s.list->setSnapToPages(true);
    // Without paging, the least way to row 12 would end at 13 * 90 - 450 = 720; with it, the list
    // goes to the start of the 450-unit page that holds the row.
    s.list->scrollToDisplayIndex(12, 0.3);
    s.run(0.3);
    EXPECT_DOUBLE_EQ(s.list->verticalScrollPosition(), 900);  // the page of rows 10..14
}

struct TileCase {
    const char* name;
    double listWidth;
    double padding, gap;
    // 0 leaves the number of columns to the width.
    int requestedColumns;
    int index;
    Point cellAt;
    double contentHeight;  // of ten cells of 132 x 132
};

void PrintTo(const TileCase& c, std::ostream* os) {
    *os << c.name;
}

class Tiles : public ::testing::TestWithParam<TileCase> {};

class Cell : public ListItemRenderer {
public:
    Cell() { setSize(132, 132); }
};

TEST_P(Tiles, PlaceCellsInRows) {
    const TileCase& c = GetParam();
    UiScene s;
    // A height of 2000 exceeds the tallest case, 1320, so all ten cells exist and there is nothing
    // to scroll.
    auto list = makeRef<List>(c.listWidth, 2000);
    auto layout = std::make_unique<TiledRowsLayout>();
    layout->setPadding(c.padding);
    layout->setGap(c.gap);
    layout->setRequestedColumnCount(c.requestedColumns);
    list->setLayout(std::move(layout));
    list->setItemRendererFactory([] { return makeRef<Cell>(); });
    list->setDataProvider(numbers(10));
    s.stage->addChild(list);
    ASSERT_EQ(list->numActiveRenderers(), 10);
    EXPECT_EQ(list->itemRendererAt(c.index)->x(), c.cellAt.x);
    EXPECT_EQ(list->itemRendererAt(c.index)->y(), c.cellAt.y);
    EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(
        list->layout().contentSize(10, list->layout().columns(c.listWidth, 132), 132, 132).y,
        c.contentHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, Tiles,
    ::testing::Values(
        // The staff book: padding 30 and gaps of 14 give four columns on 640.
        TileCase{"fourAcross", 640, 30, 14, 0, 5, {30 + 146, 30 + 146}, 30 + 3 * 132 + 2 * 14 + 30},
        TileCase{"firstCell", 640, 30, 14, 0, 0, {30, 30}, 30 + 3 * 132 + 2 * 14 + 30},
        TileCase{
            "narrowFitsTwo", 320, 10, 10, 0, 3, {10 + 142, 10 + 142}, 10 + 5 * 132 + 4 * 10 + 10},
        TileCase{"tooNarrowStillOne", 100, 0, 0, 0, 2, {0, 264}, 10 * 132},
        TileCase{"requestedThree", 640, 0, 20, 3, 4, {152, 152}, 4 * 132 + 3 * 20}),
    [](const auto& info) { return info.param.name; });

TEST(ListLayout, VisibleRangeCoversPartlyShownRows) {
    VerticalLayout layout;
    layout.setPadding(10, 0, 10, 0);
    layout.setVerticalGap(10);  // rows of 90 a step of 100
    // The pair is the first index and the one after the last. Row i runs from 10 + 100 * i to 100
    // + 100 * i, so a view of 0 to 450 ends within row 4.
    EXPECT_EQ(layout.visibleRange(1000, 1, 90, 0, 450), (std::pair<int, int>{0, 5}));
    EXPECT_EQ(layout.visibleRange(1000, 1, 90, 50, 450), (std::pair<int, int>{0, 5}));
    // The view ends at 510, just where row 5 starts; touching is not enough. Ten units further
    // down, row 5 counts.
    EXPECT_EQ(layout.visibleRange(1000, 1, 90, 60, 450), (std::pair<int, int>{0, 5}));
    EXPECT_EQ(layout.visibleRange(1000, 1, 90, 70, 450), (std::pair<int, int>{0, 6}));
    // Pulled 200 past the top, the view ends at 250, inside row 2, and the first index stays 0.
    EXPECT_EQ(layout.visibleRange(1000, 1, 90, -200, 450), (std::pair<int, int>{0, 3}));
    // A row counts together with the gap below it: row 3 ends at 400, the view's top, and is still
    // included. The end is held to the seven items.
    EXPECT_EQ(layout.visibleRange(7, 1, 90, 400, 450), (std::pair<int, int>{3, 7}));
    // Two rows of four columns are touched, which gives items 0 to 7.
    EXPECT_EQ(layout.visibleRange(10, 4, 90, 0, 150), (std::pair<int, int>{0, 8}));
}

}  // namespace
