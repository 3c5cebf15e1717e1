/*
 * Drives tab bars and picker lists by touch and from code, and checks selection, labels, scrolling
 * and the CHANGE events sent. Each scene records the index carried by every CHANGE it hears, so a
 * test can compare the whole sequence and notice a missing or repeated event. Touch points are
 * computed from the same sizes the scenes lay out with, so a change to a scene's layout must be
 * carried into its point helpers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Quad.hpp"
#include "platform/ui/PickerList.hpp"
#include "platform/ui/TabBar.hpp"
#include "tests/unit/platform/ui/UiScene.hpp"

using namespace platform::display;
using namespace platform::ui;
using platform::core::makeRef;
using platform::core::Ref;
using uitest::UiScene;

namespace {

// Three tabs in 636 x 50 at (2, 110), 2 units apart: each 632 / 3 wide.
struct TabScene : UiScene {
    Ref<TabBar> tabs = makeRef<TabBar>(636, 50);
    std::vector<int> changes;
    TabScene() {
        tabs->setPosition(2, 110);
        tabs->setGap(2);
        tabs->setTabSkinFactories([] { return makeRef<Quad>(8, 8, 0x999999); },
                                  [] { return makeRef<Quad>(8, 8, 0x3D7CAF); });
        tabs->setTabs({"company", "level", "fame"});
        stage->addChild(tabs);
        // The listener goes on after setTabs, so nothing sent while the tabs are first built is
        // recorded. The fallback -9 is no valid index and would expose an event without data.
        tabs->addEventListener(Event::CHANGE,
                               [this](Event& e) { changes.push_back(e.dataOr(-9)); });
    }
    // Tab width is (636 - 2 * 2) / 3. For tab 1 this gives 2 + 316 + 2 = 320, and y is 110 + 50 /
    // 2.
    Point centreOf(int tab) const { return {2 + (tab + 0.5) * (632.0 / 3) + 2 * tab, 135}; }
    // Relies on the child order inside a tab: child 0 is the normal skin and child 1 the selected
    // one. The index must be in range, since tabAt returns null outside it.
    bool showsSelected(int tab) const {
        auto* sprite = tabs->tabAt(tab);
        return sprite->getChildAt(1)->visible() && !sprite->getChildAt(0)->visible();
    }
};

TEST(TabBar, LaysOutEqualTabsWithTheFirstSelected) {
    TabScene s;
    ASSERT_EQ(s.tabs->numTabs(), 3);
    EXPECT_EQ(s.tabs->selectedIndex(), 0);
    EXPECT_TRUE(s.showsSelected(0));
    EXPECT_FALSE(s.showsSelected(1));
    EXPECT_DOUBLE_EQ(s.tabs->tabAt(2)->x(), 2 * (632.0 / 3 + 2));
    EXPECT_DOUBLE_EQ(s.tabs->tabAt(1)->width(), 632.0 / 3);
    EXPECT_EQ(s.tabs->tabAt(1)->name(), "level");
    EXPECT_EQ(s.tabs->labelAt(2), "fame");
    EXPECT_EQ(s.tabs->labelAt(3), "");
    EXPECT_EQ(s.tabs->tabAt(-1), nullptr);
    EXPECT_TRUE(s.changes.empty());
}

TEST(TabBar, ATapSelectsAndSendsChangeOnce) {
    TabScene s;
    s.tap(s.centreOf(1));
    EXPECT_EQ(s.tabs->selectedIndex(), 1);
    EXPECT_TRUE(s.showsSelected(1));
    EXPECT_FALSE(s.showsSelected(0));
    // Tapping the tab that is already selected sends nothing, so 1 appears once in the list.
    s.tap(s.centreOf(1));
    s.tap(s.centreOf(2));
    EXPECT_EQ(s.changes, (std::vector<int>{1, 2}));
    // Tabs carry their label as name, which lets the harness find one without coordinates.
    EXPECT_TRUE(s.harness.tap("company"));
    EXPECT_EQ(s.changes, (std::vector<int>{1, 2, 0}));
}

TEST(TabBar, ATouchThatEndsOnAnotherTabSelectsNothing) {
    TabScene s;
    s.drag(s.centreOf(0), s.centreOf(2), 4);
    // Indexes out of range are ignored, not clamped: clamping 7 would have selected tab 2 and sent
    // a CHANGE.
    s.tabs->setSelectedIndex(7);
    s.tabs->setSelectedIndex(-1);
    EXPECT_EQ(s.tabs->selectedIndex(), 0);
    EXPECT_TRUE(s.changes.empty());
    s.tabs->setSelectedIndex(2);  // from code
    EXPECT_EQ(s.changes, (std::vector<int>{2}));
    s.tabs->setTabs({"a", "b"});  // new tabs start on the first again
    EXPECT_EQ(s.tabs->selectedIndex(), 0);
    // Going back to the first tab through setTabs sends no CHANGE, so the list still ends at 2.
    EXPECT_EQ(s.changes, (std::vector<int>{2}));
}

// Two fixed entries come first, so floor f has index f + 1: "3F" is item 4, and floors(40) has 42
// items.
std::vector<std::string> floors(int n) {
    std::vector<std::string> items{"all", "not seated"};
    for (int f = 1; f <= n; ++f) items.push_back(std::to_string(f) + "F");
    return items;
}

// Four pickers of 140 x 55 side by side, each list five rows high 60 units below its button.
struct PickerScene : UiScene {
    std::vector<Ref<PickerList>> pickers;
    // Four empty vectors, one per picker: the braces pick the size constructor, because an int
    // doesn't convert implicitly to a vector.
    std::vector<std::vector<int>> changes{4};
    PickerScene() {
        for (int k = 0; k < 4; ++k) {
            auto p = makeRef<PickerList>(140, 55);
            p->setX(140 * k);
            p->setPrompt("all");
            p->list().setY(60);
            p->list().setSnapToPages(true);
            p->setItems(k == 0 ? floors(40) : std::vector<std::string>{"all", "a", "b", "c"});
            stage->addChild(p);
            // k is captured by value, so each listener keeps writing to its own picker's slot
            // after the loop has moved on.
            p->addEventListener(Event::CHANGE,
                                [this, k](Event& e) { changes[k].push_back(e.dataOr(-9)); });
            pickers.push_back(p);
        }
    }
    Point button(int k) const { return {140.0 * k + 70, 27}; }
    // visibleRow counts from the top of the visible part of the list, not from item 0. Row 2 has
    // its centre at 60 + 110 + 27 = 197.
    Point row(int k, int visibleRow) const { return {140.0 * k + 70, 60.0 + 55 * visibleRow + 27}; }
};

TEST(PickerList, SeveralListsOpenAndCloseEachOnItsOwnButton) {
    PickerScene s;
    EXPECT_FALSE(s.pickers[0]->isOpen());
    EXPECT_EQ(s.pickers[0]->button().text(), "all");
    s.tap(s.button(0));
    // Opening a second list leaves the first one open.
    s.tap(s.button(2));
    EXPECT_TRUE(s.pickers[0]->isOpen());
    EXPECT_FALSE(s.pickers[1]->isOpen());
    EXPECT_TRUE(s.pickers[2]->isOpen());
    s.tap(s.button(0));
    EXPECT_FALSE(s.pickers[0]->isOpen());
    EXPECT_TRUE(s.pickers[2]->isOpen());
}

TEST(PickerList, AChoiceLabelsTheButtonAndLeavesTheListOpen) {
    PickerScene s;
    s.tap(s.button(3));
    s.tap(s.row(3, 2));
    EXPECT_EQ(s.pickers[3]->selectedIndex(), 2);
    EXPECT_EQ(s.pickers[3]->button().text(), "b");
    EXPECT_EQ(s.changes[3], (std::vector<int>{2}));
    EXPECT_TRUE(s.pickers[3]->isOpen());
    EXPECT_TRUE(s.changes[0].empty());
}

TEST(PickerList, AClosedListTakesNoTouches) {
    PickerScene s;
    auto under = makeRef<Quad>(640, 400);
    under->setY(200);
    // Index 0 puts the quad beneath the pickers. It covers y 200 to 600, so row 3 at y = 252 lies
    // over it and hits the quad as long as the list is closed.
    s.stage->addChildAt(under, 0);
    EXPECT_EQ(s.stage->hitTest(s.row(1, 3)), under.get());
    s.tap(s.row(1, 3));
    // -1 means nothing is chosen.
    EXPECT_EQ(s.pickers[1]->selectedIndex(), -1);
    s.tap(s.button(1));
    EXPECT_NE(s.stage->hitTest(s.row(1, 3)), under.get());
}

TEST(PickerList, ChoiceFromCodeScrollsItsPageIntoView) {
    PickerScene s;
    s.pickers[0]->setSelectedIndex(4);
    EXPECT_EQ(s.pickers[0]->button().text(), "3F");
    EXPECT_EQ(s.pickers[0]->list().verticalScrollPosition(), 0);
    // Pages hold five rows, 5 * 55 = 275 units. Item 4 is still on page 0, while item 12 is on
    // page 12 / 5 = 2, at 550. The list scrolls although it was never opened.
    s.pickers[0]->setSelectedIndex(12);
    EXPECT_EQ(s.pickers[0]->list().verticalScrollPosition(), 2 * 275);
    EXPECT_EQ(s.changes[0], (std::vector<int>{4, 12}));
    s.pickers[0]->setItems(floors(3));
    EXPECT_EQ(s.pickers[0]->button().text(), "all");
}

TEST(PickerList, ADragThroughTheListTurnsWholePages) {
    PickerScene s;
    s.tap(s.button(0));
    // The finger moves up two rows, 110 units. That is less than half a page, yet the list settles
    // on the next whole page, and the touch picks no row.
    s.drag(s.row(0, 4), s.row(0, 2), 8);
    s.run(1);
    EXPECT_EQ(s.pickers[0]->list().verticalScrollPosition(), 275);
    EXPECT_EQ(s.pickers[0]->selectedIndex(), -1);
}

}  // namespace
