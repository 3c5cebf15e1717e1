/*
 * Turns a tap on a holdings row into at most one sale request and books its answer. Both public
 * sells go through start(), which drops a tap that lands on a scrolling list or comes while a sale
 * is out, and puts a question first for suspended shares. post() sends the request and onSold()
 * updates the balance, the quest and the market. isOut_ ties these together: post() raises it, and
 * the answer, a failure or forget() lowers it.
 */
#include "game/screens/StockSale.hpp"

#include "game/Root.hpp"
#include "game/app/tables/QuestRules.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/NumberFormat.hpp"

namespace game::screens {

using platform::core::Weak;

namespace {

constexpr int32_t kSellSuspendedShares = 150;
// Must equal StockWindow::OWN_TAB, since it is handed to drawAgain as the tab to draw.
constexpr int32_t kOwnTab = 2;
constexpr const char* kTutorialCompany = "tutorialCompanyId1";

// Either flag alone is enough, and only the exact text "1" counts as set.
bool isSuspended(const StockListItem& row) {
    return row.tradeStop == "1" || row.trash == "1";
}

int32_t tradeIndexOf(const StockListItem& row) {
    return static_cast<int32_t>(LooseNumber::toInt64(row.tradeIdx));
}

}  // namespace

StockSale::StockSale(const TradingEventState& event, Dialogs& dialogs, GameSounds& sounds,
                     TopBar& topBar, Wiring wiring)
    : event_(event),
      dialogs_(dialogs),
      sounds_(sounds),
      topBar_(topBar),
      wiring_(std::move(wiring)) {}

// One purchase goes by its own index whether or not the company is suspended, so both arguments
// are the same.
void StockSale::sellEach(const StockListItem& row) {
    start("each", row, tradeIndexOf(row), tradeIndexOf(row));
}

void StockSale::sellAll(const StockListItem& row) {
    // A trading company's shares go whole; a suspended one's up to its last purchase.
    start("all", row, 0, tradeIndexOf(row));
}

void StockSale::start(const std::string& sellType, const StockListItem& row, int32_t tradeIdx,
                      int32_t suspendedTradeIdx) {
    // A tap on a list that is still moving only stops it; nothing is sold.
    if (platform::ui::ScrollContainer* scroll = wiring_.marketScroll();
        scroll && scroll->isScrolling()) {
        scroll->stopScrolling();
        return;
    }
    if (isOut_) return;
    if (isSuspended(row)) {
        // The answer to the question may come after the row is gone, so the callback copies the
        // uid and holds the sale weakly.
        Weak<StockSale> self(this);
        dialogs_.alertQuestion(
            Root::SYS_TXT["ALERT_Q_SELL_SUSPENDED_COM"],
            Dialogs::Question{kSellSuspendedShares, 0, "", -1,
                              [self, sellType, uid = row.uid, suspendedTradeIdx] {
                                  if (StockSale* sale = self.get())
                                      sale->post(sellType, uid, suspendedTradeIdx);
                              }});
        return;
    }
    Root::showBusyIndicator(true);
    post(sellType, row.uid, tradeIdx);
}

void StockSale::post(const std::string& sellType, const std::string& uid, int32_t tradeIdx) {
    // isOut_ is tested again because another sale may have gone out while the question stood open.
    if (isOut_ || !Session::userData || !Root::netManager) {
        Root::showBusyIndicator(false);
        return;
    }
    // Raised before the request, so that even an answer arriving at once would find it set and
    // lower it.
    isOut_ = true;
    // The mode is fixed at sending, so the answer is booked as money or chips to match the
    // request, even if the mode has changed since.
    const bool inEvent = event_.isUserInSimulation;
    Weak<StockSale> self(this);
    auto sold = [self, inEvent](const ServerAnswer& answer, const std::string& stockId) {
        if (StockSale* sale = self.get()) sale->onSold(answer, stockId, inEvent);
    };
    auto failed = [self](const NetFailure&) {
        Root::showBusyIndicator(false);
        if (StockSale* sale = self.get()) sale->isOut_ = false;
    };
    if (inEvent)
        Root::netManager->sellStockForSimulation(*Session::userData, sellType, uid, tradeIdx, sold,
                                                 failed);
    else
        Root::netManager->sellStock(*Session::userData, sellType, uid, tradeIdx, sold, failed);
}

void StockSale::onSold(const ServerAnswer& answer, const std::string& stockId, bool inEvent) {
    Root::showBusyIndicator(false);
    // Lowered before the success test, so a refused sale does not hold back the next one.
    isOut_ = false;
    if (!answer.equals("success", 1)) return;
    sounds_.buyStockSoundPlay();
    wiring_.stockQuest(QuestRules::STOCK_SELL, answer.toInt("sellPrice"));
    // Set before drawAgain below, so the new drawing can already read it.
    if (stockId == kTutorialCompany) isJjockbakStockSold = true;
    if (!inEvent) {
        if (PlayerState* player = wiring_.player()) player->money = answer.text("gamerMoney");
        if (topBar_.moneyNumText)
            topBar_.moneyNumText->setText(NumberFormat::style1(answer.text("gamerMoney")));
    } else if (topBar_.chipNumText) {
        topBar_.chipNumText->setText(NumberFormat::style1(answer.text("gamerChip")));
    }
    // The player may have left the market before the answer came; then there is nothing to redraw.
    if (wiring_.marketShown()) wiring_.drawAgain(kOwnTab, inEvent);
    wiring_.tutorialStep();
    if (!inEvent) wiring_.ratingBox();
}

}  // namespace game::screens
