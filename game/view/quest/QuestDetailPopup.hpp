#pragma once
// One chain's current quest opened: its picture, the chain's title and progress, the quest's
// title and text in a scrolling area, its rewards, and one button: take for a complete quest,
// confirm for any other.
#include <functional>

#include "game/quest/QuestDetailInfo.hpp"
#include "game/view/component/PanelPopup.hpp"

namespace game {

class QuestDetailPopup : public PanelPopup {
public:
    // `onPress` gets true for the take button, false for confirm.
    QuestDetailPopup(const Layout& layout, int32_t kind, const QuestDetailInfo& info,
                     std::function<void()> onClose, std::function<void(bool take)> onPress);

    const char* kind() const override { return "QuestDetailPopup"; }
};

}  // namespace game
