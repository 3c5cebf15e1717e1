#pragma once
// The staff window: every staff member as a box in slot order under the filter bar. As the
// staff list it heads the grid with the head count and the salaries, and a box opens the
// member's card; as the seat picker over a hidden floor view only the members who sit nowhere
// can be chosen for the empty desk. A choice in the bar stores the filters and draws the grid
// again.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/dialogs/Dialogs.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/ServerText.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/state/Tower.hpp"
#include "game/view/staff/StaffFilter.hpp"
#include "game/view/staff/StaffSpinnerBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game::screens {

class StaffWindow : public platform::display::Sprite {
public:
    // The staff list while `floorNum` is -1, else the seat picker for that floor's desk.
    struct Place {
        int32_t floorNum = -1;
        int32_t roomNum = -1;
        bool isPicker() const { return floorNum != -1; }
    };
    // The room between the bars.
    struct Layout {
        double top = 0;
        double bottom = 0;
    };
    // What the window sets off outside it; it goes before the card or the floor view comes.
    struct Wiring {
        // A box was chosen, with where the grid stood so that it comes back there.
        std::function<void(int32_t slot, double scrolled)> openCard;
        // The picker's close button: back to the floor view under it.
        std::function<void()> closePicker;
        // The recruit window over the list.
        std::function<void()> recruit;
        // 0 to 4 for a member's personality word.
        std::function<int32_t(const ServerText&)> personalityIndex;
    };
    // The question types of the list's two purchases.
    static constexpr int32_t ALL_VACATION_QUESTION = 130;
    static constexpr int32_t STAFF_BOX_QUESTION = 140;
    static constexpr int32_t STAFF_BOX_CUBES = 4;

    StaffWindow(const StaffRoster& roster, const Tower& tower, StaffFilter& filter, Place place,
                Layout layout, bool isCubeSale, Dialogs& dialogs, GameSounds& sounds,
                Wiring wiring);

    const Place& place() const { return place_; }
    double scrollPosition() const;
    void scrollTo(double y);
    // The window again from the roster and the stored filters.
    void redraw();

    // The backdrop and the scroll container the grid lies in.
    platform::core::Ref<platform::display::Quad> staffListQuad;
    platform::core::Ref<platform::ui::ScrollContainer> staffListScrollContainer;
    // The grid's tap areas and the slot each stands for, in display order; the buy box and the
    // filter bar.
    std::vector<platform::core::Weak<platform::display::Button>> staffBoxTapAreas;
    std::vector<int32_t> staffBoxTapSlots;
    platform::core::Weak<platform::display::Button> staffBoxBuyBtn;
    platform::core::Weak<StaffSpinnerBar> staffSpinnerBar;
    // Per slot: the "new" mark on the member's box, while it shows.
    std::vector<platform::core::Ref<platform::display::DisplayObject>> newImgArray;

    const char* kind() const override { return "StaffWindow"; }

private:
    void drawStaffWindow();
    void createBlueBox();
    void createSelectMenuOnStaff();
    void onHeaderTap(const std::string& pressed);
    void onBoxTap(const platform::display::EventDispatcher* pressed);
    void onFilterChosen(std::vector<int32_t> indexes);

    const StaffRoster& roster_;
    const Tower& tower_;
    StaffFilter& filter_;
    const Place place_;
    const Layout layout_;
    const bool isCubeSale_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    const Wiring wiring_;
};

}  // namespace game::screens
