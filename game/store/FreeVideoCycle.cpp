/*
 * Runs the rest period of the free videos. Either a server answer or the last video of a cycle
 * starts it through one shared step, which zeroes the device's count and writes the start to both
 * the cached data and the local save. The time left is worked out from the cached start.
 */
#include "game/store/FreeVideoCycle.hpp"

#include <cmath>

#include "game/CacheSaveData.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/VideoRewards.hpp"

namespace game {

void FreeVideoCycle::take(const ServerAnswer& answer) {
    const auto start = answer.number("freeAdStartTime");
    if (!start || *start < 0) return;
    // An equal start is ignored too, so a repeated answer does not zero the count again.
    if (CacheSaveData::startTimeFreeAd && *CacheSaveData::startTimeFreeAd >= *start) return;
    restFrom(static_cast<int64_t>(std::floor(*start)));
}

void FreeVideoCycle::videoEnded(int64_t now) {
    if (LocalSaveData::freeADcount() < VideoRewards::SHOP_VIDEOS_PER_CYCLE) return;
    restFrom(now);
}

void FreeVideoCycle::restFrom(int64_t start) {
    LocalSaveData::freeADcount(0);
    CacheSaveData::startTimeFreeAd = static_cast<double>(start);
    LocalSaveData::startTimeFreeAd(static_cast<double>(start));
}

int64_t FreeVideoCycle::restLeft(int64_t now) {
    const auto start = CacheSaveData::startTimeFreeAd;
    if (!start) return 0;
    return VideoRewards::restLeft(static_cast<int64_t>(std::floor(*start)), now);
}

}  // namespace game
