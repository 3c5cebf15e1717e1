#pragma once
// The popup of a general building or a landmark: its picture, name, level with the reward
// bonus and what it pays, the countdown of its construction or of its next reward, and two
// actions, upgrade and finish at once, that it hands back to the campus screen. One shared
// instance, built anew by every `show` and emptied by every close.
#include <cstdint>
#include <functional>

#include "game/view/campus/BuildingAreaObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ProgressBar.hpp"

namespace game {

class InfoDialog : public platform::display::Sprite {
public:
    using CallbackUpgrade = std::function<void()>;
    using CallbackImmediate = std::function<void(BuildingAreaObject&)>;

    static constexpr double PANEL_WIDTH = 530;
    static constexpr double PANEL_HEIGHT = 360;
    // A completed landmark has neither an upgrade nor a level line.
    static constexpr double LANDMARK_PANEL_HEIGHT = 280;
    static constexpr double PICTURE_SCALE = 4.5;

    static InfoDialog& getInstance();

    // Opens over the whole screen for the plot; `buildingGrade` picks the picture, the level
    // and the reward follow the plot's own grade. Either action closes the popup first, then
    // calls its callback.
    void show(BuildingAreaObject& buildingData, int32_t buildingGrade,
              CallbackUpgrade callbackUpgrade = nullptr,
              CallbackImmediate callbackImmediate = nullptr);
    // The countdown that the popup was opened with, at the game clock `timeStampFromServer`.
    void updateProgress(int64_t timeStampFromServer);
    bool isShown() const { return plot_ != nullptr; }

    // Closes and drops the shared instance (for tests).
    static void reset();

    // Taken down with every other modal (logout): the plot is let go.
    void dispose() override;
    const char* kind() const override { return "InfoDialog"; }

private:
    void close();
    void forget();
    void addUpgradeButton(double y, bool responds, double alpha, uint32_t tint);
    void setUpgradeResponds(bool responds);
    platform::core::Ref<platform::display::TextField> addText(const std::string& name,
                                                              const std::string& text, double x,
                                                              double y, double width, double height,
                                                              double size, uint32_t color);

    platform::core::Ref<BuildingAreaObject> plot_;
    CallbackUpgrade callbackUpgrade_;
    CallbackImmediate callbackImmediate_;
    platform::core::Ref<platform::display::TextField> constructCountdown_, rewardCountdown_;
    platform::core::Ref<platform::ui::ProgressBar> bar_;
    platform::core::Ref<platform::display::Button> upgradeBtn_, immediateBtn_;
    platform::core::Ref<platform::display::Image> upgradeArt_;
};

}  // namespace game
