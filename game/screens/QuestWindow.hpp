#pragma once
// The quest window's place in the game: the list of the five chains, loaded afresh at every
// opening, the detail that marks a quest read, and the claim of a reward. The list and a quest
// are screens of their own, opened here; what they take of the progress goes into the quest
// book, and closing either reads the lobby's quest marks again.
#include <cstdint>
#include <functional>

#include "game/dialogs/Dialogs.hpp"
#include "game/quest/QuestBook.hpp"
#include "game/screens/QuestDetail.hpp"
#include "game/screens/QuestList.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/view/component/PanelPopup.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace game::screens {

class QuestWindow : public platform::core::RefCounted {
public:
    // What the quest window sets off outside its own room.
    struct Wiring {
        // Where the list and a quest lie, as the stage is now.
        std::function<PanelPopup::Layout()> layout;
        std::function<platform::display::Stage*()> stage;
        // The player's record of the session and the device's save.
        std::function<PlayerState*()> player;
        std::function<platform::runtime::LocalStore*()> saveOnDevice;
        // The current quest of a chain and its state.
        std::function<QuestDetailInfo(int32_t kind)> questOf;
        // Fresh progress came: the floor and money quests are read again from the game.
        std::function<void()> recheckQuests;
        // The lobby's quest marks, read again.
        std::function<void()> checkBadge;
        // A claimed reward's experience may raise the level.
        std::function<void()> refreshLevel;
    };

    QuestWindow(QuestBook& questBook, Dialogs& dialogs, GameSounds& sounds, TopBar& topBar,
                Wiring wiring);

    // The progress of the five chains from the server, then the lobby's marks.
    void loadQuestInfo();
    void showQuestWindow();
    void closeQuestWindow();
    void showQuestDetail(int32_t kind);
    void closeQuestDetail();
    // The session is over: neither is shown again.
    void forget();

    // Each while it is up; the list and a detail are never up together.
    platform::core::Ref<QuestList> questList;
    platform::core::Ref<QuestDetail> questDetail;

private:
    QuestBook& questBook_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    const Wiring wiring_;
};

}  // namespace game::screens
