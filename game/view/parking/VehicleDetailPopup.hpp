#pragma once
// The buy popup of a vehicle the player does not own: its name, its two bonuses and its price
// in money or cubes over the vehicle on a parking bay, with a buy button and a close button.
// Its layers take every touch; each button reports once and the owner takes the popup down.
#include <cstdint>
#include <functional>
#include <string>

#include "game/app/tables/VehicleRules.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

class VehicleDetailPopup : public platform::display::Sprite {
public:
    enum class Choice { Close, Buy };
    using OnChoice = std::function<void(Choice)>;

    struct Layout {
        double stageWidth = 640;
        double stageHeight = 1136;
        // Below the top bar the screen is covered whole.
        double topbarHeight = 0;
        // The frame's top.
        double top = 0;
    };

    VehicleDetailPopup(int32_t idxVehicle, const std::string& name, VehicleRules::Bonus bonus,
                       VehicleRules::Price price, const Layout& layout, OnChoice onChoice);

    const char* kind() const override { return "VehicleDetailPopup"; }

private:
    void addButton(const char* picture, Choice choice);

    OnChoice onChoice_;
    bool chosen_ = false;
};

}  // namespace game
