// Progress of the five quest chains.
#include <array>
#include <vector>

#include "server/GameServer.hpp"
#include "server/ListField.hpp"

namespace server {

namespace {

// The client keeps this many entries per chain; every chain is shorter.
constexpr int kQuestsPerChain = 100;
constexpr std::array<const char*, 5> kChains = {
    "floorQuestInfo", "projectQuestInfo", "staffQuestInfo", "stockQuestInfo", "otherQuestInfo"};

}  // namespace

// Each chain as counts in chain order, -1 for a quest whose reward has been taken.
Answer GameServer::loadQuestProcess(const Session& session) {
    std::array<std::vector<int64_t>, kChains.size()> counts;
    for (auto& c : counts) c.assign(kQuestsPerChain, 0);
    auto st = db_.prepare("SELECT category, quest_order, count FROM quests WHERE account = ?1");
    st.bind(1, session.account);
    while (st.step()) {
        const auto chain = st.integer(0);
        const auto order = st.integer(1);
        if (chain >= 0 && chain < static_cast<int64_t>(kChains.size()) && order >= 0 &&
            order < kQuestsPerChain)
            counts[chain][order] = st.integer(2);
    }
    Answer a;
    a.set("success", 1);
    for (size_t chain = 0; chain < kChains.size(); ++chain) {
        a.set(kChains[chain], ListField::join(counts[chain], ','));
    }
    return a;
}

}  // namespace server
