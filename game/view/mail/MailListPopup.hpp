#pragma once
// The mailbox list: its title and line, and a scrolling list of the mails, each with its
// sender's picture and name, its title, its date and a button that opens it. The list stays
// empty until the mailbox's answer fills it; an answer without mail shows a line that says so.
#include <functional>

#include "game/mail/Mailbox.hpp"
#include "game/view/component/PanelPopup.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {

class MailListPopup : public PanelPopup {
public:
    static constexpr double ROW_HEIGHT = 102;

    // `onOpen` gets the mail of the row whose button was pressed.
    MailListPopup(const Layout& layout, std::function<void()> onClose,
                  std::function<void(const Mail&)> onOpen);

    // One row per listed mail; `utcOffset` is the device's, for the dates.
    void fill(const Mailbox& mailbox, int64_t utcOffset);
    int rows() const;

    const char* kind() const override { return "MailListPopup"; }

private:
    std::function<void(const Mail&)> onOpen_;
    platform::core::Ref<platform::ui::ScrollContainer> list_;
    platform::core::Ref<platform::display::TextField> emptyLine_;
};

}  // namespace game
