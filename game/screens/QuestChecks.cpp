/*
 * Turns game events into calls on CheckQuestManager, with a method for each quest chain. The
 * project, staff, stock and other checks first look up the chain's current quest in the book, then
 * hand over its order and count, the chain's array, and a callback that sends a counted step to
 * the server. The floor check takes its input from the tower and passes no callback, so it reports
 * nothing through saveQuestCountOnServer. Quest tables, session data and the player record may
 * each be absent, and the methods test for that before using them.
 */
#include "game/screens/QuestChecks.hpp"

#include <optional>

#include "game/Root.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/NetManager.hpp"
#include "game/quest/CheckQuestManager.hpp"
#include "game/state/Session.hpp"
#include "game/state/StaffTableRow.hpp"

namespace game::screens {

// Book, tower and `player` are all kept by reference and must outlive this object. `player` refers
// to the caller's Ref itself, so a record put there later is the one the next count reads.
QuestChecks::QuestChecks(QuestBook& book, const Tower& tower,
                         const platform::core::Ref<PlayerState>& player, Wiring wiring)
    : checkOtherQuest([this](const std::string& type) { countOtherQuest(type); }),
      book_(book),
      tower_(tower),
      player_(player),
      wiring_(std::move(wiring)) {}

QuestDetailInfo QuestChecks::getQuestDetailInfoArray(int32_t kind) const {
    // Until the tables are loaded the caller gets a default QuestDetailInfo; the checks below do
    // not stop on it but pass its order and count on.
    if (!Root::xmlData) return QuestDetailInfo{};
    return book_.getQuestDetailInfoArray(kind, *Root::xmlData, Root::SYS_TXT);
}

void QuestChecks::saveQuestCountOnServer(int32_t _questType, int32_t _questOrder,
                                         int32_t _questCurrentCount) {
    // Without a session or a net manager the step is not sent, and nothing here keeps it for a
    // later try.
    if (!Session::userData || !Root::netManager) return;
    Root::netManager->saveQuestCount(*Session::userData, _questType, _questOrder,
                                     _questCurrentCount, [](const ServerAnswer&) {});
}

void QuestChecks::checkFloorQuest() {
    CheckQuestManager::floorQuest(tower_.currentMaxFloorNum, book_.floorQuestArray,
                                  tower_.officeUpgradeInfoArray);
}

void QuestChecks::checkProjectQuest(int32_t _projectNum) {
    const QuestDetailInfo current = getQuestDetailInfoArray(QuestRules::PROJECT);
    CheckQuestManager::projectQuest(_projectNum, current.questOrder, current.count,
                                    book_.projectQuestArray,
                                    [this](int32_t kind, int32_t order, int32_t count) {
                                        saveQuestCountOnServer(kind, order, count);
                                    });
}

void QuestChecks::checkStaffQuest(int32_t _type, int32_t _staffOrder, const std::string& _staffId,
                                  const std::string& _param) {
    const QuestDetailInfo current = getQuestDetailInfoArray(QuestRules::STAFF);
    std::optional<StaffTableRow> hired;
    // With the default id "0000" no row is looked up and `hired` stays empty, which tells the
    // manager that the event names no staff member.
    if (_staffId != "0000") hired = StaffTableRow::of(_staffId);
    CheckQuestManager::staffQuest(
        _type, hired, book_.staffQuestArray, current.questOrder, current.count,
        [this](int32_t kind, int32_t order, int32_t count) {
            saveQuestCountOnServer(kind, order, count);
        },
        _staffOrder, _staffId, _param);
}

void QuestChecks::checkStockQuest(int32_t _type, int32_t _price, int32_t _amount) {
    const QuestDetailInfo current = getQuestDetailInfoArray(QuestRules::STOCK);
    CheckQuestManager::stockQuest(
        _type, book_.stockQuestArray, current.questOrder, current.count,
        [this](int32_t kind, int32_t order, int32_t count) {
            saveQuestCountOnServer(kind, order, count);
        },
        _price, _amount);
}

void QuestChecks::countOtherQuest(const std::string& _type) {
    const QuestDetailInfo current = getQuestDetailInfoArray(QuestRules::OTHER);
    // Money is stored as optional text, so it is converted at each count. A missing record gives 0
    // instead of a null access, and 64 bits hold sums above 2,147,483,647.
    const int64_t money = !player_ ? 0 : LooseNumber::toInt64(player_->money.value_or(""));
    CheckQuestManager::otherQuest(_type, book_.otherQuestArray, current.questOrder, current.count,
                                  money, [this](int32_t kind, int32_t order, int32_t count) {
                                      saveQuestCountOnServer(kind, order, count);
                                  });
}

void QuestChecks::checkAllQuestForBadge() {
    // Both rechecks come before lobbyMark, so the mark already includes any step they count. The
    // second goes through the public member, not countOtherQuest, so that a replacement set there
    // is used here too.
    checkFloorQuest();
    checkOtherQuest("gamerMoney");
    if (!Root::xmlData) return;
    wiring_.showLobbyMark(book_.lobbyMark(*Root::xmlData, Root::SYS_TXT));
}

}  // namespace game::screens
