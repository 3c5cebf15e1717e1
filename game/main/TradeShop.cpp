// The trade shop's wiring, and the game's side of its hire: the chips, the money, the slot and
// the staff book.
#include "game/screens/TradeShop.hpp"
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/screens/AnsweredBalance.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/utils/NumberFormat.hpp"

namespace game {

using platform::core::Weak;

void Main::drawTradeShop() {
    const double top = playLayout.topbarHeight;
    const double height = playLayout.gamerScreenHeight.value_or(AppSettings::height) - top;
    Weak<Main> self(this);
    tradeShop = platform::core::makeRef<screens::TradeShop>(
        roster, dialogs, sounds, top, height,
        screens::TradeShop::Wiring{
            [this] {
                closeTradeShopHandler();
                if (windowRouter.current() != screens::STOCK_WINDOW) {
                    market->drawStockWindow(0, true);
                    windowRouter.setCurrent(screens::STOCK_WINDOW);
                }
            },
            // The answer may come after the shop went: the game takes it all the same.
            [self](const ServerAnswer& answer) {
                Main* m = self.get();
                return m && m->takeTradeShopHire(answer);
            },
            [this] { return tradingEvent.simulationEventClosingTime3; }});
    addChild(tradeShop);
}

bool Main::takeTradeShopHire(const ServerAnswer& answer) {
    const int32_t slot = answer.toInt("hireApplicantOrder");
    if (!answer.has("hireApplicantOrder") || slot < 0 ||
        static_cast<size_t>(slot) >= roster.slots.size())
        return false;
    if (topBar.chipNumText)
        topBar.chipNumText->setText(NumberFormat::style1(answer.toInt64("gamerChip")));
    screens::takeBalance(answer, "gamerMoney", player.get(), &PlayerState::money,
                         topBar.moneyNumText);
    roster.takeHiredStaff(slot, answer.text("hireStaffId"));
    takeStaffBook(answer);
    return true;
}

}  // namespace game
