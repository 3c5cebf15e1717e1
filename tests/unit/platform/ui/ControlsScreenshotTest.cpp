/*
 * Puts a tab bar, a list, a gauge and two text inputs on one stage, drives them with simulated
 * touches and typed text, and has the harness save the picture. The assertions check the state of
 * the scene on the way and that a picture file came out; no pixels are compared. Order matters:
 * the font "ko" is registered before the labels that name it, and the list and the first input are
 * on the stage before they are touched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/display/FontRegistry.hpp"
#include "platform/display/Quad.hpp"
#include "platform/ui/LabelItemRenderer.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/ProgressBar.hpp"
#include "platform/ui/TabBar.hpp"
#include "platform/ui/TextInput.hpp"
#include "tests/unit/platform/ui/UiScene.hpp"

using namespace platform::display;
using namespace platform::ui;
using platform::core::makeRef;
using uitest::UiScene;

namespace {

// A screen of a tab bar, a scrolled list of 1,000 rows, a gauge and a focused text input with a
// composition under way, written to build/screenshots/ui_controls.png for a person to look at.
TEST(ControlsScreenshot, ScrolledListTabBarAndTextInput) {
    FontRegistry::reset();
    ASSERT_TRUE(
        FontRegistry::registerFont("ko", "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf"));
    UiScene s;
    s.stage->setColor(0xE8E2D0);

    auto tabs = makeRef<TabBar>(636, 50);
    tabs->setPosition(2, 20);
    tabs->setGap(2);
    tabs->setTabSkinFactories([] { return makeRef<Quad>(8, 8, 0x8FA8BF); },
                              [] { return makeRef<Quad>(8, 8, 0x3D7CAF); });
    tabs->setLabelFactory([] { return makeRef<TextField>(0, 0, "", "ko", 24, 0xFFFFFF, true); });
    tabs->setTabs({"회사", "레벨", "명성"});
    tabs->setSelectedIndex(1);
    s.stage->addChild(tabs);

    auto list = makeRef<List>(640, 540);
    list->setY(80);
    list->setItemRendererFactory([] {
        auto row = makeRef<LabelItemRenderer>(640, 90);
        // Index 0 puts the backing behind the label; its 88 units in a row of 90 leave a thin line
        // between rows.
        row->addChildAt(makeRef<Quad>(640, 88, 0xFFFFFF), 0);
        row->label().setFontName("ko");
        row->label().setFontSize(28);
        row->label().setHAlign(HAlign::Left);
        row->label().setX(24);
        row->setLabelFunction([](const std::any& item) {
            int n = std::any_cast<int>(item);
            return std::to_string(n + 1) + "위  탈로우 브룩 " + std::to_string(n * 137 % 9000) +
                   "원";
        });
        return row;
    });
    std::vector<std::any> rows;
    for (int i = 0; i < 1000; ++i) rows.emplace_back(i);
    list->setDataProvider(std::move(rows));
    s.stage->addChild(list);
    // The finger stays inside the list, which spans y 80 to 620, and the six seconds afterwards
    // let the throw die out.
    s.drag({320, 560}, {320, 160}, 8);
    s.run(6);
    ASSERT_FALSE(list->isScrolling());
    // The finger travels just 400 units, so the content gets past 400 only if a throw went on
    // after the release.
    ASSERT_GT(list->verticalScrollPosition(), 400);
    // Takes the row after the topmost visible one: at a position of 1000, 1000 / 90 gives 11, and
    // row 12 has a renderer because it is in view.
    list->setSelectedIndex(
        list->itemRendererAt(static_cast<int>(list->verticalScrollPosition() / 90) + 1)->index());

    auto gauge = makeRef<ProgressBar>(400, 22);
    gauge->setPosition(120, 650);
    gauge->setPadding(4);
    gauge->setMaximum(3600);
    // 2400 of 3600 fills two thirds of the 392 units left inside the padding.
    gauge->setValue(2400);
    s.stage->addChild(gauge);

    auto input = makeRef<TextInput>(423, 42);
    input->setPosition(108, 720);
    input->textField().setFontName("ko");
    input->textField().setFontSize(28);
    s.stage->addChild(input);
    // The tap falls inside the input (x 108 to 531, y 720 to 762) and gives it the focus, without
    // which the typed text would not reach it.
    s.tap({200, 740});
    s.stage->textInput("Tallow브룩");
    input->setComposition("\uD68C");  // a syllable still being composed
    ASSERT_TRUE(input->hasFocus());

    auto password = makeRef<TextInput>(423, 42);
    password->setPosition(108, 790);
    password->setDisplayAsPassword(true);
    password->setText("secret");
    s.stage->addChild(password);

    std::string path = std::string(TB_BINARY_DIR) + "/screenshots/ui_controls.png";
    // A picture from an earlier run would otherwise satisfy the size check below.
    std::filesystem::remove(path);
    ASSERT_TRUE(s.harness.screenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 2000u);
    FontRegistry::reset();
}

}  // namespace
