/*
 * Builds the heading, the list and the hidden notice once in the constructor; fill then replaces
 * the rows with one for each mail in the mailbox. A tap on a row's button hands that row's mail to
 * the callback given at construction. The fill can be repeated, as it starts from an emptied list.
 */
#include "game/view/mail/MailListPopup.hpp"

#include "game/Root.hpp"

namespace game {

namespace {

constexpr double kTextLeft = 84;
constexpr double kButtonScale = 0.7;
constexpr double kDateWidth = 110;
constexpr double kEmptyLineTop = 40;
constexpr double kEmptyLineHeight = 60;

}  // namespace

MailListPopup::MailListPopup(const Layout& layout, std::function<void()> onClose,
                             std::function<void(const Mail&)> onOpen)
    : PanelPopup(layout, std::move(onClose)), onOpen_(std::move(onOpen)) {
    setName("mailListPopup");
    list_ = addHeadedList("mail", Root::SYS_TXT["MAIL_TITLE"], Root::SYS_TXT["MAIL_SUB_TITLE"]);
    emptyLine_ = addText("mailEmptyLine", Root::SYS_TXT["MAIL_EMPTY"], list_->x(),
                         list_->y() + kEmptyLineTop, list_->width(), kEmptyLineHeight, 24);
    emptyLine_->setHAlign(platform::display::HAlign::Center);
    emptyLine_->setVisible(false);
}

void MailListPopup::fill(const Mailbox& mailbox, int64_t utcOffset) {
    list_->removeChildren(0, -1, true);
    const auto& mails = mailbox.mails();
    // An answer without mail leaves the loop below with nothing to do, so the notice is switched
    // here, on or off, at each fill.
    emptyLine_->setVisible(mails.empty());
    for (size_t i = 0; i < mails.size(); ++i) {
        const Mail& mail = mails[i];
        ListRow row;
        row.name = "mailRow" + std::to_string(i);
        row.picture = Mailbox::senderPicture(mail.sender);
        row.textLeft = kTextLeft;
        row.button = "confirmBtn";
        row.buttonScale = kButtonScale;
        // The mail is captured by value, so the row can still open it after the mailbox has
        // changed or gone.
        row.onTap = [this, mail] {
            if (onOpen_) onOpen_(mail);
        };
        row.headingName = "mailSender";
        row.heading = mail.sender;
        row.asideName = "mailDate";
        row.aside = Mailbox::dateText(mail.regdate, utcOffset);
        row.asideWidth = kDateWidth;
        row.asideY = 20;
        row.asideSize = 18;
        row.lineName = "mailRowTitle";
        row.line = mail.title;
        addListRow(*list_, i, ROW_HEIGHT, row);
    }
}

int MailListPopup::rows() const {
    return list_->numChildren();
}

}  // namespace game
