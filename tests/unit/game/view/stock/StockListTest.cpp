// The share market's list view and its rows on a headless stage: what each kind of row shows
// and offers, what a tap reports, and how the list reports the finger's direction and keeps a
// written scroll position.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/app/AppSettings.hpp"
#include "game/view/stock/StockList.hpp"
#include "game/view/stock/StockListItemRenderer.hpp"
#include "platform/testing/Harness.hpp"

namespace {

using game::StockList;
using game::StockListItem;
using game::StockListItemRenderer;
using platform::display::Point;
using platform::display::TouchPhase;
using R = StockListItemRenderer;

// Takes the figures as text, as the row receives them, so a case can also pass something that is
// not a number.
StockListItem company(std::string price, std::string change) {
    StockListItem item;
    item.uid = "c1";
    item.name = "Brook";
    item.price = std::move(price);
    item.change = std::move(change);
    return item;
}

// A total row sums up the holding and has a market price and change; a single purchase has "-" in
// both. The trade index "7" is what the sale reports are recognised by.
StockListItem holding(bool total, bool stopped, std::string amount, std::string paid) {
    StockListItem item = company(total ? "58000" : "-", total ? "-1500" : "-");
    item.isOwnStock = true;
    item.isTotalStock = total;
    item.tradeStop = stopped ? "1" : "0";
    item.trash = "0";
    item.boughtAmount = std::move(amount);
    item.boughtPrice = std::move(paid);
    item.tradeIdx = "7";
    return item;
}

class StockListView : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the list is built, and undone in TearDown because it is a static shared with
        // other tests.
        game::AppSettings::width = 640;
        list = platform::core::makeRef<StockList>();
        list->setListHeight(450);
        harness.stage().addChild(list);
        list->addEventListener(StockList::COMPANY_DETAIL, [this](platform::display::Event& e) {
            heard.push_back("detail " + e.dataOr<std::string>(""));
        });
        for (const char* sale : {StockList::SELL_ALL, StockList::SELL_EACH})
            list->addEventListener(sale, [this, sale](platform::display::Event& e) {
                // The pointer form of any_cast gives null instead of throwing when the event
                // carries another type, so a wrong payload shows up as "none" in `heard`.
                const auto* row = std::any_cast<StockListItem>(&e.data());
                heard.push_back(std::string(sale) + " " + (row ? row->tradeIdx : "none"));
            });
        list->addEventListener(StockList::ON_SCROLL, [this](platform::display::Event& e) {
            directions.push_back(e.dataOr<int>(0));
        });
    }
    void TearDown() override { game::AppSettings::reset(); }

    // The first row drawn for `item`.
    R& showOne(const StockListItem& item) {
        // The row is fetched after a frame has run on the new data. Use the returned reference
        // before the next showOne(), which gives the list other data.
        list->setItemData({item});
        harness.frame();
        auto* row = dynamic_cast<R*>(list->list().itemRendererAt(0));
        EXPECT_NE(row, nullptr);
        return *row;
    }
    // All these rows share the uid "c1" and differ in price, so a name tap reports "detail c1"
    // whichever row it lands on.
    void fill(int rows) {
        std::vector<StockListItem> items;
        for (int i = 0; i < rows; ++i) items.push_back(company(std::to_string(i), "1"));
        list->setItemData(items);
        harness.frame();
    }
    void tapButton(platform::display::Button* button) {
        ASSERT_NE(button, nullptr);
        // The bounds are taken in stage coordinates because the harness taps the stage. The tap
        // therefore goes through real hit testing, unlike an event dispatched on the button.
        const auto box = button->bounds(&harness.stage());
        harness.tap(Point{box.x + box.width / 2, box.y + box.height / 2});
    }

    // Declared before `list`, so it is destroyed after the fixture's own reference to the list has
    // been released.
    platform::testing::Harness harness{1136};
    platform::core::Ref<StockList> list;
    std::vector<std::string> heard;
    std::vector<int> directions;
};

// A zero change counts as a rise, a text that is no number reads 0, and a bought price of 0 shows
// "-". 3,000,000,000 does not fit a signed 32-bit integer, so prices need a wider type. Suspension
// greys a purchase row but not the total row. A share count has a "#" and no thousands separator.
TEST_F(StockListView, EachKindOfRowShowsItsColumnsColoursAndButtons) {
    struct Case {
        const char* what;
        StockListItem item;
        std::vector<std::string> texts;
        std::vector<uint32_t> colours;
        // In these cases the name's underline goes with its button and the share count's underline
        // with the sell button, so a row marks as a link just what can be tapped.
        bool nameButton, sellButton, nameLine, amountLine;
    };
    const uint32_t link = R::LINK_COLOR, white = R::PLAIN_COLOR, grey = R::STOPPED_COLOR;
    const std::vector<Case> cases = {
        {"market row, no change",
         company("58000", "0"),
         {"Brook", "58,000", "▲0", "-", "-"},
         {link, white, R::RISE_COLOR, white, white},
         true,
         false,
         true,
         false},
        {"market row, a fall",
         company("3000000000", "-1500"),
         {"Brook", "3,000,000,000", "▼1,500", "-", "-"},
         {link, white, R::FALL_COLOR, white, white},
         true,
         false,
         true,
         false},
        {"a broken number",
         company("x", ""),
         {"Brook", "0", "▲0", "-", "-"},
         {link, white, R::RISE_COLOR, white, white},
         true,
         false,
         true,
         false},
        {"total of a suspended company",
         holding(true, true, "1001", "3000000000"),
         {"Brook", "58,000", "▼1,500", "#1001", "3,000,000,000"},
         {link, white, R::FALL_COLOR, link, white},
         true,
         true,
         true,
         true},
        {"purchase of a suspended company",
         holding(false, true, "1000", "3000000000"),
         {"Brook", "-", "-", "#1000", "3,000,000,000"},
         {grey, grey, grey, grey, grey},
         false,
         true,
         false,
         true},
        {"purchase of a trading company",
         holding(false, false, "1000", "0"),
         {"Brook", "-", "-", "#1000", "-"},
         {white, white, white, white, white},
         false,
         true,
         false,
         true},
    };
    for (const Case& c : cases) {
        // One list serves all the cases in turn, so a colour, button or line left over from the
        // case before would fail here.
        R& row = showOne(c.item);
        const platform::display::TextField* texts[] = {&row.nameText(), &row.priceText(),
                                                       &row.changeText(), &row.amountText(),
                                                       &row.boughtPriceText()};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(texts[i]->text(), c.texts[i]) << c.what << " column " << i;
            EXPECT_EQ(texts[i]->color(), c.colours[i]) << c.what << " column " << i;
        }
        EXPECT_EQ(row.nameButton() != nullptr, c.nameButton) << c.what;
        EXPECT_EQ(row.sellButton() != nullptr, c.sellButton) << c.what;
        EXPECT_EQ(row.isNameUnderlined(), c.nameLine) << c.what;
        EXPECT_EQ(row.isAmountUnderlined(), c.amountLine) << c.what;
    }
    // A recycled row without data is blank.
    list->setItemData({});
    // Since setItemData() ignores an empty vector, the blank row has to be forced through the
    // inner list's data provider.
    EXPECT_EQ(list->list().numItems(), 1) << "an empty vector leaves the rows as they were";
    list->list().setDataProvider({std::any{}});
    harness.frame();
    EXPECT_EQ(dynamic_cast<R*>(list->list().itemRendererAt(0))->nameText().text(), "");
}

TEST_F(StockListView, ANameOrShareCountTapReportsTheRowUnlessTheListScrolls) {
    // Both holdings are suspended, yet their share counts still report a sale: SELL_ALL from the
    // total row, SELL_EACH from the purchase.
    R& total = showOne(holding(true, true, "3", "30"));
    tapButton(total.nameButton());
    tapButton(total.sellButton());
    R& purchase = showOne(holding(false, true, "1", "10"));
    tapButton(purchase.sellButton());
    EXPECT_EQ(heard, (std::vector<std::string>{"detail c1", "all 7", "each 7"}));

    heard.clear();
    fill(30);
    auto* row = dynamic_cast<R*>(list->list().itemRendererAt(0));
    ASSERT_NE(row, nullptr);
    // A scroll with a duration is still under way after a single frame, which is the state the
    // next checks need. touchPointID is -1 while the list moves and 1 once it rests.
    list->list().scrollToPosition(0, 200, 1);
    harness.frame();
    EXPECT_EQ(row->touchPointID(), -1);
    // Dispatched on the button directly, since the scroll moves the row and a tap at a fixed point
    // could miss it. What is tested is the row's own refusal.
    row->nameButton()->dispatchEventWith(platform::display::Event::TRIGGERED, true);
    EXPECT_TRUE(heard.empty()) << "a tap during a scroll sends nothing";
    harness.advance(1.5);
    EXPECT_EQ(row->touchPointID(), 1);
    row->nameButton()->dispatchEventWith(platform::display::Event::TRIGGERED, true);
    EXPECT_EQ(heard, std::vector<std::string>{"detail c1"});
}

// The header is 170 high. The comparison comes before the cut: 170.5 is above 170 and is kept as
// 170, while 170 itself and 12 become 0. Cutting first would turn 170.5 into 0 as well.
TEST_F(StockListView, AWrittenScrollPositionIsCutToAWholeUnitAndTheHeadersHeightIsTheTop) {
    fill(40);
    for (const auto& [written, kept] : {std::pair{170.0, 0.0}, std::pair{170.5, 170.0},
                                        std::pair{400.9, 400.0}, std::pair{12.0, 0.0}}) {
        list->setVerticalScrollPosition(written);
        EXPECT_EQ(list->verticalScrollPosition(), kept) << written;
    }
}

// A finger moving up reports 1 and one moving down reports -1. A step of 3 units is too small to
// count and a step of 4 is enough.
TEST_F(StockListView, TheFingersDirectionIsReportedOncePerChangeWhileTheListScrolls) {
    fill(40);
    auto& stage = harness.stage();
    stage.touch(TouchPhase::Began, {320, 400});
    // Past the drag threshold the list scrolls and follows the finger.
    for (double y = 400; y >= 300; y -= 20) stage.touch(TouchPhase::Moved, {320, y});
    // Directions are reported during a scroll, so the checks below mean nothing unless the drag
    // has really started one.
    ASSERT_TRUE(list->list().isScrolling());
    EXPECT_EQ(directions, std::vector<int>{1});
    stage.touch(TouchPhase::Moved, {320, 297});  // 3 units: no direction
    stage.touch(TouchPhase::Moved, {320, 293});  // up again: already reported
    EXPECT_EQ(directions, std::vector<int>{1});
    stage.touch(TouchPhase::Moved, {320, 297});  // 4 units down
    EXPECT_EQ(directions, (std::vector<int>{1, -1}));
    stage.touch(TouchPhase::Ended, {320, 297});
    // Lets the list come to rest, so the next drag is a separate gesture.
    harness.advance(3);

    // The last direction holds across gestures; a new list reports its first one afresh.
    harness.drag({320, 100}, {320, 400});
    // This drag also goes down, from 100 to 400. The last report was -1, so nothing is added even
    // though the gesture is new.
    harness.advance(3);
    EXPECT_EQ(directions, (std::vector<int>{1, -1}));
    list->removeFromParent();
    EXPECT_EQ(list->currentDirection(), 0) << "leaving the stage ends the list";
}

}  // namespace
