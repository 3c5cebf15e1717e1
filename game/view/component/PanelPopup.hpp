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
#include "platform/ui/ScrollContainer.hpp"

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

    // The list popups' heading (a bold title and a line under it) over the panel's scrolling
    // list, which it returns; the pieces are named `prefix` + "Title", "SubTitle", "List".
    platform::core::Ref<platform::ui::ScrollContainer> addHeadedList(const std::string& prefix,
                                                                     const std::string& title,
                                                                     const std::string& line);

    // The detail popups' scrolling text: a bold title over a wrapped body, `TEXT_AREA_HEIGHT`
    // tall, centred in the panel at `top`; named `prefix` + "TextArea", "DetailTitle",
    // "Content".
    static constexpr double TEXT_AREA_HEIGHT = 194;
    void addTextArea(const std::string& prefix, const std::string& title,
                     const std::string& content, double top);

    // One row of such a list: a picture at its left, a heading with a short text beside it on
    // the right, a line under them and a button at the right edge.
    struct ListRow {
        std::string name;
        std::string picture;
        double pictureScale = 1;
        double textLeft = 0;
        std::string button;
        double buttonScale = 1;
        std::function<void()> onTap;
        std::string headingName, heading;
        std::string asideName, aside;
        double asideWidth = 0, asideY = 0, asideSize = 20;
        std::string lineName, line;
    };
    // Adds `row` as the list's row `index`, `height` tall; returns its button.
    platform::core::Ref<platform::display::Button> addListRow(platform::ui::ScrollContainer& list,
                                                              size_t index, double height,
                                                              const ListRow& row);

private:
    double panelLeft_, panelTop_;
};

}  // namespace game
