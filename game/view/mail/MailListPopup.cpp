#include "game/view/mail/MailListPopup.hpp"

#include "game/Root.hpp"
#include "game/utils/FontWeight.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"

namespace game {

using platform::core::makeRef;
using platform::display::HAlign;
using platform::display::Quad;
using platform::display::Sprite;

namespace {

constexpr double kListWidth = 506;
constexpr double kListHeight = 380;
constexpr double kSenderScale = 1;
constexpr double kTextLeft = 84;
constexpr double kButtonRight = 8;
constexpr double kButtonScale = 0.7;
constexpr double kDateWidth = 110;
constexpr uint32_t kSeparator = 0x999999;

}  // namespace

MailListPopup::MailListPopup(const Layout& layout, std::function<void()> onClose,
                             std::function<void(const Mail&)> onOpen)
    : PanelPopup(layout, std::move(onClose)), onOpen_(std::move(onOpen)) {
    setName("mailListPopup");
    const double left = panelLeft() + (PANEL_WIDTH - kListWidth) / 2;
    auto title = addText("mailTitle", Root::SYS_TXT["MAIL_TITLE"], left, panelTop() + 18,
                         kListWidth, 40, 30);
    title->setHAlign(HAlign::Center);
    FontWeight::embolden(*title);
    auto line = addText("mailSubTitle", Root::SYS_TXT["MAIL_SUB_TITLE"], left, panelTop() + 60,
                        kListWidth, 30, 20);
    line->setHAlign(HAlign::Center);
    line->setAutoScale(true);

    list_ = makeRef<platform::ui::ScrollContainer>(kListWidth, kListHeight);
    list_->setName("mailList");
    list_->setPosition(left, panelTop() + PANEL_HEIGHT - kListHeight - 14);
    addChild(list_);
}

void MailListPopup::fill(const Mailbox& mailbox, int64_t utcOffset) {
    list_->removeChildren(0, -1, true);
    const auto& mails = mailbox.mails();
    for (size_t i = 0; i < mails.size(); ++i) {
        const Mail& mail = mails[i];
        auto row = makeRef<Sprite>();
        row->setName("mailRow" + std::to_string(i));
        row->setY(static_cast<double>(i) * ROW_HEIGHT);
        if (auto face =
                addPicture(Mailbox::senderPicture(mail.senderKind), 8, 0, kSenderScale, row.get()))
            face->setY((ROW_HEIGHT - face->height()) / 2);

        auto open = addButton(
            "confirmBtn", 0, 0,
            [this, mail] {
                if (onOpen_) onOpen_(mail);
            },
            row.get());
        open->setScale(kButtonScale);
        open->setPosition(kListWidth - open->width() - kButtonRight,
                          (ROW_HEIGHT - open->height()) / 2);
        const double textWidth = open->x() - kTextLeft - 8;
        auto sender = addText("mailSender", mail.sender, kTextLeft, 14, textWidth - kDateWidth, 34,
                              26, row.get());
        sender->setAutoScale(true);
        auto date = addText("mailDate", Mailbox::dateText(mail.regdate, utcOffset),
                            kTextLeft + textWidth - kDateWidth, 20, kDateWidth, 28, 18, row.get());
        date->setHAlign(HAlign::Right);
        auto title =
            addText("mailRowTitle", mail.title, kTextLeft, 54, textWidth, 30, 20, row.get());
        title->setAutoScale(true);

        auto separator = makeRef<Quad>(kListWidth, 2, kSeparator);
        separator->setY(ROW_HEIGHT - 2);
        separator->setTouchable(false);
        row->addChild(separator);
        list_->addChild(row);
    }
}

int MailListPopup::rows() const {
    return list_->numChildren();
}

}  // namespace game
