#include "game/view/quest/QuestListPopup.hpp"

#include "game/Root.hpp"
#include "game/utils/FontWeight.hpp"
#include "game/view/quest/QuestLook.hpp"
#include "platform/display/Quad.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::HAlign;
using platform::display::Quad;
using platform::display::Sprite;

namespace {

constexpr double kListWidth = 506;
constexpr double kListHeight = 380;
constexpr double kPictureScale = 5;
constexpr double kTextLeft = 96;
constexpr double kButtonRight = 8;
constexpr double kProgressWidth = 70;
constexpr uint32_t kSeparator = 0x999999;

}  // namespace

QuestListPopup::QuestListPopup(const Layout& layout, std::function<void()> onClose,
                               std::function<void(int32_t kind)> onView)
    : PanelPopup(layout, std::move(onClose)), onView_(std::move(onView)) {
    setName("questListPopup");
    const double left = panelLeft() + (PANEL_WIDTH - kListWidth) / 2;
    auto title =
        addText("questTitle", Root::SYS_TXT["QUEST"], left, panelTop() + 18, kListWidth, 40, 30);
    title->setHAlign(HAlign::Center);
    FontWeight::embolden(*title);
    auto line = addText("questSubTitle", Root::SYS_TXT["QUEST_SUB_TEXT"], left, panelTop() + 60,
                        kListWidth, 30, 20);
    line->setHAlign(HAlign::Center);
    line->setAutoScale(true);

    list_ = makeRef<platform::ui::ScrollContainer>(kListWidth, kListHeight);
    list_->setName("questList");
    list_->setPosition(left, panelTop() + PANEL_HEIGHT - kListHeight - 14);
    addChild(list_);
}

void QuestListPopup::fill(const std::vector<QuestDetailInfo>& chains) {
    list_->removeChildren(0, -1, true);
    viewButtons_.clear();
    for (size_t i = 0; i < chains.size(); ++i) {
        const auto kind = static_cast<int32_t>(i);
        const QuestDetailInfo& info = chains[i];
        auto row = makeRef<Sprite>();
        row->setName("questRow" + std::to_string(i));
        row->setY(static_cast<double>(i) * ROW_HEIGHT);
        if (auto picture =
                addPicture(QuestLook::picture(kind, info.state), 8, 0, kPictureScale, row.get()))
            picture->setY((ROW_HEIGHT - picture->height()) / 2);

        auto view = addButton(
            "viewBtn", 0, 0,
            [this, kind] {
                if (onView_) onView_(kind);
            },
            row.get());
        view->setPosition(kListWidth - view->width() - kButtonRight,
                          (ROW_HEIGHT - view->height()) / 2);
        view->setVisible(info.state != QuestDetailInfo::NONE);
        viewButtons_.push_back(view);

        const double textWidth = view->x() - kTextLeft - 8;
        auto chain = addText("questChainTitle", Root::SYS_TXT[QuestLook::titleKey(kind)], kTextLeft,
                             14, textWidth - kProgressWidth, 34, 26, row.get());
        chain->setAutoScale(true);
        auto progress =
            addText("questProgress", QuestLook::progressText(info),
                    kTextLeft + textWidth - kProgressWidth, 18, kProgressWidth, 28, 20, row.get());
        progress->setHAlign(HAlign::Right);
        auto title =
            addText("questRowTitle", info.title, kTextLeft, 54, textWidth, 30, 20, row.get());
        title->setAutoScale(true);

        auto separator = makeRef<Quad>(kListWidth, 2, kSeparator);
        separator->setY(ROW_HEIGHT - 2);
        separator->setTouchable(false);
        row->addChild(separator);
        list_->addChild(row);
    }
}

int QuestListPopup::rows() const {
    return list_->numChildren();
}

}  // namespace game
