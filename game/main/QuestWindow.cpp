// The quest window's wiring: the quests read off the game and the lobby's marks are the game's.
#include "game/screens/QuestWindow.hpp"
#include "game/Main.hpp"
#include "game/screens/TopBarLevel.hpp"

namespace game {

// Builds the quest window with hooks for the layout, the stage, the player's record and the quest
// checks. Each hook asks the game when called, so the window works with the present player and
// quest state, not with those at its construction.
template <>
platform::core::Ref<screens::QuestWindow> Main::make<screens::QuestWindow>() {
    screens::QuestWindow::Wiring wiring;
    wiring.layout = [this] { return playLayout.panelPopupLayout(); };
    wiring.stage = [this] { return stage(); };
    wiring.player = [this] { return player.get(); };
    wiring.saveOnDevice = [this] { return saveOnDevice; };
    wiring.questOf = [this](int32_t kind) { return questChecks.getQuestDetailInfoArray(kind); };
    // Checks only the floor quests and the money quest again; the lobby's badge has its own hook,
    // checkBadge.
    wiring.recheckQuests = [this] {
        questChecks.checkFloorQuest();
        questChecks.checkOtherQuest("gamerMoney");
    };
    wiring.checkBadge = [this] { questChecks.checkAllQuestForBadge(); };
    wiring.refreshLevel = [this] { topBarLevel->refreshGamerLevel(); };
    return platform::core::makeRef<screens::QuestWindow>(questBook, dialogs, sounds, topBar,
                                                         std::move(wiring));
}

}  // namespace game
