/*
 * Fills the base panel from top to bottom with one quest: picture and headings, text area,
 * rewards, and a single button at the foot. The whole popup is built in the constructor from the
 * info given then, so a later change of the quest needs a new popup. Whether the quest is complete
 * decides both the button's picture and the value handed to onPress.
 */
#include "game/view/quest/QuestDetailPopup.hpp"

#include "game/Root.hpp"
#include "game/utils/FontWeight.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/quest/QuestLook.hpp"

namespace game {

namespace {

constexpr double kContentWidth = 512;
constexpr double kPictureScale = 5;

}  // namespace

QuestDetailPopup::QuestDetailPopup(const Layout& layout, int32_t kind, const QuestDetailInfo& info,
                                   std::function<void()> onClose,
                                   std::function<void(bool take)> onPress)
    : PanelPopup(layout, std::move(onClose)) {
    setName("questDetailPopup");
    // Centres the 512-wide content column in the panel; the horizontal positions of the texts and
    // pictures here are counted from it.
    const double left = panelLeft() + (PANEL_WIDTH - kContentWidth) / 2;
    const double top = panelTop() + 16;

    addPicture(QuestLook::picture(kind, info.state), left + 6, top, kPictureScale);
    auto chain = addText("questChainTitle", Root::SYS_TXT[QuestLook::titleKey(kind)], left + 100,
                         top + 8, kContentWidth - 100, 36, 28);
    FontWeight::embolden(*chain);
    chain->setAutoScale(true);
    addText("questProgress", QuestLook::progressText(info), left + 100, top + 48,
            kContentWidth - 100, 28, 20);

    addTextArea("quest", info.title, info.content, top + 92);

    // The cube reward is sent with the claim but not shown.
    const double bottom = top + 92 + TEXT_AREA_HEIGHT + 8;
    double linesLeft = left + 20;
    // The picture may be missing, and then the reward lines start at left + 20. With a picture 48
    // wide they start at left + 84 and have 512 - 84 = 428 left to fill.
    if (auto reward = addPicture("questReward", left + 20, bottom, 1))
        linesLeft += reward->width() + 16;
    const std::pair<const char*, int32_t> lines[] = {{"QUEST_GIFT_EXP", info.rewardExp},
                                                     {"QUEST_GIFT_MONEY", info.rewardMoney},
                                                     {"QUEST_GIFT_FAME", info.rewardFame}};
    // The lines are 28 apart and named questReward0 to questReward2 in the order of the table. A
    // reward of 0 still gets its line.
    for (size_t i = 0; i < std::size(lines); ++i)
        addText("questReward" + std::to_string(i),
                Root::SYS_TXT[lines[i].first] + NumberFormat::style1(int64_t{lines[i].second}),
                linesLeft, bottom + 28 * static_cast<double>(i), left + kContentWidth - linesLeft,
                28, 20);

    const bool complete = info.state == QuestDetailInfo::COMPLETE;
    // The handler outlives the constructor, so it holds its own copies of onPress and complete.
    auto button = addButton(complete ? "takeBtn" : "confirmBtn", 0, 0, [onPress, complete] {
        if (onPress) onPress(complete);
    });
    // The button is created at 0, 0 and moved here, because centring needs the size of the picture
    // it got.
    button->setPosition(panelLeft() + (PANEL_WIDTH - button->width()) / 2,
                        panelTop() + PANEL_HEIGHT - button->height() - 14);
}

}  // namespace game
