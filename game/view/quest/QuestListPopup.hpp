#pragma once
// The quest window's list: its title and line, and a row per chain with the picture of its
// current quest's state, the chain's title, the quest's title, the progress and a view button.
// The list stays empty until the progress load fills it.
#include <functional>
#include <vector>

#include "game/quest/QuestDetailInfo.hpp"
#include "game/view/component/PanelPopup.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

class QuestListPopup : public PanelPopup {
public:
    static constexpr double ROW_HEIGHT = 102;

    // `onView` gets the kind of the row whose view button was pressed.
    QuestListPopup(const Layout& layout, std::function<void()> onClose,
                   std::function<void(int32_t kind)> onView);

    // One row per chain, in kind order.
    void fill(const std::vector<QuestDetailInfo>& chains);
    int rows() const;
    // The view button of each kind, shown or not; empty until filled.
    const std::vector<platform::core::Ref<platform::display::Button>>& viewButtons() const {
        return viewButtons_;
    }

    const char* kind() const override { return "QuestListPopup"; }

private:
    std::function<void(int32_t)> onView_;
    platform::core::Ref<platform::ui::ScrollContainer> list_;
    std::vector<platform::core::Ref<platform::display::Button>> viewButtons_;
};

}  // namespace game
