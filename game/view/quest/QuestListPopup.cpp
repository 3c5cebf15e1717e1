/*
 * Shows the quest chains as rows that are rebuilt as a whole on each fill. The constructor
 * prepares only the heading and an empty list; fill then turns each chain's position in the vector
 * into its kind, which picks the title and picture and is what onView receives.
 */
#include "game/view/quest/QuestListPopup.hpp"

#include "game/Root.hpp"
#include "game/view/quest/QuestLook.hpp"

namespace game {

namespace {

constexpr double kPictureScale = 5;
constexpr double kTextLeft = 96;
constexpr double kProgressWidth = 70;

}  // namespace

QuestListPopup::QuestListPopup(const Layout& layout, std::function<void()> onClose,
                               std::function<void(int32_t kind)> onView)
    : PanelPopup(layout, std::move(onClose)), onView_(std::move(onView)) {
    setName("questListPopup");
    list_ = addHeadedList("quest", Root::SYS_TXT["QUEST"], Root::SYS_TXT["QUEST_SUB_TEXT"]);
}

void QuestListPopup::fill(const std::vector<QuestDetailInfo>& chains) {
    // Rows and button references are dropped together, so a repeated fill neither doubles the rows
    // nor leaves buttons of the old ones behind.
    list_->removeChildren(0, -1, true);
    viewButtons_.clear();
    for (size_t i = 0; i < chains.size(); ++i) {
        const auto kind = static_cast<int32_t>(i);
        const QuestDetailInfo& info = chains[i];
        ListRow row;
        row.name = "questRow" + std::to_string(i);
        row.picture = QuestLook::picture(kind, info.state);
        row.pictureScale = kPictureScale;
        row.textLeft = kTextLeft;
        row.button = "viewBtn";
        // The kind is captured by value, because the loop variable is gone by the time the row is
        // tapped.
        row.onTap = [this, kind] {
            if (onView_) onView_(kind);
        };
        row.headingName = "questChainTitle";
        row.heading = Root::SYS_TXT[QuestLook::titleKey(kind)];
        row.asideName = "questProgress";
        row.aside = QuestLook::progressText(info);
        row.asideWidth = kProgressWidth;
        row.asideY = 18;
        row.lineName = "questRowTitle";
        row.line = info.title;
        auto view = addListRow(*list_, i, ROW_HEIGHT, row);
        // A chain without a current quest keeps its row but hides the button. The button is still
        // stored, so that the index in viewButtons_ stays equal to the kind.
        view->setVisible(info.state != QuestDetailInfo::NONE);
        viewButtons_.push_back(view);
    }
}

int QuestListPopup::rows() const {
    return list_->numChildren();
}

}  // namespace game
