#pragma once
// One row of the construction catalogue: a building type with whether the player may build it
// now. The chosen row goes on as the building of the plot that receives it.
#include <cstdint>
#include <string>

#include "game/app/tables/CampusBuilding.hpp"

namespace game {

struct ConstructItem : CampusBuilding {
    // The construct button responds.
    bool isEnable = false;
    // The catalogue leaves it empty.
    std::string grade;
    int32_t status = -1;

    ConstructItem() = default;
    ConstructItem(std::string name, std::string abilityDesc, int32_t requireLevel,
                  int32_t requireTime, std::string price, std::string reward, int32_t rewardTerm,
                  bool isEnable = false, std::string r_price = "") {
        this->name = std::move(name);
        this->abilityDesc = std::move(abilityDesc);
        this->requireLevel = requireLevel;
        this->requireTime = requireTime;
        this->price = std::move(price);
        this->reward = std::move(reward);
        this->rewardTerm = rewardTerm;
        this->isEnable = isEnable;
        this->r_price = std::move(r_price);
    }
};

}  // namespace game
