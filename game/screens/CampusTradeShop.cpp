// The trade shop's opening and closing, and the game's side of its hire: the chips, the money,
// the slot and the staff book.
#include "game/app/AppSettings.hpp"
#include "game/screens/AnsweredBalance.hpp"
#include "game/screens/CampusDesk.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/NumberFormat.hpp"

namespace game::screens {

using platform::core::Weak;

void CampusDesk::drawTradeShop() {
    const double top = game_.layout.topbarHeight;
    const double height = game_.layout.gamerScreenHeight.value_or(AppSettings::height) - top;
    Weak<CampusDesk> self(this);
    tradeShop = platform::core::makeRef<TradeShop>(
        game_.roster, dialogs_, sounds_, top, height,
        TradeShop::Wiring{
            [this] {
                closeTradeShopHandler();
                if (windowRouter_.current() != STOCK_WINDOW) {
                    wiring_.drawEventMarket();
                    windowRouter_.setCurrent(STOCK_WINDOW);
                }
            },
            // The answer may come after the shop went: the game takes it all the same.
            [self](const ServerAnswer& answer) {
                CampusDesk* desk = self.get();
                return desk && desk->takeTradeShopHire(answer);
            },
            [this] { return wiring_.eventClosingTime(); }});
    game_.host.addChild(tradeShop);
}

void CampusDesk::closeTradeShopHandler() {
    if (windowRouter_.current() != TRADE_SHOP_WINDOW) return;
    if (!tradeShop) return;
    tradeShop->removeFromParent(true);
    tradeShop = nullptr;
}

bool CampusDesk::takeTradeShopHire(const ServerAnswer& answer) {
    const int32_t slot = answer.toInt("hireApplicantOrder");
    StaffRoster& roster = game_.roster;
    if (!answer.has("hireApplicantOrder") || slot < 0 ||
        static_cast<size_t>(slot) >= roster.slots.size())
        return false;
    if (topBar_.chipNumText)
        topBar_.chipNumText->setText(NumberFormat::style1(answer.toInt64("gamerChip")));
    takeBalance(answer, "gamerMoney", game_.player.get(), &PlayerState::money,
                topBar_.moneyNumText);
    roster.takeHiredStaff(slot, answer.text("hireStaffId"));
    wiring_.takeStaffBook(answer);
    return true;
}

}  // namespace game::screens
