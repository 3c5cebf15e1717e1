// The rating prompt in play: the load sets the threshold above the money, and a project's
// reward that carries the money past it brings the prompt up.
#include <filesystem>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/RatingPrompt.hpp"
#include "game/view/component/RateBoxDialog.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::LocalSaveData;
using game::Main;

// Follows the money limit kept in LocalSaveData from the load, through the reward that crosses it,
// to either answer in the dialog. The setup leaves the player just under the limit and then
// collects a finished project's reward, so each test begins with the prompt due. No raises the
// limit to the next step, while Yes sets it to -1, which keeps the prompt away even after a
// relaunch.
class RatingPromptScene : public GameScene {
protected:
    RatingPromptScene() { useServerClock(1'800'000'000); }
    // getInstance hands out one dialog shared by the tests, so one left up here would count as
    // prompted in the next.
    ~RatingPromptScene() override { game::RateBoxDialog::reset(); }

    // A returning player just short of the first step, with floor 1's project done.
    void comeBackWithAFinishedProject(const std::string& language) {
        // The project's time is reckoned from the server's clock, fixed in the constructor, so its
        // age does not depend on the machine's time.
        const int64_t now = serverClock().epochSeconds();
        ASSERT_TRUE(returningPlayer(language, [now](server::Database& db, int64_t account) {
            db.prepare("UPDATE accounts SET money = 499990 WHERE idx = ?1").bind(1, account).run();
            db.prepare("INSERT INTO projects VALUES (?1, 0, 52, ?2, 1)")
                .bind(1, account)
                .bind(2, now - 5000)
                .run();
        }));
        // At 499990 the load picks 500000, 10 above the money. Checking that no prompt is up yet
        // ties the later one to the reward.
        EXPECT_EQ(LocalSaveData::requestRatingLimit(), 500000);
        EXPECT_FALSE(prompted());
        main()->projects->getProjectReward(1);
        ASSERT_TRUE(runUntil([this] { return !busy(); }));
    }
    bool prompted() { return game::RateBoxDialog::getInstance().isShown(); }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(RatingPromptScene, ARewardPastTheStepAsksAndNoMovesToTheNextStep) {
    comeBackWithAFinishedProject("ja");
    // The money is optional text. If absent it counts as 0 and fails here, before the prompt is
    // looked at.
    ASSERT_GT(std::stoll(main()->player->money.value_or("0")), 500000);
    ASSERT_TRUE(prompted());
    EXPECT_TRUE(Main::isWindowOpen());
    harness().frame();
    screenshot("stores_rating_prompt_ja.png");
    ASSERT_TRUE(harness().tap("rateBoxNoBtn"));
    EXPECT_FALSE(prompted());
    EXPECT_FALSE(Main::isWindowOpen());
    EXPECT_EQ(LocalSaveData::requestRatingLimit(), 1000000);
}

TEST_F(RatingPromptScene, YesOpensTheStorePageAndStopsThePrompt) {
    comeBackWithAFinishedProject("ko");
    ASSERT_TRUE(prompted());
    harness().frame();
    screenshot("stores_rating_prompt_ko.png");
    ASSERT_TRUE(harness().tap("rateBoxYesBtn"));
    EXPECT_FALSE(prompted());
    EXPECT_EQ(LocalSaveData::requestRatingLimit(), -1);
    // back() is the address opened last, the one from this tap.
    EXPECT_EQ(game_->app().openedUrls().back(), game::AppSettings::STORE_URL_ANDROID());

    // The next load keeps it at -1.
    relaunch("ko");
    ASSERT_TRUE(runUntilTitle() && touchTitle() && runUntilHome());
    EXPECT_EQ(LocalSaveData::requestRatingLimit(), -1);
    // Runs the check directly, without another reward, to show that -1 holds it back.
    main()->ratingPrompt->checkShowRatingBox();
    EXPECT_FALSE(prompted());
}

}  // namespace
}  // namespace scene
