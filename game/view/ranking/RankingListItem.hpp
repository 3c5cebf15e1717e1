#pragma once
// One row of a ranking list, as the server ranked it.
#include <cstdint>
#include <string>

namespace game {

struct RankingListItem {
    RankingListItem(int32_t rankOrder, int64_t level, std::string textureName,
                    std::string companyName, std::string stockPrice)
        : rankOrder(rankOrder),
          level(level),
          textureName(std::move(textureName)),
          companyName(std::move(companyName)),
          stockPrice(std::move(stockPrice)) {}

    // From 1.
    int32_t rankOrder;
    // The company's experience total.
    int64_t level;
    // The company-size picture of its band.
    std::string textureName;
    std::string companyName;
    // The share price, or on the popular tab the shares held.
    std::string stockPrice;
};

}  // namespace game
