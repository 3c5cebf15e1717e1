// The rating prompt comes once the money has passed its threshold, and never over a popup; the
// top bar's balances follow the record.
#include <vector>

#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/RatingPrompt.hpp"
#include "game/screens/TopBarLevel.hpp"
#include "game/view/component/RateBoxDialog.hpp"
#include "tests/unit/game/main/MainScene.hpp"

namespace {

using game::LocalSaveData;
using game::Main;
using platform::core::makeRef;

// The prompt with the money it was offered at written down instead of shown.
class RecordingPrompt : public game::screens::RatingPrompt {
public:
    using RatingPrompt::RatingPrompt;
    // Filled by the override below, which checkShowRatingBox reaches after its own conditions have
    // passed; an empty list means the prompt was held back.
    std::vector<double> prompted;
    void showRateBoxDialog(double money) override { prompted.push_back(money); }
};

class RatingBox : public mainscene::MainScene<> {
protected:
    // The replacement reads the same player record and the same popup state as the main object.
    // prompt_ keeps the concrete type, so tests can read the list while the main object calls
    // through the base.
    RatingBox() {
        prompt_ = makeRef<RecordingPrompt>(main_->player, [] { return Main::isWindowOpen(); });
        main_->ratingPrompt = prompt_;
    }
    platform::core::Ref<RecordingPrompt> prompt_;
};

// The money must be strictly above the limit: 600000 passes 500000, but 500000 does not. A limit
// of -1 turns the prompt off for any amount, and empty money counts as nothing, which is not above
// 0.
TEST_F(RatingBox, OffersThePromptAboveTheLimitOnly) {
    struct Case {
        const char* money;
        int32_t limit;
        bool popupUp;
        bool prompted;
    };
    for (const Case c : {Case{"600000", 500000, false, true}, Case{"500000", 500000, false, false},
                         Case{"600000", -1, false, false}, Case{"600000", 500000, true, false},
                         Case{"", 0, false, false}, Case{"9999999999", 500000, false, true}}) {
        // Cleared at the start of a round and not at its end, so the last row's entry survives for
        // the check after the loop.
        prompt_->prompted.clear();
        main_->player->money = c.money;
        LocalSaveData::requestRatingLimit(c.limit);
        if (c.popupUp) main_->dialogs.alert("news");
        main_->ratingPrompt->checkShowRatingBox();
        EXPECT_EQ(prompt_->prompted.size(), c.prompted ? 1u : 0u) << c.money << " " << c.limit;
        // Runs in rows without a popup too, so every row starts with none open.
        main_->dialogs.removeAlert();
    }
    // Money past 32 bits reaches the prompt whole.
    EXPECT_EQ(prompt_->prompted, std::vector<double>{9999999999});
}

TEST_F(RatingBox, TheTopBarFollowsTheRecord) {
    // The top bar is not drawn in this scene, so the text fields that the refresh writes to are
    // made here.
    for (auto* figure :
         {&main_->topBar.moneyNumText, &main_->topBar.cubeNumText, &main_->topBar.fameNumText})
        *figure = makeRef<platform::display::TextField>(100, 20);
    auto& gamer = *main_->player;
    gamer.money = "1234567";
    // An empty balance has to appear as "0", not as a blank.
    gamer.cube = "";
    gamer.fame = "88";
    main_->topBarLevel->refreshTopbarText();
    EXPECT_EQ(main_->topBar.moneyNumText->text(), "1,234,567");
    EXPECT_EQ(main_->topBar.cubeNumText->text(), "0");
    EXPECT_EQ(main_->topBar.fameNumText->text(), "88");
}

}  // namespace

namespace {

// The real prompt over a main object, answered by taps.
class RatingPrompt : public mainscene::MainScene<> {
protected:
    // The dialog is a shared instance that would otherwise carry its state into the next test.
    ~RatingPrompt() override { game::RateBoxDialog::reset(); }
    // Sets the balance to this amount, without adding to it, and then asks for the prompt as a
    // reward would.
    void rewardedTo(const char* money) {
        main_->player->money = money;
        main_->ratingPrompt->checkShowRatingBox();
    }
    bool prompted() { return game::RateBoxDialog::getInstance().isShown(); }
    bool tap(const char* name) { return scene_.harness.tap(name); }
};

// Follows the saved limit from 500,000 to 1,000,000 after the first No, and to -1 after the No
// given at 12,500,000. At -1 the ladder has ended and no balance brings the prompt back.
TEST_F(RatingPrompt, NoClimbsTheLadderUntilItEnds) {
    // The load of a new save with 120,000 set 500,000.
    LocalSaveData::requestRatingLimit(500000);
    rewardedTo("500000");
    EXPECT_FALSE(prompted());
    rewardedTo("640000");
    ASSERT_TRUE(prompted());
    EXPECT_TRUE(Main::isWindowOpen());
    EXPECT_TRUE(tap("rateBoxNoBtn"));
    EXPECT_FALSE(prompted());
    EXPECT_FALSE(Main::isWindowOpen());
    EXPECT_EQ(LocalSaveData::requestRatingLimit(), 1000000);

    // Not over another popup; the next reward after it has gone shows it.
    main_->dialogs.alert("news");
    // The popup holds the prompt back without using up the step: the limit stays at 1,000,000, so
    // the same balance succeeds once the popup is gone.
    rewardedTo("12500000");
    EXPECT_FALSE(prompted());
    main_->dialogs.removeAlert();
    rewardedTo("12500000");
    ASSERT_TRUE(prompted());
    EXPECT_TRUE(tap("rateBoxNoBtn"));
    EXPECT_EQ(LocalSaveData::requestRatingLimit(), -1);
    rewardedTo("99999999999");
    EXPECT_FALSE(prompted());
    // Answering No, even twice, must not open the store page.
    EXPECT_TRUE(app_.openedUrls().empty());
}

// Yes goes straight to -1 instead of climbing to the next limit, so a player who has answered is
// not asked again.
TEST_F(RatingPrompt, YesOpensTheStorePageAndThePromptNeverReturns) {
    LocalSaveData::requestRatingLimit(500000);
    rewardedTo("700000");
    ASSERT_TRUE(prompted());
    EXPECT_TRUE(tap("rateBoxYesBtn"));
    EXPECT_FALSE(prompted());
    EXPECT_EQ(LocalSaveData::requestRatingLimit(), -1);
    // Compares the whole list, so opening the page twice would fail as well.
    EXPECT_EQ(app_.openedUrls(), std::vector<std::string>{game::AppSettings::STORE_URL_ANDROID()});
    // Each amount is above the 500,000 that applied before, and the later two also exceed the next
    // limit of 1,000,000.
    for (const char* money : {"900000", "4000000", "20000000"}) {
        rewardedTo(money);
        EXPECT_FALSE(prompted()) << money;
    }
}

}  // namespace
