// The quest window. Every opening loads the progress afresh under the busy indicator; a chain's
// view button opens its current quest, which marks it read on this device; a complete quest's
// reward is claimed from the server, which pays it from its own table, and the list opens again.
#include <nlohmann/json.hpp>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/ModalStack.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Weak;

void Main::showQuestWindow() {
    // A window that logout took down with every other modal is gone, whatever the field says.
    if (questListPopup && ModalStack::isOpen(questListPopup.get())) return;
    questListPopup = makeRef<QuestListPopup>(
        panelPopupLayout(),
        [this] {
            buttonSoundPlay();
            closeQuestWindow();
        },
        [this](int32_t kind) {
            buttonSoundPlay();
            closeQuestWindow();
            showQuestDetail(kind);
        });
    ModalStack::open(questListPopup, stage(), ModalStack::Veil::Own);
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Weak<Main> self(this);
    Weak<QuestListPopup> shown(questListPopup.get());
    Root::netManager->loadQuestProcess(
        *Session::userData, [self, shown](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* m = self.get();
            if (!m || !m->questBook.takeProgress(answer)) return;
            m->checkFloorQuest();
            m->checkOtherQuest("gamerMoney");
            if (QuestListPopup* list = shown.get(); list && ModalStack::isOpen(list)) {
                std::vector<QuestDetailInfo> chains;
                for (int32_t kind = 0; kind < QuestBook::KINDS; ++kind)
                    chains.push_back(m->getQuestDetailInfoArray(kind));
                list->fill(chains);
            }
            m->checkAllQuestForBadge();
        });
}

void Main::closeQuestWindow() {
    if (!questListPopup) return;
    ModalStack::takeDown(questListPopup);
    checkAllQuestForBadge();
}

void Main::showQuestDetail(int32_t kind) {
    closeQuestDetail();
    const QuestDetailInfo info = getQuestDetailInfoArray(kind);
    questDetailPopup = makeRef<QuestDetailPopup>(
        panelPopupLayout(), kind, info,
        [this] {
            buttonSoundPlay();
            closeQuestDetail();
        },
        [this, kind, order = info.questOrder](bool take) {
            buttonSoundPlay();
            closeQuestDetail();
            if (take)
                takeQuestReward(kind, order);
            else
                showQuestWindow();
        });
    ModalStack::open(questDetailPopup, stage(), ModalStack::Veil::Own);

    // Read from now on, on this device; the picture above was chosen before.
    std::vector<int32_t>& flags = questBook.readFlagsOf(kind);
    if (inRange(flags, info.questOrder)) flags[static_cast<size_t>(info.questOrder)] = 1;
    if (!saveOnDevice) return;
    for (int32_t k = 0; k < QuestBook::KINDS; ++k)
        saveOnDevice->setList(std::string(QuestBook::READ_FLAG_KEYS[static_cast<size_t>(k)]),
                              nlohmann::json(questBook.readFlagsOf(k)));
    saveOnDevice->flush();
}

void Main::closeQuestDetail() {
    if (!questDetailPopup) return;
    ModalStack::takeDown(questDetailPopup);
    checkAllQuestForBadge();
}

void Main::takeQuestReward(int32_t kind, int32_t questOrder) {
    if (!Root::netManager || !Session::userData) return;
    const QuestDetailInfo claimed = getQuestDetailInfoArray(kind);
    Root::showBusyIndicator(true);
    Weak<Main> self(this);
    Root::netManager->takeRewardFromQuest(
        *Session::userData, kind, questOrder, claimed.rewardExp, claimed.rewardMoney,
        claimed.rewardFame, claimed.rewardCube,
        [self, claimed](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* m = self.get();
            if (!m) return;
            if (!answer.equals("success", 1)) {
                m->showQuestWindow();
                return m->alertRefused();
            }
            if (m->player && answer.has("gamerExp")) m->player->gamerExp = answer.text("gamerExp");
            m->applyBalance(answer, "gamerMoney", m->topBar.moneyNumText, &PlayerState::money);
            m->applyBalance(answer, "gamerFame", m->topBar.fameNumText, &PlayerState::fame);
            m->applyBalance(answer, "gamerCube", m->topBar.cubeNumText, &PlayerState::cube);
            if (claimed.rewardExp > 0) m->coinSoundPlay();
            m->showQuestWindow();
            m->refreshGamerLevel();
        },
        [self](const NetFailure&) {
            Root::showBusyIndicator(false);
            if (Main* m = self.get()) m->showQuestWindow();
        });
}

}  // namespace game
