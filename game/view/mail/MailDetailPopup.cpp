/*
 * Lays out one mail from top to bottom in the constructor: sender and date, text area, attached
 * gift, then the button. Positions follow from the panel's corner and the text area's height.
 * Closing is left to the base class through onClose, while the bottom button gets onTake.
 */
#include "game/view/mail/MailDetailPopup.hpp"

#include "game/Root.hpp"
#include "game/utils/FontWeight.hpp"

namespace game {

namespace {

constexpr double kContentWidth = 512;
constexpr double kSenderScale = 1;

}  // namespace

MailDetailPopup::MailDetailPopup(const Layout& layout, const Mail& mail, int64_t utcOffset,
                                 std::function<void()> onClose, std::function<void()> onTake)
    : PanelPopup(layout, std::move(onClose)) {
    setName("mailDetailPopup");
    const double left = panelLeft() + (PANEL_WIDTH - kContentWidth) / 2;
    const double top = panelTop() + 20;

    addPicture(Mailbox::senderPicture(mail.sender), left + 6, top, kSenderScale);
    auto sender =
        addText("mailSender", mail.sender, left + 84, top + 6, kContentWidth - 84, 36, 28);
    FontWeight::embolden(*sender);
    sender->setAutoScale(true);
    addText("mailDate", Mailbox::dateText(mail.regdate, utcOffset), left + 84, top + 44,
            kContentWidth - 84, 28, 18);

    addTextArea("mail", mail.title, mail.content, top + 86);

    const double bottom = top + 86 + TEXT_AREA_HEIGHT + 10;
    // A mail type without a picture shows no gift line either; an empty line leaves the picture
    // alone. The line ends at left + 472 whatever the picture's width, matching the 40 units
    // before the picture.
    if (auto picture = addPicture(Mailbox::typePicture(mail.type), left + 40, bottom, 1)) {
        const std::string line = Mailbox::giftLine(mail, Root::SYS_TXT);
        if (!line.empty())
            addText("mailGiftLine", line, left + 60 + picture->width(),
                    bottom + (picture->height() - 32) / 2, kContentWidth - 100 - picture->width(),
                    32, 24);
    }
    // Created at 0, 0 because centring it needs the width and height of its texture.
    auto button = addButton(Mailbox::buttonPicture(mail.type), 0, 0, std::move(onTake));
    button->setPosition(panelLeft() + (PANEL_WIDTH - button->width()) / 2,
                        panelTop() + PANEL_HEIGHT - button->height() - 16);
}

}  // namespace game
