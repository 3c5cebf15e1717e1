// The player's level, as the top bar, the rewards and the level-up window read it.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/PlayerLevels.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/tower/LevelUpWindow.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;

int32_t Main::expToLevelForUser(int32_t exp) {
    return PlayerLevels::levelOf(exp);
}

void Main::refreshGamerLevel() {
    if (!player) return;
    PlayerState& gamer = *player;
    const int32_t exp = textToInt(gamer.gamerExp);
    const int32_t level = expToLevelForUser(exp);
    gamer.gamerLevel = std::to_string(level);
    topBar.showLevel(exp);

    // Levels gained while the game was closed open nothing: the first refresh only records.
    if (savedLevel == -1) {
        savedLevel = level;
    } else if (savedLevel < level) {
        savedLevel = level;
        sounds.clapSoundPlay();
        showLevelUpWindow(level);
    }
}

void Main::showLevelUpWindow(int32_t level) {
    auto* onStage = stage() ? stage() : platform::display::Stage::current();
    const double height = onStage ? onStage->stageHeight() : 1136;
    // On the modal stack over its own veil: nothing beneath, the back key included, acts.
    ModalStack::open(
        makeRef<LevelUpWindow>(
            level, height,
            [this, level](const ServerAnswer& answer) {
                if (!answer.equals("success", 1) || !player) return;
                sounds.coinSoundPlay();
                PlayerState& gamer = *player;
                gamer.money = answer.text("gamerMoney");
                gamer.cube = answer.text("gamerCube");
                if (topBar.moneyNumText)
                    topBar.moneyNumText->setText(numberFormat(answer.text("gamerMoney")));
                if (topBar.cubeNumText)
                    topBar.cubeNumText->setText(numberFormat(answer.text("gamerCube")));
                createBillArt(PlayerLevels::rewardMoney(level));
                storyTeller->storyHandler(2000 + level);
            }),
        onStage, ModalStack::Veil::Own);
}

}  // namespace game
