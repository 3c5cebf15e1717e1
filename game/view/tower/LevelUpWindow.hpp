#pragma once
// The window of a rise in the player's level: the new level, its reward of money and one cube,
// and a button that takes the reward. The veil under it holds every touch until then.
#include <functional>

#include "game/net/ServerAnswer.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

class LevelUpWindow : public platform::display::Sprite {
public:
    using OnAnswer = std::function<void(const ServerAnswer&)>;

    // The window for reaching `level`, its veil `screenHeight` high. The button closes it and
    // posts "level_up_reward"; `onAnswer` gets the server's answer.
    LevelUpWindow(int32_t level, double screenHeight, OnAnswer onAnswer);

    const char* kind() const override { return "LevelUpWindow"; }

private:
    void addPicture(const std::string& name, double scale, double x, double y);
    void addText(const std::string& text, double x, double y, double width);
    void takeReward();

    int32_t level_;
    OnAnswer onAnswer_;
};

}  // namespace game
