/*
 * Lays out the recruit window once, in its constructor, from the stage measures and the offer it
 * is given. Veil, dark block, frame and face are stacked first; the scrolling list goes on top and
 * addRow fills it, one channel at a time. The buttons carry their row number in their name, and
 * rowOf turns such a name back into the row, so both must keep the same form.
 */
#include "game/view/staff/RecruitPopup.hpp"

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/RecruitChannels.hpp"
#include "game/view/component/Still.hpp"
#include "game/view/staff/StaffPictures.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::Quad;
using platform::display::TextField;

namespace {

constexpr double kPanelX = 50;
constexpr double kPanelWidth = 540;
constexpr double kBorder = 6;
constexpr uint32_t kFrameColor = 0x4A4A4A;
constexpr uint32_t kFaceColor = 0xD6D6D6;
constexpr uint32_t kTextColor = 0x333333;
constexpr double kRowTop = 96;
constexpr double kRowStep = 136;
constexpr double kRowX = 10;
constexpr double kRowWidth = 508;
constexpr double kRowHeight = 120;

Ref<Image> picture(const std::string& name, double x, double y) {
    auto image = still(name, 1, x, y);
    image->setSmoothing(false);
    return image;
}

Ref<TextField> line(const std::string& text, double x, double y, double width, double size,
                    HAlign align = HAlign::Left) {
    auto field =
        makeRef<TextField>(width, size + 10, text, AppSettings::fontName, size, kTextColor);
    field->setHAlign(align);
    field->setAutoScale(true);
    field->setPosition(x, y);
    field->setTouchable(false);
    return field;
}

// A type other than fame or cube gets the ticket picture.
const char* priceIcon(const std::string& type) {
    if (type == "fame") return "medalIcon";
    if (type == "cube") return "cubeIcon";
    return "ticket";
}

}  // namespace

RecruitPopup::RecruitPopup(const Layout& layout, const Offer& offer) {
    setName("recruitPopup");
    // The light veil spans the whole stage and keeps every touch outside the panel.
    auto veil = makeRef<Quad>(kStageWidth, layout.stageHeight, 0x000000);
    veil->setAlpha(0.3);
    addChild(veil);
    auto block =
        makeRef<Quad>(kStageWidth, layout.gamerScreenHeight - layout.topbarHeight, 0x000000);
    // The opaque block runs from under the top bar to the bottom of the gamer screen: with a bar
    // of 100 and a screen of 800 it is 700 high.
    block->setY(layout.topbarHeight);
    addChild(block);
    auto frame = makeRef<Quad>(kPanelWidth, PANEL_HEIGHT, kFrameColor);
    frame->setPosition(kPanelX, layout.top);
    addChild(frame);
    // The face is smaller than the frame by the border on each side, 528 by 588, which leaves a
    // rim of 6 showing.
    const double innerWidth = kPanelWidth - 2 * kBorder;
    const double innerHeight = PANEL_HEIGHT - 2 * kBorder;
    auto face = makeRef<Quad>(innerWidth, innerHeight, kFaceColor);
    face->setPosition(kPanelX + kBorder, layout.top + kBorder);
    addChild(face);

    list = makeRef<platform::ui::ScrollContainer>(innerWidth, innerHeight);
    list->setName("recruitList");
    list->setPosition(kPanelX + kBorder, layout.top + kBorder);
    addChild(list);
    list->addChild(line(Root::SYS_TXT["RECRUIT"], 0, 24, innerWidth, 34, HAlign::Center));
    // The rows go into the list, so it has to exist by now.
    for (int32_t row = 0; row < RecruitChannels::COUNT; ++row) addRow(row, offer);
    // Room below the last row, so that it scrolls clear of the panel's edge.
    auto spacer = makeRef<Quad>(1, 40);
    spacer->setAlpha(0);
    // With seven channels the last row ends at 1032 and the spacer reaches from 1048 to 1088, so
    // 56 stay free below the row.
    spacer->setY(kRowTop + kRowStep * RecruitChannels::COUNT);
    list->addChild(spacer);

    auto closeBtn = makeRef<Button>(Root::texture("closeBtn"));
    closeBtn->setName("closeBtn");
    // Centred on the panel's upper right corner. It belongs to the popup and not to the list, so
    // it stays put while the rows scroll.
    closeBtn->setPosition(kPanelX + kPanelWidth - closeBtn->width() / 2,
                          layout.top - closeBtn->height() / 2);
    addChild(closeBtn);
}

void RecruitPopup::addRow(int32_t row, const Offer& offer) {
    const auto channel = RecruitChannels::of(row, offer.isKoreanEdition);
    // A row without a channel stays empty; the rows after it do not move up, since their height
    // comes from the row number.
    if (!channel) return;
    // Row 2, for example, starts at 96 + 2 * 136 = 368.
    const double y = kRowTop + kRowStep * row;
    auto ground = picture("listBackImg", kRowX, y);
    // A picture without size would make the scale divide by zero. One 127 wide is stretched by 4
    // to fill the 508 of the row.
    if (ground->width() > 0 && ground->height() > 0) {
        ground->setScaleX(kRowWidth / ground->width());
        ground->setScaleY(kRowHeight / ground->height());
    }
    list->addChild(ground);

    double nameX = kRowX + 16;
    // A channel tied to a job shows that job's icon, and its name moves right by 36 to clear it.
    if (*channel->job != '\0') {
        list->addChild(picture(StaffPictures::jobIconMini(channel->job), nameX, y + 28));
        nameX += 36;
    }
    list->addChild(line(Root::SYS_TXT[channel->nameKey], nameX, y + 24, 190, 24));
    if (row == 1) list->addChild(picture("special", kRowX + 196, y + 28));
    auto star = picture("charStar1", kRowX + 16, y + 66);
    list->addChild(star);
    // The note starts past the star's whole picture and ends before the price.
    const double noteX = star->x() + star->width() + 4;
    // The note's width is what remains up to 296, just before the price icon at 300: with a star
    // 18 wide the note starts at 48 and gets 248.
    list->addChild(line(Root::SYS_TXT[channel->noteKey], noteX, y + 62, kRowX + 286 - noteX, 18));

    const bool isTicket = std::string(channel->requiredType) == "ticket";
    // A ticket price sits 12 higher to leave room for the line with the tickets owned.
    const double priceY = isTicket ? y + 30 : y + 42;
    list->addChild(picture(priceIcon(channel->requiredType), kRowX + 290, priceY + 4));
    auto price = line(std::to_string(channel->requiredNum), kRowX + 330, priceY, 60, 26);
    price->setName("recruitPrice" + std::to_string(row));
    list->addChild(price);
    if (isTicket) {
        auto owned =
            line(Root::SYS_TXT["TOTAL_TICKET"] + offer.tickets, kRowX + 280, y + 64, 100, 16);
        owned->setName("ticketNumText");
        list->addChild(owned);
    }

    auto button = makeRef<Button>(Root::texture(RECRUIT_BUTTON));
    button->setName(RECRUIT_BUTTON + std::to_string(row));
    // Placed from its own size, 12 from the row's right edge and centred in its height: a button
    // 60 high starts 30 below the row's top.
    button->setPosition(kRowX + kRowWidth - button->width() - 12,
                        y + (kRowHeight - button->height()) / 2);
    list->addChild(button);
    if (row == 1 && offer.isCubeSale) {
        // Added after the button, so it lies over it where they meet, and it rises 10 above the
        // row.
        auto badge = picture("bonusEventBadge2", kRowX + kRowWidth - 90, y - 10);
        list->addChild(badge);
    }
}

int32_t RecruitPopup::rowOf(const std::string& name) {
    const std::string prefix = RECRUIT_BUTTON;
    // Exactly one character may follow the prefix: "recruitBtn3" gives 3, while "closeBtn" and
    // "recruitBtn12" give -1. This form holds for at most ten channels.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
    const int32_t row = name.back() - '0';
    // A last character that is no digit falls outside the range too: 'a' gives 49 and so -1.
    return row >= 0 && row < RecruitChannels::COUNT ? row : -1;
}

bool RecruitPopup::isScrolling() const {
    return list && list->isScrolling();
}

}  // namespace game
