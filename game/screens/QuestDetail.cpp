/*
 * Shows a chain's current quest and, when the player claims it, asks the server for the reward.
 * The constructor reads the quest's state, builds the popup from it, then sets the read flag. A
 * press goes to onPress, which sends the claim before it has the detail closed. The answer may
 * therefore find this object gone, so its handlers work on copies of the balances and the wiring
 * and never use `this`.
 */
#include "game/screens/QuestDetail.hpp"

#include <nlohmann/json.hpp>
#include <string>

#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/AnsweredBalance.hpp"
#include "game/state/Session.hpp"
#include "game/utils/InRange.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;

QuestDetail::QuestDetail(const PanelPopup::Layout& layout, int32_t kind, QuestBook& book,
                         platform::runtime::LocalStore* device, Balances balances, Wiring wiring)
    : kind_(kind), balances_(std::move(balances)), wiring_(std::move(wiring)) {
    setName("questDetail");
    const QuestDetailInfo info = wiring_.questOf(kind);
    questOrder_ = info.questOrder;
    // The popup is owned by this object, so a strong reference in its callbacks would make a cycle
    // that keeps both alive.
    Weak<QuestDetail> self(this);
    popup_ = makeRef<QuestDetailPopup>(
        layout, kind, info,
        [self] {
            if (QuestDetail* detail = self.get()) {
                detail->balances_.sounds.buttonSoundPlay();
                detail->wiring_.close();
            }
        },
        [self](bool take) {
            if (QuestDetail* detail = self.get()) detail->onPress(take);
        });
    addChild(popup_);

    // Read from now on, on this device; the picture above was chosen before.
    std::vector<int32_t>& flags = book.readFlagsOf(kind);
    // The order serves as an index into the chain's flags; one outside the vector marks nothing,
    // yet the lists are still saved below.
    if (inRange(flags, questOrder_)) flags[static_cast<size_t>(questOrder_)] = 1;
    if (!device) return;
    // Each chain's list is written under its own key, not just the one that changed, and a single
    // flush follows.
    for (int32_t k = 0; k < QuestBook::KINDS; ++k)
        device->setList(std::string(QuestBook::READ_FLAG_KEYS[static_cast<size_t>(k)]),
                        nlohmann::json(book.readFlagsOf(k)));
    device->flush();
}

void QuestDetail::onPress(bool take) {
    balances_.sounds.buttonSoundPlay();
    // The quest goes with the press: nothing of it is touched after this.
    const auto openList = wiring_.openList;
    // The claim goes first because claimReward reads members that closing may free. On a claim the
    // list is left to the answer's handlers; otherwise it opens at once.
    if (take) claimReward();
    wiring_.close();
    if (!take) openList();
}

void QuestDetail::claimReward() {
    if (!Root::netManager || !Session::userData) return;
    // Copied into the answer's handler as well, because rewardExp decides there whether the coin
    // sound plays.
    const QuestDetailInfo claimed = wiring_.questOf(kind_);
    Root::showBusyIndicator(true);
    Root::netManager->takeRewardFromQuest(
        *Session::userData, kind_, questOrder_, claimed.rewardExp, claimed.rewardMoney,
        claimed.rewardFame, claimed.rewardCube,
        [b = balances_, w = wiring_, claimed](const ServerAnswer& answer) {
            // Taken off before the early returns, or a dropped or refused answer would leave the
            // indicator up.
            Root::showBusyIndicator(false);
            PlayerState* player = b.player.get();
            if (!player) return;
            if (!answer.equals("success", 1)) {
                w.openList();
                return b.dialogs.alertRefused();
            }
            // Experience is replaced only if the answer carries it, and before refreshLevel runs,
            // since the level is worked out from it.
            if (answer.has("gamerExp")) player->gamerExp = answer.text("gamerExp");
            takeBalance(answer, "gamerMoney", player, &PlayerState::money, b.topBar.moneyNumText);
            takeBalance(answer, "gamerFame", player, &PlayerState::fame, b.topBar.fameNumText);
            takeBalance(answer, "gamerCube", player, &PlayerState::cube, b.topBar.cubeNumText);
            if (claimed.rewardExp > 0) b.sounds.coinSoundPlay();
            w.openList();
            w.refreshLevel();
        },
        [player = balances_.player, openList = wiring_.openList](const NetFailure&) {
            // A failed request changes no balance; the list comes back only while the player's
            // record still exists.
            Root::showBusyIndicator(false);
            if (player.get()) openList();
        });
}

}  // namespace game::screens
