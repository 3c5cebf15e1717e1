// The quest book on the main object: the checks the features call after the player's actions,
// the counts reported to the server and the lobby's two quest marks.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/quest/CheckQuestManager.hpp"
#include "game/state/StaffTableRow.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/display/Image.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::Image;

namespace {

// On the top right corner of the lobby's quest button, wherever the board hangs.
constexpr double kMarkRightOfBoard = 42;
constexpr double kMarkBelowLobbyTop = 8;

}  // namespace

QuestDetailInfo Main::getQuestDetailInfoArray(int32_t kind) const {
    if (!Root::xmlData) return QuestDetailInfo{};
    return questBook.getQuestDetailInfoArray(kind, *Root::xmlData, Root::SYS_TXT);
}

void Main::saveQuestCountOnServer(int32_t _questType, int32_t _questOrder,
                                  int32_t _questCurrentCount) {
    if (!Session::userData || !Root::netManager) return;
    Root::netManager->saveQuestCount(*Session::userData, _questType, _questOrder,
                                     _questCurrentCount, [](const ServerAnswer&) {});
}

void Main::checkFloorQuest() {
    CheckQuestManager::floorQuest(tower.currentMaxFloorNum, questBook.floorQuestArray,
                                  tower.officeUpgradeInfoArray);
}

void Main::checkProjectQuest(int32_t _projectNum) {
    const QuestDetailInfo current = getQuestDetailInfoArray(QuestRules::PROJECT);
    CheckQuestManager::projectQuest(_projectNum, current.questOrder, current.count,
                                    questBook.projectQuestArray,
                                    [this](int32_t kind, int32_t order, int32_t count) {
                                        saveQuestCountOnServer(kind, order, count);
                                    });
}

void Main::checkStaffQuest(int32_t _type, int32_t _staffOrder, const std::string& _staffId,
                           const std::string& _param) {
    const QuestDetailInfo current = getQuestDetailInfoArray(QuestRules::STAFF);
    std::optional<StaffTableRow> hired;
    if (_staffId != "0000") hired = StaffTableRow::of(_staffId);
    CheckQuestManager::staffQuest(
        _type, hired, questBook.staffQuestArray, current.questOrder, current.count,
        [this](int32_t kind, int32_t order, int32_t count) {
            saveQuestCountOnServer(kind, order, count);
        },
        _staffOrder, _staffId, _param);
}

void Main::checkStockQuest(int32_t _type, int32_t _price, int32_t _amount) {
    const QuestDetailInfo current = getQuestDetailInfoArray(QuestRules::STOCK);
    CheckQuestManager::stockQuest(
        _type, questBook.stockQuestArray, current.questOrder, current.count,
        [this](int32_t kind, int32_t order, int32_t count) {
            saveQuestCountOnServer(kind, order, count);
        },
        _price, _amount);
}

void Main::checkOtherQuest(const std::string& _type) {
    const QuestDetailInfo current = getQuestDetailInfoArray(QuestRules::OTHER);
    const int64_t money = !player ? 0 : LooseNumber::toInt64(player->money.value_or(""));
    CheckQuestManager::otherQuest(_type, questBook.otherQuestArray, current.questOrder,
                                  current.count, money,
                                  [this](int32_t kind, int32_t order, int32_t count) {
                                      saveQuestCountOnServer(kind, order, count);
                                  });
}

void Main::checkAllQuestForBadge() {
    checkFloorQuest();
    checkOtherQuest("gamerMoney");
    if (!Root::xmlData) return;
    const QuestBook::Mark mark = questBook.lobbyMark(*Root::xmlData, Root::SYS_TXT);
    if (!homeTower) return;
    if (homeTower->newBadge) homeTower->newBadge->setVisible(mark == QuestBook::Mark::New);
    if (homeTower->completeBadge)
        homeTower->completeBadge->setVisible(mark == QuestBook::Mark::Complete);
}

}  // namespace game
