// The rating prompt comes once the money has passed its threshold, and never over a popup; the
// top bar's balances follow the record.
#include <vector>

#include "game/app/LocalSaveData.hpp"
#include "tests/unit/core3/Core3Scene.hpp"

namespace {

using game::LocalSaveData;
using game::Main;
using platform::core::makeRef;

// Records the money each prompt is called with and opens nothing, so the test can count prompts.
class RatingMain : public Main {
public:
    std::vector<int32_t> prompted;
    void showRateBoxDialog(int32_t money) override { prompted.push_back(money); }
};

class RatingBox : public core3::Core3Scene<RatingMain> {};

TEST_F(RatingBox, OffersThePromptAboveTheLimitOnly) {
    struct Case {
        const char* money;
        int32_t limit;
        bool popupUp;
        bool prompted;
    };
    // The money must be above the limit: 500000 against 500000 stays quiet. A limit of -1, an open
    // popup and an empty balance also give no prompt.
    for (const Case c : {Case{"600000", 500000, false, true}, Case{"500000", 500000, false, false},
                         Case{"600000", -1, false, false}, Case{"600000", 500000, true, false},
                         Case{"", 0, false, false}, Case{"9999999999", 500000, false, true}}) {
        // Cleared at the start of a pass, not at its end, so the last case's prompt is still there
        // after the loop.
        main_->prompted.clear();
        main_->gamerDataArray[0]->money = c.money;
        LocalSaveData::requestRatingLimit(c.limit);
        if (c.popupUp) main_->alert("news");
        main_->checkShowRatingBox();
        EXPECT_EQ(main_->prompted.size(), c.prompted ? 1u : 0u) << c.money << " " << c.limit;
        main_->removeAlert();
    }
    // 9999999999 does not fit in 32 bits and arrives as the largest int32_t.
    EXPECT_EQ(main_->prompted, std::vector<int32_t>{2147483647});
}

TEST_F(RatingBox, TheTopBarFollowsTheRecord) {
    // Gives the scene fresh text fields for the refresh to write into.
    for (auto* figure : {&main_->moneyNumText, &main_->cubeNumText, &main_->fameNumText})
        *figure = makeRef<platform::display::TextField>(100, 20);
    auto& gamer = *main_->gamerDataArray[0];
    gamer.money = "1234567";
    gamer.cube = "";
    gamer.fame = "88";
    main_->refreshTopbarText();
    EXPECT_EQ(main_->moneyNumText->text(), "1,234,567");
    // An empty balance is shown as zero.
    EXPECT_EQ(main_->cubeNumText->text(), "0");
    EXPECT_EQ(main_->fameNumText->text(), "88");
}

}  // namespace
