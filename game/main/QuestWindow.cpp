// The quest window's place in the game: the list and a quest are screens of their own, opened
// here; what they take of the progress goes into the quest book, and closing either reads the
// lobby's quest marks again.
#include "game/Main.hpp"
#include "game/screens/QuestDetail.hpp"
#include "game/screens/QuestList.hpp"
#include "game/utils/ModalStack.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Weak;

void Main::showQuestWindow() {
    // A window that logout took down with every other modal is gone, whatever the field says.
    if (questList && ModalStack::isOpen(questList.get())) return;
    // The progress's answer may come once the session is over: it is dropped then.
    Weak<Main> self(this);
    screens::QuestList::Wiring wiring;
    wiring.close = [this] { closeQuestWindow(); };
    wiring.openQuest = [this](int32_t kind) { showQuestDetail(kind); };
    wiring.takeProgress = [self](const ServerAnswer& answer) {
        Main* m = self.get();
        if (!m || !m->questBook.takeProgress(answer)) return false;
        m->questChecks.checkFloorQuest();
        m->checkOtherQuest("gamerMoney");
        return true;
    };
    wiring.questOf = [self](int32_t kind) {
        Main* m = self.get();
        return m ? m->questChecks.getQuestDetailInfoArray(kind) : QuestDetailInfo{};
    };
    wiring.checkBadge = [self] {
        if (Main* m = self.get()) m->questChecks.checkAllQuestForBadge();
    };
    questList = makeRef<screens::QuestList>(panelPopupLayout(), sounds, std::move(wiring));
    ModalStack::open(questList, stage(), ModalStack::Veil::Own);
    questList->load();
}

void Main::closeQuestWindow() {
    if (!questList) return;
    ModalStack::takeDown(questList);
    questChecks.checkAllQuestForBadge();
}

void Main::showQuestDetail(int32_t kind) {
    closeQuestDetail();
    screens::QuestDetail::Wiring wiring;
    wiring.close = [this] { closeQuestDetail(); };
    wiring.openList = [this] { showQuestWindow(); };
    wiring.questOf = [this](int32_t chain) { return questChecks.getQuestDetailInfoArray(chain); };
    wiring.refreshLevel = [this] { topBarLevel->refreshGamerLevel(); };
    questDetail = makeRef<screens::QuestDetail>(
        panelPopupLayout(), kind, questBook, saveOnDevice,
        screens::QuestDetail::Balances{player, dialogs, sounds, topBar}, std::move(wiring));
    ModalStack::open(questDetail, stage(), ModalStack::Veil::Own);
}

void Main::closeQuestDetail() {
    if (!questDetail) return;
    ModalStack::takeDown(questDetail);
    questChecks.checkAllQuestForBadge();
}

}  // namespace game
