/*
 * Fills the top bar from the player's record and turns experience into a level. Every refresh
 * computes the level anew, writes it to the record and the bar, and compares it with the level
 * kept in the settings. A rise plays a sound and opens the reward window, whose answer updates the
 * balances and sets off the bill rain and the story. Server answers reach the bar through weak
 * handles, and the record is looked up again when they arrive.
 */
#include "game/screens/TopBarLevel.hpp"

#include "game/Root.hpp"
#include "game/app/tables/PlayerLevels.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/tower/LevelUpWindow.hpp"
#include "platform/display/Stage.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;

TopBarLevel::TopBarLevel(platform::display::Sprite& onto, TopBar& topBar,
                         const platform::core::Ref<PlayerState>& player, PlayLayout& layout,
                         Settings& settings, GameSounds& sounds, Wiring wiring)
    : onto_(onto),
      topBar_(topBar),
      player_(player),
      layout_(layout),
      settings_(settings),
      sounds_(sounds),
      wiring_(std::move(wiring)) {}

int32_t TopBarLevel::expToLevelForUser(int32_t exp) {
    return PlayerLevels::levelOf(exp);
}

void TopBarLevel::drawTopBar() {
    layout_.topbarHeight = static_cast<int32_t>(TopBar::HEIGHT);
    topBar_.draw(onto_);
    refreshGamerLevel();
}

void TopBarLevel::refreshGamerStockPriceFromServer() {
    if (!Root::netManager || !Session::userData) return;
    Weak<TopBarLevel> self(this);
    Root::netManager->loadGamerStockPrice(*Session::userData, [self](const ServerAnswer& answer) {
        TopBarLevel* bar = self.get();
        // `player_` refers to the session's own handle, so this tests the record as it stands when
        // the answer comes, which may be none.
        if (!bar || !answer.equals("success", 1) || !bar->player_) return;
        bar->player_->stockPrice = answer.text("gamerStockPrice");
        bar->topBar_.showStockPrice(answer.text("gamerStockPrice"));
    });
}

void TopBarLevel::refreshGamerLevel() {
    if (!player_) return;
    PlayerState& gamer = *player_;
    const int32_t exp = textToInt(gamer.gamerExp);
    const int32_t level = expToLevelForUser(exp);
    gamer.gamerLevel = std::to_string(level);
    topBar_.showLevel(exp);

    // Levels gained while the game was closed open nothing: the first refresh only records.
    if (settings_.savedLevel == -1) {
        settings_.savedLevel = level;
    } else if (settings_.savedLevel < level) {
        // Saved before the window opens, so a later refresh at the same level opens no second one.
        // A jump from 3 to 6 opens a single window, for level 6, and a level below the saved one
        // changes nothing.
        settings_.savedLevel = level;
        sounds_.clapSoundPlay();
        showLevelUpWindow(level);
    }
}

void TopBarLevel::showLevelUpWindow(int32_t level) {
    // The host may not be on a stage; then the current stage serves, and without one the window is
    // laid out for a height of 1136.
    auto* onStage = onto_.stage() ? onto_.stage() : platform::display::Stage::current();
    const double height = onStage ? onStage->stageHeight() : 1136;
    Weak<TopBarLevel> self(this);
    // On the modal stack over its own veil: nothing beneath, the back key included, acts.
    ModalStack::open(
        makeRef<LevelUpWindow>(level, height,
                               [self, level](const ServerAnswer& answer) {
                                   TopBarLevel* bar = self.get();
                                   if (!bar || !answer.equals("success", 1) || !bar->player_)
                                       return;
                                   bar->sounds_.coinSoundPlay();
                                   PlayerState& gamer = *bar->player_;
                                   gamer.money = answer.text("gamerMoney");
                                   gamer.cube = answer.text("gamerCube");
                                   if (bar->topBar_.moneyNumText)
                                       bar->topBar_.moneyNumText->setText(
                                           NumberFormat::style1(answer.text("gamerMoney")));
                                   if (bar->topBar_.cubeNumText)
                                       bar->topBar_.cubeNumText->setText(
                                           NumberFormat::style1(answer.text("gamerCube")));
                                   // The level captured when the window opened picks both reward
                                   // and scene, even if the player has risen since: level 7 asks
                                   // for scene 2007.
                                   bar->wiring_.billRain(PlayerLevels::rewardMoney(level));
                                   bar->wiring_.story(2000 + level);
                               }),
        onStage, ModalStack::Veil::Own);
}

void TopBarLevel::refreshTopbarText() {
    topBar_.showBalances();
    refreshGamerLevel();
}

}  // namespace game::screens
