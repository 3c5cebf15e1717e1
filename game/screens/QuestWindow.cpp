/*
 * Opens and closes the quest list and the quest detail, and connects both to the quest book and
 * the rest of the game. Choosing a chain in the list closes it and leads to showQuestDetail;
 * leaving the detail by its button or after a claim leads back to showQuestWindow. Functions that
 * the list's server answer may call late hold this window weakly, so they do nothing once it is
 * gone.
 */
#include "game/screens/QuestWindow.hpp"

#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/ModalStack.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;

QuestWindow::QuestWindow(QuestBook& questBook, Dialogs& dialogs, GameSounds& sounds, TopBar& topBar,
                         Wiring wiring)
    : questBook_(questBook),
      dialogs_(dialogs),
      sounds_(sounds),
      topBar_(topBar),
      wiring_(std::move(wiring)) {}

void QuestWindow::loadQuestInfo() {
    if (!Session::userData || !Root::netManager) return;
    Weak<QuestWindow> self(this);
    Root::netManager->loadQuestProcess(*Session::userData, [self](const ServerAnswer& answer) {
        QuestWindow* quests = self.get();
        // The marks are read again only if the book accepted the answer.
        if (quests && quests->questBook_.takeProgress(answer)) quests->wiring_.checkBadge();
    });
}

void QuestWindow::showQuestWindow() {
    // A window that logout took down with every other modal is gone, whatever the field says.
    if (questList && ModalStack::isOpen(questList.get())) return;
    // The progress's answer may come once the session is over: it is dropped then.
    Weak<QuestWindow> self(this);
    QuestList::Wiring wiring;
    wiring.close = [this] { closeQuestWindow(); };
    wiring.openQuest = [this](int32_t kind) { showQuestDetail(kind); };
    wiring.takeProgress = [self](const ServerAnswer& answer) {
        QuestWindow* quests = self.get();
        if (!quests || !quests->questBook_.takeProgress(answer)) return false;
        // Runs before the answer is reported as taken, so the list is filled with the counts as
        // they stand after the recheck.
        quests->wiring_.recheckQuests();
        return true;
    };
    // With the window gone this yields a default quest instead of touching freed memory.
    wiring.questOf = [self](int32_t kind) {
        QuestWindow* quests = self.get();
        return quests ? quests->wiring_.questOf(kind) : QuestDetailInfo{};
    };
    wiring.checkBadge = [self] {
        if (QuestWindow* quests = self.get()) quests->wiring_.checkBadge();
    };
    // `wiring_` belongs to this window and `wiring` to the list; only the local one is moved away,
    // so layout() may be called in the same expression.
    questList = makeRef<QuestList>(wiring_.layout(), sounds_, std::move(wiring));
    // Opened before load, because the answer fills only a list that ModalStack reports as open.
    ModalStack::open(questList, wiring_.stage(), ModalStack::Veil::Own);
    questList->load();
}

void QuestWindow::closeQuestWindow() {
    if (!questList) return;
    ModalStack::takeDown(questList);
    wiring_.checkBadge();
}

void QuestWindow::showQuestDetail(int32_t kind) {
    // A detail still held is taken down before the field is overwritten; otherwise it would stay
    // on the modal stack with no field left to close it through.
    closeQuestDetail();
    QuestDetail::Wiring wiring;
    wiring.close = [this] { closeQuestDetail(); };
    wiring.openList = [this] { showQuestWindow(); };
    wiring.questOf = wiring_.questOf;
    wiring.refreshLevel = wiring_.refreshLevel;
    // Layout, device store and player are asked for at this moment. The detail keeps the player
    // weakly, so it does not hold a finished session's record alive.
    questDetail = makeRef<QuestDetail>(
        wiring_.layout(), kind, questBook_, wiring_.saveOnDevice(),
        QuestDetail::Balances{wiring_.player(), dialogs_, sounds_, topBar_}, std::move(wiring));
    ModalStack::open(questDetail, wiring_.stage(), ModalStack::Veil::Own);
}

void QuestWindow::closeQuestDetail() {
    if (!questDetail) return;
    ModalStack::takeDown(questDetail);
    wiring_.checkBadge();
}

// Just lets go of the references: unlike the close methods it neither takes anything off the modal
// stack nor reads the lobby's marks.
void QuestWindow::forget() {
    questList = nullptr;
    questDetail = nullptr;
}

}  // namespace game::screens
