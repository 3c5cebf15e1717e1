#pragma once
// The beginner's wings box: a strip under the top bar that counts down the beginner's hour.
// Its own count advances one second per `calcTimer()`; the game sets `elapsedTime` again from
// the server's clock whenever the player comes back to it. A tap anywhere on it dispatches
// "open", for the explanation.
#include <cstdint>
#include <string>

#include "game/app/tables/BeginnersWingsRules.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class BeginnersWings : public platform::display::Sprite {
public:
    static constexpr int32_t APPLY_TIME = BeginnersWingsRules::APPLY_TIME;
    static constexpr const char* OPEN = "open";
    static constexpr double FRAME_WIDTH = 250;
    static constexpr double FRAME_HEIGHT = 40;
    // The time field reaches past the frame's right edge.
    static constexpr double FULL_WIDTH = 254;

    BeginnersWings();

    // One more second of the hour has passed; the hour ends once none is left.
    void calcTimer();
    // "1h 0m 0s", "59m 59s", "5s".
    static std::string secondToHour(int32_t seconds);

    // Seconds of the hour that have passed.
    int32_t elapsedTime = 0;
    // The hour still runs.
    bool isEnabled = true;

    const platform::display::TextField& timeText() const { return *tfTime_; }
    const char* kind() const override { return "BeginnersWings"; }

private:
    platform::core::Ref<platform::display::TextField> tfTime_;
    platform::core::Ref<platform::display::Button> btnInfo_;
};

}  // namespace game
