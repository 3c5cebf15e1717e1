#pragma once
// The filter bar over the staff grid: four drop-down lists side by side, for the floor, the
// personality, the job and the rank. Every change of a chosen entry is reported as "change"
// with all four chosen indexes; the bar itself filters nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/ui/List.hpp"

namespace game {

class StaffSpinnerBar : public platform::display::Sprite {
public:
    // The lists from the left, and their places in the "change" payload.
    static constexpr int32_t TYPE_FLOOR = 0;
    static constexpr int32_t TYPE_PERSONALITY = 1;
    static constexpr int32_t TYPE_CLASS = 2;
    static constexpr int32_t TYPE_RANK = 3;
    static constexpr double ITEM_WIDTH = 140;
    static constexpr double ITEM_HEIGHT = 55;
    static constexpr int32_t ROWS_SHOWN = 5;

    // Lists the floors 1 to `maxFloor`, the open floors when the staff window builds it.
    explicit StaffSpinnerBar(int32_t maxFloor);

    // Chooses these entries as a player would, with the same "change" for each list whose
    // entry changes; the floor list scrolls its entry into view.
    void setSelectedIndexes(int32_t selFloor, int32_t selPersonality, int32_t selClass,
                            int32_t selRank);
    // Data of "change": [floor, personality, job, rank]; -1 where nothing is chosen yet.
    std::vector<int32_t> selectedIndexes() const;

    // The entries' texts of each list, and the buttons and lists by type.
    std::array<std::vector<std::string>, 4> entries;
    std::array<platform::core::Ref<platform::display::Button>, 4> buttons;
    std::array<platform::core::Ref<platform::ui::List>, 4> lists;

    const char* kind() const override { return "StaffSpinnerBar"; }

private:
    void initFloorText(int32_t maxFloor);
    void toggleList(size_t type);
    void onListChange(size_t type);

    // Each list with its background, shown and hidden together.
    std::array<platform::core::Ref<platform::display::Sprite>, 4> dropDowns_;
};

}  // namespace game
