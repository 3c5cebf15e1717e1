#include "game/store/FreeVideoCycle.hpp"

#include <cmath>

#include "game/CacheSaveData.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/VideoRewards.hpp"

namespace game {

void FreeVideoCycle::take(const ServerAnswer& answer) {
    if (answer.number("freeAdCount")) LocalSaveData::freeADcount(answer.toInt("freeAdCount"));
    const auto start = answer.number("freeAdStartTime");
    if (!start) return;
    if (*start < 0) {
        CacheSaveData::startTimeFreeAd.reset();
        auto& save = LocalSaveData::getData();
        save.remove("startTimeFreeAd");
        save.flush();
        return;
    }
    CacheSaveData::startTimeFreeAd = *start;
    LocalSaveData::startTimeFreeAd(*start);
}

int64_t FreeVideoCycle::restLeft(int64_t now) {
    const auto start = CacheSaveData::startTimeFreeAd;
    if (!start) return 0;
    return VideoRewards::restLeft(static_cast<int64_t>(std::floor(*start)), now);
}

}  // namespace game
