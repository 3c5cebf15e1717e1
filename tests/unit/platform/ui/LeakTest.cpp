/*
 * Opens, uses and takes down one window per case, then compares the number of live
 * reference-counted objects with the number before. A case fails if anything still holds a
 * reference to part of the window, be it the stage, the focus, a running touch or the pop-up
 * manager. Each case is a function that gets a fresh scene, and its local references end when it
 * returns, before the second count is taken.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/display/Quad.hpp"
#include "platform/ui/LabelItemRenderer.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/PickerList.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/TabBar.hpp"
#include "platform/ui/TextInput.hpp"
#include "tests/unit/platform/ui/UiScene.hpp"

using namespace platform::display;
using namespace platform::ui;
using platform::core::makeRef;
using platform::core::RefCounted;
using uitest::UiScene;

namespace {

struct LeakCase {
    const char* name;
    // Builds a window on the stage, uses it and takes it down again.
    std::function<void(UiScene&)> openUseAndClose;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const LeakCase& c, std::ostream* os) {
    *os << c.name;
}

class Leaks : public ::testing::TestWithParam<LeakCase> {};

TEST_P(Leaks, ClosingAWindowLeavesNothingAlive) {
    UiScene s;
    // Counted after the scene is built, so that the stage and other objects of the scene itself
    // are in both numbers.
    long before = RefCounted::liveCount();
    GetParam().openUseAndClose(s);
    EXPECT_EQ(RefCounted::liveCount(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, Leaks,
    ::testing::Values(LeakCase{"scrolledList",
                               [](UiScene& s) {
                                   auto list = makeRef<List>(640, 450);
                                   list->setItemRendererFactory(
                                       [] { return makeRef<LabelItemRenderer>(640, 90); });
                                   std::vector<std::any> rows(1000, std::any(std::string("row")));
                                   list->setDataProvider(std::move(rows));
                                   s.stage->addChild(list);
                                   s.drag({320, 400}, {320, 100}, 5);
                                   // The tap follows the drag with no frames between, when a throw
                                   // can still be under way, so the list is taken down after an
                                   // interrupted scroll as well as a plain one.
                                   s.tap({320, 40});
                                   s.run(1);
                                   list->removeFromParent(true);
                               }},
                      LeakCase{"openPickers",
                               [](UiScene& s) {
                                   auto picker = makeRef<PickerList>(140, 55);
                                   picker->setItems({"a", "b", "c"});
                                   s.stage->addChild(picker);
                                   s.tap({70, 27});
                                   // The first tap hits the middle of the picker; this one lands
                                   // 27 units below its 55-unit height, outside the picker itself.
                                   s.tap({70, 55 + 27});
                                   picker->removeFromParent(true);
                               }},
                      LeakCase{"focusedInput",
                               [](UiScene& s) {
                                   auto input = makeRef<TextInput>(400, 40);
                                   s.stage->addChild(input);
                                   s.tap({100, 20});
                                   s.stage->textInput("abc");
                                   // Removed while it still has the focus and without ending the
                                   // text entry, so letting go of the focus is part of what is
                                   // counted.
                                   input->removeFromParent(true);
                               }},
                      LeakCase{"tabsInAPopUp",
                               [](UiScene& s) {
                                   auto panel = makeRef<Sprite>();
                                   auto tabs = makeRef<TabBar>(400, 50);
                                   tabs->setTabs({"a", "b"});
                                   panel->addChild(tabs);
                                   PopUpManager::addPopUp(panel, true, true, s.stage);
                                   // Tapped by its label, because centring the pop-up makes the
                                   // tab's place on the stage depend on the panel's size.
                                   s.harness.tap("b");
                                   // The overlay made for the modal pop-up has to go along with
                                   // the panel for the counts to agree.
                                   PopUpManager::removePopUp(panel.get(), true);
                               }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
