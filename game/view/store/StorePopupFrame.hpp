#pragma once
// The frame every store shares (the cube stores, the item store, the rename popup): a dim layer
// over the whole stage, a black block over the play area under the top bar (which stays in
// sight through the dim), and a framed panel whose top the owner gives. A close button can sit
// on the panel's upper right corner.
#include <functional>

#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Sprite.hpp"

namespace game {

class StorePopupFrame : public platform::display::Sprite {
public:
    static constexpr uint32_t FRAME_COLOR = 0x333333;
    static constexpr uint32_t PANEL_COLOR = 0xDBDBDB;
    static constexpr double INSET = 6;

    struct Layout {
        double stageWidth = 640;
        double stageHeight = 1136;
        double topbarHeight = 0;
        // The lower edge of the play area.
        double gamerScreenHeight = 1136;
        double panelTop = 0;
        uint32_t panelColor = PANEL_COLOR;
    };

protected:
    StorePopupFrame(const Layout& layout, double panelWidth, double panelHeight);

    double panelLeft() const { return panelLeft_; }
    double panelTop() const { return panelTop_; }
    double panelWidth() const { return panelWidth_; }
    // A button of the asset picture `picture`, named after it, at a place on the panel.
    platform::core::Ref<platform::display::Button> addButton(const char* picture, double x,
                                                             double y, std::function<void()> onTap);
    void addCloseButton(std::function<void()> onTap);

private:
    double stageWidth_, panelLeft_, panelTop_, panelWidth_;
};

}  // namespace game
