#pragma once
// The frame of the main object's list popups (the mailbox, the quests): a veil over the whole
// stage that takes every touch, an outlined panel centred between the bars and a close button
// on the panel's upper right corner.
#include <functional>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace game {

class PanelPopup : public platform::display::Sprite {
public:
    static constexpr double PANEL_WIDTH = 540;
    static constexpr double PANEL_HEIGHT = 500;
    static constexpr double INSET = 6;

    struct Layout {
        double stageWidth = 640;
        double stageHeight = 1136;
        // From the main object's centring between the bars.
        double panelTop = 0;
    };

protected:
    PanelPopup(const Layout& layout, std::function<void()> onClose);

    double panelLeft() const { return panelLeft_; }
    double panelTop() const { return panelTop_; }

    // Pieces that show and take no touch, on `parent` (the popup itself unless given).
    platform::core::Ref<platform::display::TextField> addText(
        const std::string& name, const std::string& text, double x, double y, double width,
        double height, double size, platform::display::Sprite* parent = nullptr);
    // An asset picture at `scale`; an unknown name shows nothing.
    platform::core::Ref<platform::display::Image> addPicture(
        const std::string& name, double x, double y, double scale,
        platform::display::Sprite* parent = nullptr);
    platform::core::Ref<platform::display::Button> addButton(
        const std::string& picture, double x, double y, std::function<void()> onTap,
        platform::display::Sprite* parent = nullptr);

private:
    double panelLeft_, panelTop_;
};

}  // namespace game
