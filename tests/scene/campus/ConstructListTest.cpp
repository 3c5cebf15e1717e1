// The construction catalogue: its three tabs, the price stamp that holds while it is open, and
// what its rows and its close button hand back.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "game/view/campus/ConstructItemRenderer.hpp"
#include "platform/display/TextField.hpp"
#include "tests/scene/campus/TestCampus.hpp"

namespace scene {
namespace {

using game::ConstructItemRenderer;
using game::ConstructList;
using platform::display::Event;

constexpr int64_t kOpenedAt = 31416;  // money prices stand at 0.8 of the table's

class ConstructListScene : public TestCampus {
protected:
    // The catalogue as the campus opens it: over the map, as high as the stage.
    void openCatalogue(const std::string& language = "ja", int32_t level = 30) {
        open(language, level);
        coverStage();
        catalogue = platform::core::makeRef<ConstructList>();
        harness().stage().addChild(catalogue);
        catalogue->setHeight(harness().stage().stageHeight());
        catalogue->setData(ConstructList::BUILDING, kOpenedAt);
        catalogue->addEventListener(Event::CLOSE, [this](Event& event) {
            ++closes;
            const auto* item = std::any_cast<game::ConstructItem>(&event.data());
            chosen = item ? std::optional(item->btype) : std::nullopt;
        });
        harness().frame();
    }
    ConstructItemRenderer* row(int index) {
        return dynamic_cast<ConstructItemRenderer*>(catalogue->list()->itemRendererAt(index));
    }
    // The row's price line: its word, then the amount written after the kind's icon.
    std::string priceOf(int index) {
        std::string word, amount;
        for (const auto& child : row(index)->children())
            if (auto* field = dynamic_cast<platform::display::TextField*>(child.get())) {
                if (field->text().starts_with(game::Root::SYS_TXT["CAMPUS_CONSTRUCT_COST"]))
                    word = field->text();
                if (field->name() == "constructPrice") amount = field->text();
            }
        return word + " " + amount;
    }
    bool tapConstruct(int index) {
        const auto box = row(index)->constructButton()->bounds(&harness().stage());
        return harness().tap({box.x + box.width / 2, box.y + box.height / 2}) != nullptr;
    }
    void selectTab(int index) {
        const auto box = catalogue->tabBar()->tabAt(index)->bounds(&harness().stage());
        harness().tap({box.x + box.width / 2, box.y + box.height / 2});
        harness().frame();
    }

    platform::core::Ref<ConstructList> catalogue;
    int closes = 0;
    std::optional<int32_t> chosen;
};

TEST_F(ConstructListScene, MoneyPricesHoldTheStampOfTheOpeningOnEveryTab) {
    openCatalogue();
    EXPECT_EQ(ConstructList::lastServerTimeStamp(), kOpenedAt);
    // 121 stands first: a money row at 0.8 of 52,000; then 132, a cube row.
    const std::string cost = game::Root::SYS_TXT["CAMPUS_CONSTRUCT_COST"] + ": ";
    EXPECT_EQ(row(0)->name(), "constructItem121");
    EXPECT_EQ(priceOf(0), cost + "41,600");
    EXPECT_EQ(priceOf(1), cost + "51");
    EXPECT_NE(harness().find("cubeIcon"), nullptr);

    selectTab(1);
    EXPECT_EQ(row(0)->name(), "constructItem201");
    EXPECT_EQ(priceOf(0), cost + "76,800");
    selectTab(0);
    EXPECT_EQ(priceOf(0), cost + "41,600");
    EXPECT_EQ(ConstructList::lastServerTimeStamp(), kOpenedAt);
    // The next opening takes a new stamp.
    catalogue->setData(ConstructList::BUILDING, 1);
    EXPECT_EQ(priceOf(0), cost + "62,399");
}

TEST_F(ConstructListScene, ARowHandsItsItemBackAndTheCloseButtonNothing) {
    openCatalogue("ja", 0);
    // 132 (level 0) may be built; further down a row of a higher level may not.
    ASSERT_TRUE(tapConstruct(1));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(chosen, 132);
    catalogue->list()->setVerticalScrollPosition(ConstructItemRenderer::ROW_HEIGHT * 5);
    harness().frame();
    ASSERT_NE(row(5), nullptr);
    EXPECT_FALSE(row(5)->constructButton()->isEnabled());
    tapConstruct(5);
    EXPECT_EQ(closes, 1);
    // Forty rows, drawn by the few row views a screen holds.
    catalogue->list()->setVerticalScrollPosition(catalogue->list()->maxVerticalScrollPosition());
    harness().frame();
    EXPECT_LE(catalogue->list()->numCreatedRenderers(), 6);

    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(ConstructListScene, ATapWhileTheListScrollsDoesNothing) {
    openCatalogue();
    harness().drag({320, 900}, {320, 300}, 4);  // a fling that keeps the list moving
    ASSERT_TRUE(catalogue->list()->isScrolling());
    auto* moving = catalogue->list()->itemRendererAt(2);
    ASSERT_NE(moving, nullptr);
    dynamic_cast<ConstructItemRenderer*>(moving)->constructButton()->dispatchEventWith(
        Event::TRIGGERED, true);
    EXPECT_EQ(closes, 0);
}

class ConstructListEditions : public ConstructListScene,
                              public ::testing::WithParamInterface<std::string> {};

TEST_P(ConstructListEditions, EachTab) {
    openCatalogue(GetParam(), 14);
    screenshot("campus_catalogue_buildings_" + GetParam() + ".png");
    // Further down, the rows above the player's level cannot be built.
    catalogue->list()->setVerticalScrollPosition(ConstructItemRenderer::ROW_HEIGHT * 7);
    screenshot("campus_catalogue_buildings_later_" + GetParam() + ".png");
    selectTab(1);
    EXPECT_EQ(catalogue->list()->verticalScrollPosition(), 0);
    screenshot("campus_catalogue_landmarks_" + GetParam() + ".png");
    selectTab(2);
    screenshot("campus_catalogue_others_" + GetParam() + ".png");
}

INSTANTIATE_TEST_SUITE_P(Editions, ConstructListEditions, ::testing::Values("ko", "ja"));

}  // namespace
}  // namespace scene
