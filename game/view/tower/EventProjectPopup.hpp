#pragma once
// The customer's proposal of a floor's event project: a framed panel over a dim layer that
// takes every touch outside it, with the title, the conditions, cost, description and reward
// in one block, the time the offer has left, No and Yes side by side and a close button on
// the top corner. Each button reports its choice once; the owner takes the popup down.
#include <functional>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class EventProjectPopup : public platform::display::Sprite {
public:
    enum class Choice { Close, No, Yes };
    using OnChoice = std::function<void(Choice)>;

    // Centred on the stage, its close button clear of a top bar `topbarHeight` high.
    EventProjectPopup(const std::string& title, const std::string& body,
                      const std::string& timeLeft, double stageWidth, double stageHeight,
                      double topbarHeight, OnChoice onChoice);

    // The time-left line, which the tick rewrites every second.
    platform::core::Ref<platform::display::TextField> timeLeftText() const { return timeLeft_; }

    const char* kind() const override { return "EventProjectPopup"; }

private:
    void addButton(const char* picture, double x, double y, Choice choice);

    OnChoice onChoice_;
    bool chosen_ = false;
    platform::core::Ref<platform::display::TextField> timeLeft_;
};

}  // namespace game
