/*
 * Holds five progress lists and five lists of read flags, each picked by the kind's number. A load
 * answer replaces the progress lists and evens out their claimed entries; the detail lookup then
 * takes the first unclaimed entry, joins it with the table row at the same index and derives the
 * state. The lobby mark is folded from those five states. Progress, flags and table rows are
 * matched by index alone, so their orders must agree.
 */
#include "game/quest/QuestBook.hpp"

#include <algorithm>
#include <utility>

#include "game/net/LooseNumber.hpp"
#include "game/utils/InRange.hpp"

namespace game {

namespace {

// The progress list of each kind in the answer of the progress load.
constexpr std::array<std::string_view, QuestBook::KINDS> kProgressFields = {
    "floorQuestInfo", "projectQuestInfo", "staffQuestInfo", "stockQuestInfo", "otherQuestInfo"};

// What a finished chain says in place of a title.
constexpr std::array<std::string_view, QuestBook::KINDS> kFinishedKeys = {
    "QUEST_OFFICE_COMP", "QUEST_PROJ_COMP", "QUEST_STAFF_COMP", "QUEST_STOCK_COMP",
    "QUEST_ETC_COMP"};

constexpr int32_t kClaimed = QuestRules::REWARD_TAKEN;

}  // namespace

int32_t QuestBook::clampedKind(int32_t kind) {
    return inRange(kProgressFields, kind) ? kind : 0;
}

std::vector<int32_t>& QuestBook::progressOf(int32_t kind) {
    // The const overload picks the list; the cast only gives back the write access this non-const
    // overload already has.
    return const_cast<std::vector<int32_t>&>(std::as_const(*this).progressOf(kind));
}

const std::vector<int32_t>& QuestBook::progressOf(int32_t kind) const {
    // The order must match kProgressFields, since takeProgress uses one kind number for both.
    const std::array<const std::vector<int32_t>*, KINDS> arrays = {
        &floorQuestArray, &projectQuestArray, &staffQuestArray, &stockQuestArray, &otherQuestArray};
    return *arrays[clampedKind(kind)];
}

std::vector<int32_t>& QuestBook::readFlagsOf(int32_t kind) {
    return const_cast<std::vector<int32_t>&>(std::as_const(*this).readFlagsOf(kind));
}

const std::vector<int32_t>& QuestBook::readFlagsOf(int32_t kind) const {
    const std::array<const std::vector<int32_t>*, KINDS> arrays = {
        &readFloorQuestArray, &readProjectQuestArray, &readStaffQuestArray, &readStockQuestArray,
        &readOtherQuestArray};
    return *arrays[clampedKind(kind)];
}

std::vector<int32_t> QuestBook::progressFromText(std::string_view text) {
    std::vector<int32_t> quests;
    for (const std::string& item : ServerAnswer::split(text, ServerAnswer::ITEM_SEPARATOR))
        quests.push_back(LooseNumber::toInt32(item));
    return quests;
}

void QuestBook::checkAndModifyQuestInfo(std::vector<int32_t>& quests) {
    // Runs from the last entry down to index 1; an empty or one-entry list is left alone. With {0,
    // 3, -1, 5} it stops at k = 2 and leaves {-1, -1, -1, 5}.
    for (size_t k = quests.size(); k-- > 1;) {
        if (quests[k] != kClaimed) continue;
        std::fill(quests.begin(), quests.begin() + static_cast<std::ptrdiff_t>(k), kClaimed);
        return;
    }
}

bool QuestBook::takeProgress(const ServerAnswer& answer) {
    if (!answer.equals("success", 1)) return false;
    for (int32_t kind = 0; kind < KINDS; ++kind) {
        std::vector<int32_t>& quests = progressOf(kind);
        // The list takes the length the server sent, which need not be QUEST_SLOTS, so later reads
        // by order are range-checked.
        quests = progressFromText(answer.text(kProgressFields[kind]));
        checkAndModifyQuestInfo(quests);
    }
    return true;
}

QuestDetailInfo QuestBook::getQuestDetailInfoArray(int32_t kind, const IXmlData& tables,
                                                   const LanguagePack::Pack& texts) const {
    kind = clampedKind(kind);
    const std::vector<int32_t>& quests = progressOf(kind);
    const std::vector<int32_t>& read = readFlagsOf(kind);
    const auto current =
        std::find_if(quests.begin(), quests.end(), [](int32_t entry) { return entry != kClaimed; });
    QuestDetailInfo info;
    // With every entry claimed this is the list's size, one past its end, and the progress below
    // falls back to 0.
    info.questOrder = static_cast<int32_t>(current - quests.begin());
    info.progress = inRange(quests, info.questOrder) ? quests[info.questOrder] : 0;
    const bool opened = inRange(read, info.questOrder) && read[info.questOrder] != 0;
    info.state = opened ? QuestDetailInfo::CONFIRM : QuestDetailInfo::UNCONFIRM;

    const TableDocument& table = QuestRules::tableOf(tables, kind);
    // The table, not the list, decides that a chain is over: three claimed entries against ten
    // rows give order 3, the fourth quest at progress 0.
    if (info.questOrder >= table.rowCount()) {
        info.state = QuestDetailInfo::NONE;
        info.title = texts[kFinishedKeys[kind]];
        return info;
    }
    const TableRow row = table.row(info.questOrder);
    info.title = row.value("title");
    info.content = row.value("content");
    info.rewardExp = row.int32Value("rewardExp");
    info.rewardMoney = row.int32Value("rewardMoney");
    info.rewardFame = row.int32Value("rewardFame");
    info.rewardCube = row.int32Value("rewardCube");
    info.count = row.int32Value("count");
    // Comes last so that it overrides the read flag: 3 of 3 is complete even if the quest was
    // never opened.
    if (info.progress >= info.count) info.state = QuestDetailInfo::COMPLETE;
    return info;
}

QuestBook::Mark QuestBook::lobbyMark(const IXmlData& tables,
                                     const LanguagePack::Pack& texts) const {
    Mark mark = Mark::None;
    for (int32_t kind = 0; kind < KINDS; ++kind) {
        const std::string state = getQuestDetailInfoArray(kind, tables, texts).state;
        if (state == QuestDetailInfo::COMPLETE) return Mark::Complete;
        // Only remembered, because a later chain may still have a reward to claim.
        if (state == QuestDetailInfo::UNCONFIRM) mark = Mark::New;
    }
    return mark;
}

void QuestBook::reset() {
    for (int32_t kind = 0; kind < KINDS; ++kind) {
        // Assigning also brings back the length of 100 after a load has changed it.
        progressOf(kind).assign(QUEST_SLOTS, 0);
        readFlagsOf(kind).assign(QUEST_SLOTS, 0);
    }
}

}  // namespace game
