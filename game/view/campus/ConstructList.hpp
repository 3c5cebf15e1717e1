#pragma once
// The construction catalogue: three tabs (general buildings, landmarks, others), each listing
// the building types of its kind with their price in effect, and a construct button wherever
// the player may build. It tells its owner "close" with the chosen item, or with no data when
// its close button was tapped; the owner takes it down. Opening it fixes the price stamp that
// every money price of the campus is reckoned with until the next opening.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/app/tables/CampusRules.hpp"
#include "game/view/campus/ConstructItem.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/TabBar.hpp"

namespace game {

class TableDocument;

class ConstructList : public platform::display::Sprite {
public:
    static constexpr int32_t BUILDING = CampusRules::BUILDING;
    static constexpr int32_t LANDMARK = CampusRules::LANDMARK;
    static constexpr int32_t ETC = CampusRules::ETC;
    static constexpr int32_t DEMOLITON = CampusRules::OLD_HOUSE;
    static constexpr double TAB_HEIGHT = 80;

    ConstructList();

    // A stamp above 0 becomes the price stamp (tab changes pass 0 and keep it); then the list
    // shows the rows of that kind.
    void setData(int32_t buildingType = 0, int64_t serverTimeStamp = 0);
    // The list fills the height below the tabs.
    void setHeight(double value);

    // Server seconds at the catalogue's last opening; none before the first.
    static std::optional<int64_t> lastServerTimeStamp() { return lastServerTimeStamp_; }

    // The rows of a kind, in table order, then sorted: lower level first; at equal level money
    // rewards, then experience, then fame; at equal level and a money or experience reward,
    // money prices first. A type that stands or is being built (kinds 1 and 2), or whose level
    // is above the player's, cannot be built.
    static std::vector<ConstructItem> itemsOf(int32_t kind, const TableDocument& table,
                                              int32_t playerLevel);

    platform::ui::List* list() const { return list_.get(); }
    platform::ui::TabBar* tabBar() const { return tabBar_.get(); }

    // Forgets the price stamp (a new process, tests).
    static void reset() { lastServerTimeStamp_.reset(); }

    const char* kind() const override { return "ConstructList"; }

private:
    void onItemTriggered(platform::display::Event& event);

    static inline std::optional<int64_t> lastServerTimeStamp_;
    platform::core::Ref<platform::ui::TabBar> tabBar_;
    platform::core::Ref<platform::ui::List> list_;
    platform::core::Ref<platform::display::Button> closeBtn_;
};

}  // namespace game
