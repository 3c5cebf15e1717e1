/*
 * Shows the chains in a popup and fills it from the progress the server sends. The popup's
 * callbacks hold the list weakly, while load gives the answer's handler its own copy of the
 * wiring. That copy lets the progress be taken and the lobby's marks be read again after the list
 * has been closed.
 */
#include "game/screens/QuestList.hpp"

#include <vector>

#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/quest/QuestBook.hpp"
#include "game/state/Session.hpp"
#include "game/utils/ModalStack.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;

QuestList::QuestList(const PanelPopup::Layout& layout, GameSounds& sounds, Wiring wiring)
    : sounds_(sounds), wiring_(std::move(wiring)) {
    setName("questList");
    Weak<QuestList> self(this);
    popup_ = makeRef<QuestListPopup>(
        layout,
        [self] {
            if (QuestList* list = self.get()) {
                list->sounds_.buttonSoundPlay();
                list->wiring_.close();
            }
        },
        [self](int32_t kind) {
            QuestList* list = self.get();
            if (!list) return;
            list->sounds_.buttonSoundPlay();
            // The list goes with the press: nothing of it is touched after this.
            const auto openQuest = list->wiring_.openQuest;
            list->wiring_.close();
            openQuest(kind);
        });
    addChild(popup_);
}

void QuestList::load() {
    if (!Root::netManager || !Session::userData) return;
    Root::showBusyIndicator(true);
    Weak<QuestList> self(this);
    Root::netManager->loadQuestProcess(
        *Session::userData, [self, w = wiring_](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            if (!w.takeProgress(answer)) return;
            // Being alive is not enough: something may still hold a list that has left the modal
            // stack, so both are checked before filling.
            if (QuestList* list = self.get(); list && ModalStack::isOpen(list)) {
                std::vector<QuestDetailInfo> chains;
                // Pushed in order of kind, so the entry at index 2 is chain 2. questOf is asked
                // after takeProgress and so sees the new progress.
                for (int32_t kind = 0; kind < QuestBook::KINDS; ++kind)
                    chains.push_back(w.questOf(kind));
                list->popup_->fill(chains);
            }
            w.checkBadge();
        });
}

}  // namespace game::screens
