// The level-up window against the local server: its button posts the reward of the level and
// the answer carries the balances the server paid.
#include <filesystem>
#include <optional>
#include <string>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/TopBarLevel.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/tower/LevelUpWindow.hpp"
#include "platform/core/Ref.hpp"
#include "server/Database.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using platform::core::makeRef;

// Plays the client's level-up window against the local server, which decides by its own record of
// the experience whether a level is paid. signUpWithExp() must come first: it waits for the load
// answer, then writes the experience into the database behind the client's back. takeReward() then
// opens the window directly, without the top bar, and hands back what the server answered.
class LevelUpWindowScene : public GameScene {
protected:
    // A signed-up player whose experience the server holds as `exp`.
    void signUpWithExp(int64_t exp) {
        launch("ja");
        ASSERT_TRUE(runUntilTitle());
        ASSERT_TRUE(touchTitle());
        ASSERT_TRUE(signUp("climber1", "secret1", "Brookworks", "Dana"));
        ASSERT_TRUE(runUntil([this] { return main()->loadAnswer().has_value(); }));
        server::Database db((dataFolder_ / "server.db").string());
        db.prepare("UPDATE accounts SET exp = ?1").bind(1, exp).run();
    }
    // Opens the window for `level`, takes the reward and waits for the answer.
    std::optional<game::ServerAnswer> takeReward(int32_t level) {
        std::optional<game::ServerAnswer> answer;
        game::ModalStack::open(
            makeRef<game::LevelUpWindow>(level, harness().stage().stageHeight(),
                                         [&answer](const game::ServerAnswer& a) { answer = a; }),
            &harness().stage());
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot(
            (shots / ("tower_level_up_" + std::to_string(level) + ".png")).string()));
        EXPECT_TRUE(harness().tap("confirmBtn"));
        EXPECT_EQ(harness().find("levelUpWindow"), nullptr);
        // The window closes at the tap, before the answer arrives, so the answer is awaited
        // separately. If it never comes the result stays empty, and the callers check for that
        // first.
        runUntil([&answer] { return answer.has_value(); });
        return answer;
    }
};

TEST_F(LevelUpWindowScene, ButtonPostsTheLevelsRewardAndTheAnswerHoldsTheBalances) {
    signUpWithExp(28600);  // level 8
    // The balances before the reward come from the load answer, so the checks below measure only
    // what level 8 adds: 3500 money and 1 cube.
    const double money = *main()->loadAnswer()->number("money");
    const double cube = *main()->loadAnswer()->number("cube");
    ASSERT_EQ(harness().find("levelUpWindow"), nullptr);

    const auto paid = takeReward(8);
    ASSERT_TRUE(paid.has_value());
    EXPECT_TRUE(paid->equals("success", 1));
    EXPECT_TRUE(paid->equals("gamerMoney", money + 3500));
    EXPECT_TRUE(paid->equals("gamerCube", cube + 1));
    EXPECT_FALSE(busy());
}

// The window is opened through the top bar here, which needs home to be up first.
TEST_F(LevelUpWindowScene, TheWindowIsModalAndTheBackKeyDoesNothingUnderIt) {
    signUpWithExp(28600);
    ASSERT_TRUE(runUntilHome());
    main()->topBarLevel->showLevelUpWindow(8);
    EXPECT_TRUE(game::Main::isWindowOpen());
    harness().pressBack();
    harness().frame();
    EXPECT_NE(harness().find("levelUpWindow"), nullptr);
    EXPECT_EQ(harness().find("yesBtn"), nullptr) << "no question under the window";
    EXPECT_FALSE(harness().tap("homeBtn")) << "the veil takes the bars' touches";

    ASSERT_TRUE(harness().tap("confirmBtn"));
    EXPECT_EQ(harness().find("levelUpWindow"), nullptr);
    EXPECT_FALSE(game::Main::isWindowOpen());
    // The confirm tap has sent the reward request; the test ends only once nothing is pending.
    ASSERT_TRUE(runUntil([this] { return !busy(); }));
}

// Level 9 begins at 37200 experience, so 28600 falls short. The window opens for it all the same,
// and the refusal is the server's: an answer does arrive, but without success and without a
// balance.
TEST_F(LevelUpWindowScene, ALevelNotReachedIsNotPaid) {
    signUpWithExp(28600);
    const auto refused = takeReward(9);
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->equals("success", 1));
    EXPECT_TRUE(refused->text("gamerMoney").empty());
}

}  // namespace
}  // namespace scene
