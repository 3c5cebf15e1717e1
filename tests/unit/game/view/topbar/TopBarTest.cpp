/*
 * Tests the top bar's figures, level display and hidden event layer on a headless stage. The bar
 * gets its player record through a callback and draws itself into a sprite that the fixture has
 * put on the stage. Tests then change the record, or take it away, and call showBalances(),
 * showStockPrice() or showLevel() to see which texts and icons follow. draw() comes first in each
 * test, as the others work on what it has built.
 */
#include "game/view/topbar/TopBar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Sprite.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::PlayerState;
using game::TopBar;
using platform::core::makeRef;

class TopBarTest : public ::testing::Test {
protected:
    TopBarTest() {
        gamer_->companyName = "Brookworks";
        gamer_->stockPrice = "2300";
        gamer_->money = "120000";
        gamer_->cube = "7";
        gamer_->fame = "1500";
        scene_.stage().addChild(screen_);
    }

    // The figures of the normal layer: company, share price, money, cubes, fame.
    std::vector<std::string> figures() const {
        return {bar_.companyNameText->text(), bar_.companyStockText->text(),
                bar_.moneyNumText->text(), bar_.cubeNumText->text(), bar_.fameNumText->text()};
    }
    std::vector<std::string> shownBands() const {
        std::vector<std::string> shown;
        // Icons may be missing as well as hidden. Returning the names of all visible ones lets a
        // test prove that a single band shows.
        for (const auto& icon : bar_.titleIconArray)
            if (icon && icon->visible()) shown.push_back(icon->name());
        return shown;
    }

    sharedui::SharedUiScene scene_{{"graphics", "ui_ko"}, 1136};
    platform::core::Ref<PlayerState> gamer_ = makeRef<PlayerState>();
    // The bar's callback reads this pointer rather than `gamer_`, so a test can take the record
    // away by setting it to null while the object lives on.
    const PlayerState* record_ = gamer_.get();
    TopBar bar_{[this] { return record_; }};
    platform::core::Ref<platform::display::Sprite> screen_ = makeRef<platform::display::Sprite>();
};

TEST_F(TopBarTest, BothLayersShowTheRecordAndTheEventLayerWaitsHidden) {
    bar_.draw(*screen_);
    EXPECT_EQ(figures(),
              (std::vector<std::string>{"Brookworks", "2,300", "120,000", "7", "1,500"}));
    EXPECT_FALSE(bar_.simulationTopBar->visible());
    EXPECT_EQ(bar_.chipNumText->text(), "--");
    EXPECT_EQ(bar_.tradeTicketNumText->text(), "--");
    EXPECT_EQ(bar_.simulationNoticeTimeText->text(), "--");
    EXPECT_EQ(bar_.titleIconArray.size(), 12u);
    EXPECT_EQ(scene_.harness.find("topBar")->parent(), screen_.get());
}

TEST_F(TopBarTest, BalancesFollowTheRecordAndABrokenOneReadsZero) {
    bar_.draw(*screen_);
    struct Case {
        const char *money, *cube, *fame;
        std::vector<std::string> shown;
    };
    // The first amount is above the signed 32-bit limit of 2,147,483,647. Empty or non-numeric
    // text reads 0, but a negative fame keeps its sign.
    const Case cases[] = {
        {"2521921000", "26", "0", {"2,521,921,000", "26", "0"}},
        {"", "abc", "-40", {"0", "0", "-40"}},
    };
    for (const Case& c : cases) {
        gamer_->money = c.money, gamer_->cube = c.cube, gamer_->fame = c.fame;
        bar_.showBalances();
        const std::vector<std::string> shown = figures();
        // Skips company name and share price, which showBalances() is not being tested on.
        EXPECT_EQ(std::vector<std::string>(shown.begin() + 2, shown.end()), c.shown) << c.money;
    }
    bar_.showStockPrice("4100");
    EXPECT_EQ(bar_.companyStockText->text(), "4,100");
    EXPECT_EQ(bar_.companyNameText->text(), "Brookworks");
}

// A null record must be tolerated by both calls, and the five texts stay empty rather than showing
// 0.
TEST_F(TopBarTest, WithoutARecordTheFiguresStayEmpty) {
    record_ = nullptr;
    bar_.draw(*screen_);
    bar_.showBalances();
    EXPECT_EQ(figures(), (std::vector<std::string>(5, "")));
}

TEST_F(TopBarTest, TheLevelShowsItsNumberGaugeAndBandAlone) {
    bar_.draw(*screen_);
    struct Case {
        int32_t exp;
        const char* level;
        double gauge;
        const char* band;
    };
    // Level 9 starts at 40,000 - 2,800 = 37,200, and a full gauge is 100 wide, so the second case
    // fills about 28.57. The last case drops back to band 1, so the icon shown before has to be
    // hidden again.
    const Case cases[] = {
        {28600, "8", 0, "titleIcon2"},
        // 2,800 into level 9, whose span is 9,800.
        {40000, "9", 2800.0 / 9800 * 100, "titleIcon2"},
        {0, "1", 0, "titleIcon1"},
    };
    for (const Case& c : cases) {
        bar_.showLevel(c.exp);
        EXPECT_EQ(bar_.levelNumText->text(), c.level) << c.exp;
        EXPECT_NEAR(bar_.levelGage->width(), c.gauge, 1e-9) << c.exp;
        EXPECT_EQ(shownBands(), std::vector<std::string>{c.band}) << c.exp;
    }
}

}  // namespace
