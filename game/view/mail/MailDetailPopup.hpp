#pragma once
// One mail opened: its sender with the date, its title and body in a scrolling area, what a gift
// brings, and one button that takes the gift (or confirms a notice).
#include <functional>

#include "game/mail/Mailbox.hpp"
#include "game/view/component/PanelPopup.hpp"

namespace game {

class MailDetailPopup : public PanelPopup {
public:
    MailDetailPopup(const Layout& layout, const Mail& mail, int64_t utcOffset,
                    std::function<void()> onClose, std::function<void()> onTake);

    const char* kind() const override { return "MailDetailPopup"; }
};

}  // namespace game
