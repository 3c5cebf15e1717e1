#pragma once
// The more-menu, the fifth tab: its main page leads to the staff book, the item store, the help
// pages, the settings and the tutorial page. One page is drawn at a time; a page change draws
// the menu anew.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/sound/GameSounds.hpp"
#include "game/view/grid/GridPage.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/ext/LocalNotifications.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {
class IXmlData;
}

namespace game::screens {

class GridWindow : public platform::display::Sprite {
public:
    // -1 the main page, then the staff book, the help and the settings.
    static constexpr int32_t MAIN_PAGE = -1;
    static constexpr int32_t STAFF_BOOK = 0;
    static constexpr int32_t HELP = 1;
    static constexpr int32_t SETTINGS = 2;

    // What the menu sets off outside its own room.
    struct Wiring {
        // A page visited, by its quest name.
        std::function<void(const std::string&)> visited;
        std::function<void()> openItemStore, openTutorial, logOut;
        // A collected member's row of the staff book was picked.
        std::function<void(int32_t index)> bookRowPicked;
        // The music or the effects were switched: heard at once.
        std::function<void()> musicSwitched, effectsSwitched;
    };
    // The settings the switches flip, kept on the device too.
    struct Switches {
        bool& music;
        bool& effects;
        bool& notifications;
    };
    // Which staff the player has collected, by grade - 1, as the load gave it.
    using StaffBooks = std::array<const std::vector<std::string>*, 5>;
    // Where the menu lies: under the top bar, down to the foot of the screen.
    struct Layout {
        double top = 0;
        double height = 0;
    };

    // `tables` may be none: the staff book is then empty and the help blank.
    GridWindow(int32_t page, const IXmlData* tables, GameSounds& sounds, Switches switches,
               StaffBooks books, platform::ext::LocalNotifications* notifications, Layout layout,
               Wiring wiring);

    // The widgets of the page drawn now, and the help page shown.
    const GridPage& page() const { return page_; }
    int32_t helpPage() const { return helpPage_; }
    const platform::core::Ref<platform::ui::ScrollContainer>& scrollContainer() const {
        return scroll_;
    }

    const char* kind() const override { return "GridWindow"; }

private:
    void build(int32_t page);
    void buildStaffBook();
    void buildHelp();
    void buildSettings();
    void buildMainPage();
    void goToPage(int32_t page);
    void showHelpPage();
    void onTap(platform::display::Event& event);
    // A switch flips, shows its mark, is kept on the device and heard at once.
    void flip(bool& setting, const char* key, const GridPage::ObjectRef& mark);

    const IXmlData* tables_;
    GameSounds& sounds_;
    Switches switches_;
    StaffBooks books_;
    platform::ext::LocalNotifications* notifications_;
    const Layout layout_;
    const Wiring wiring_;
    platform::core::Ref<platform::display::Quad> backdrop_;
    platform::core::Ref<platform::ui::ScrollContainer> scroll_;
    GridPage page_;
    // From the top each time the help is drawn.
    int32_t helpPage_ = 0;
};

}  // namespace game::screens
