// Progress of the five quest chains.
#include <array>
#include <limits>
#include <vector>

#include "server/AccountBalances.hpp"
#include "server/AnswerCodes.hpp"
#include "server/GameServer.hpp"
#include "server/ListField.hpp"
#include "server/QuestProgress.hpp"

namespace server {

namespace {

using namespace quest_codes;

constexpr std::array<const char*, game::QuestRules::CHAINS> kChains = {
    "floorQuestInfo", "projectQuestInfo", "staffQuestInfo", "stockQuestInfo", "otherQuestInfo"};

std::optional<int32_t> int32Field(const Form& form, const char* name) {
    const auto value = form.integer(name);
    if (!value || *value < std::numeric_limits<int32_t>::min() ||
        *value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

}  // namespace

// Each chain as counts in chain order, -1 for a quest whose reward has been taken.
Answer GameServer::loadQuestProcess(const Session& session, ReadConnections::Reader& reader) {
    const QuestProgress progress(reader.db(), session.edition, session.account);
    Answer a;
    a.set("success", kDone);
    for (size_t chain = 0; chain < kChains.size(); ++chain) {
        const std::vector<int32_t> entries = progress.entries(static_cast<int32_t>(chain));
        a.set(kChains[chain],
              ListField::join(std::vector<int64_t>(entries.begin(), entries.end()), ','));
    }
    return a;
}

// One step of a chain's current quest that only the device saw; a money quest is judged by
// the money the server holds.
Answer GameServer::saveQuestCount(const Session& session) {
    const auto kind = int32Field(session.form, "quest_category");
    const auto order = int32Field(session.form, "quest_order");
    const auto count = session.form.integer("quest_current_count");
    if (!kind || !order || !count) return Answer().set("success", kRefused);
    QuestProgress progress(db_, session.edition, session.account);
    switch (progress.report(*kind, *order, *count, accounts_.money(session.account))) {
        case QuestProgress::Report::Counted:
            return Answer().set("success", kDone);
        case QuestProgress::Report::CountedByServer:
            return Answer().set("success", kCountedByServer);
        case QuestProgress::Report::Refused:
            break;
    }
    return Answer().set("success", kRefused);
}

// Pays the table's reward of a chain's current quest once it is complete, and only once; the
// reward fields are the client's claim, and one that differs from the table pays nothing.
Answer GameServer::takeRewardFromQuest(const Session& session) {
    const auto kind = int32Field(session.form, "quest_category");
    const auto order = int32Field(session.form, "quest_order");
    if (!kind || !order) return Answer().set("success", kRefused);
    QuestProgress progress(db_, session.edition, session.account);
    const auto reward = progress.reward(*kind, *order);
    if (!reward || session.form.integer("reward_exp") != reward->exp ||
        session.form.integer("reward_money") != reward->money ||
        session.form.integer("reward_fame") != reward->fame ||
        session.form.integer("reward_cube") != reward->cube)
        return Answer().set("success", kRefused);
    if (!progress.takeReward(*kind, *order)) return Answer().set("success", kRefused);

    Balances balances = AccountBalances::of(db_, session.account);
    balances.exp += reward->exp;
    balances.money += reward->money;
    balances.fame += reward->fame;
    balances.cube += reward->cube;
    AccountBalances::store(db_, session.account, balances);
    return Answer()
        .set("success", kDone)
        .set("gamerExp", balances.exp)
        .set("gamerMoney", balances.money)
        .set("gamerFame", balances.fame)
        .set("gamerCube", balances.cube);
}

}  // namespace server
