// Selling on the holdings tab: one purchase from its row, or every share of a company from its
// total row, for money in normal play and for chips in the trading event. A suspended or
// delisted company's shares go for nothing, so the player is asked first. One sale is out at a
// time: a second tap waits for the first one's answer.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/QuestRules.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/NetManager.hpp"

namespace game {

namespace {

constexpr int32_t kSellSuspendedShares = 150;
constexpr int32_t kOwnTab = 2;
constexpr const char* kTutorialCompany = "tutorialCompanyId1";

bool isSuspended(const StockListItem& row) {
    return row.tradeStop == "1" || row.trash == "1";
}

int32_t tradeIndexOf(const StockListItem& row) {
    return static_cast<int32_t>(LooseNumber::toInt64(row.tradeIdx));
}

}  // namespace

void Main::sellEachStock(const StockListItem& row) {
    startStockSale("each", row, tradeIndexOf(row), tradeIndexOf(row));
}

void Main::sellAllStock(const StockListItem& row) {
    // A trading company's shares go whole; a suspended one's up to its last purchase.
    startStockSale("all", row, 0, tradeIndexOf(row));
}

void Main::startStockSale(const std::string& sellType, const StockListItem& row, int32_t tradeIdx,
                          int32_t suspendedTradeIdx) {
    if (stockWindow && stockWindow->scrollContainer()->isScrolling()) {
        stockWindow->scrollContainer()->stopScrolling();
        return;
    }
    if (isStockSaleOut) return;
    if (isSuspended(row)) {
        platform::core::Weak<Main> self(this);
        alertQuestion(Root::SYS_TXT["ALERT_Q_SELL_SUSPENDED_COM"], kSellSuspendedShares, 0, "", -1,
                      [self, sellType, uid = row.uid, suspendedTradeIdx] {
                          if (Main* m = self.get())
                              m->postStockSale(sellType, uid, suspendedTradeIdx);
                      });
        return;
    }
    Root::showBusyIndicator(true);
    postStockSale(sellType, row.uid, tradeIdx);
}

void Main::postStockSale(const std::string& sellType, const std::string& uid, int32_t tradeIdx) {
    if (isStockSaleOut || !Session::userData || !Root::netManager) {
        Root::showBusyIndicator(false);
        return;
    }
    isStockSaleOut = true;
    const bool inEvent = isUserInSimulation;
    platform::core::Weak<Main> self(this);
    auto onSold = [self, inEvent](const ServerAnswer& answer, const std::string& stockId) {
        if (Main* m = self.get()) m->sellStockComplete(answer, stockId, inEvent);
    };
    auto onFailed = [self](const NetFailure&) {
        Root::showBusyIndicator(false);
        if (Main* m = self.get()) m->isStockSaleOut = false;
    };
    if (inEvent)
        Root::netManager->sellStockForSimulation(*Session::userData, sellType, uid, tradeIdx,
                                                 onSold, onFailed);
    else
        Root::netManager->sellStock(*Session::userData, sellType, uid, tradeIdx, onSold, onFailed);
}

void Main::sellStockComplete(const ServerAnswer& answer, const std::string& stockId, bool inEvent) {
    Root::showBusyIndicator(false);
    isStockSaleOut = false;
    if (!answer.equals("success", 1)) return;
    buyStockSoundPlay();
    checkStockQuest(QuestRules::STOCK_SELL, answer.toInt("sellPrice"));
    if (stockId == kTutorialCompany) isJjockbakStockSold = true;
    if (!inEvent) {
        if (player) player->money = answer.text("gamerMoney");
        if (topBar.moneyNumText)
            topBar.moneyNumText->setText(numberFormat(answer.text("gamerMoney")));
    } else if (topBar.chipNumText) {
        topBar.chipNumText->setText(numberFormat(answer.text("gamerChip")));
    }
    if (windowRouter.current() == STOCK_WINDOW) {
        removeStockWindow();
        drawStockWindow(kOwnTab, inEvent);
    }
    tutorialStep(TutorialSite::STOCK_SELL);
    if (!inEvent) checkShowRatingBox();
}

}  // namespace game
