#pragma once
// The pictures and controls of the home tower, for N open floors standing on the lobby: the
// floor pictures, the lobby sign and the next floor in one batch; the floor numbers and
// buttons; the next floor's lock and price or its construction countdown; the filler under
// the lobby; and per floor the project gauge and reward button. Built into the tower's scroll
// container, disposed with it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/view/tower/ProjectGauge.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class TowerArt {
public:
    struct NextFloor {
        double requireMoney = 0;
        int64_t requireTime = 0;
        // The construction's start; none while the floor is not being built.
        std::optional<int64_t> buildStartTime;
    };
    struct Plan {
        int32_t openFloors = 1;
        int32_t topFloor = 40;
        // By floor number, the lobby at 0: 0 to 2. A missing or unknown entry reads as 0.
        std::vector<int32_t> upgradeLevels;
        NextFloor nextFloor;
    };

    // Draws the plan into `tower`: the batch first, the floor buttons directly above it. The
    // construction countdown is empty until the first refreshConstruction.
    TowerArt(platform::display::Sprite& tower, const Plan& plan);

    // The next floor's construction at the clock `now`: the time left, the blue bar's width;
    // true when the time has run out and the floor is to be completed.
    bool refreshConstruction(int64_t now);
    // Shows a floor's gauge (1-based floor) as `gauge` says.
    void showGauge(int32_t floor, const ProjectGauge& gauge);

    platform::display::QuadBatch& batch() { return *mainQuadBatch; }
    const Plan& plan() const { return plan_; }

    platform::core::Ref<platform::display::QuadBatch> mainQuadBatch;
    std::vector<platform::core::Ref<platform::display::Button>> floorYelloBtnArray;
    platform::core::Ref<platform::display::Button> lockBtn;
    platform::core::Ref<platform::display::Image> moneyIconOnEmptyFloor;
    platform::core::Ref<platform::display::TextField> moneyNumTextOnEmptyFloor;
    platform::core::Ref<platform::display::Image> buildOfficeGageBackImg;
    platform::core::Ref<platform::display::Image> buildOfficeBlueGage;
    platform::core::Ref<platform::display::TextField> remainOfficeBuildTimeText;
    platform::core::Ref<platform::display::Button> buildCompleteBtn;
    // Per open floor f at index f - 1.
    std::vector<platform::core::Ref<platform::display::Image>> projectGageBackImgArray;
    std::vector<platform::core::Ref<platform::display::Image>> projectRedGageArray;
    std::vector<platform::core::Ref<platform::display::TextField>> projectRemainTimeArray;
    std::vector<platform::core::Ref<platform::display::Button>> getRewardBtnArray;

private:
    int32_t upgradeLevel(int32_t floor) const;
    void drawFloors(platform::display::Sprite& tower);
    void drawGround(platform::display::Sprite& tower);
    void drawNextFloor(platform::display::Sprite& tower);
    void drawGauges(platform::display::Sprite& tower);

    Plan plan_;
};

}  // namespace game
