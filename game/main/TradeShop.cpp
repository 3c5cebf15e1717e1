// The trade shop, window 80: the trading event's chips buy the four event staff members, each
// with his money. The server keeps the stock, the player's takes, the chips and the hire; the
// shop shows its numbers, greys a row whose limit the player has reached, and checks the free
// slot and the shop's day after the event before it asks.
#include <algorithm>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/TradeShopOffers.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/stock/TradeShopRow.hpp"
#include "platform/display/TextField.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Weak;
using platform::display::Event;

namespace {

constexpr double kWidth = 640;
// A deep teal, on which the white greeting reads.
constexpr uint32_t kBackdropColor = 0x17707A;
constexpr double kGreetingHeight = 146;

enum Exchange : int32_t {
    kStaffListFull = 0,
    kHired = 1,
    kNotEnoughChips = 2,
    kNoneLeft = 3,
    kLimitReached = 4,
    kEventOver = 5,
};

const char* refusalText(int64_t code) {
    switch (code) {
        case kStaffListFull:
            return "ALERT_FULL_STAFF";
        case kNotEnoughChips:
            return "ALERT_NOT_ENOUGH_CHIP";
        case kNoneLeft:
            return "ALERT_NOT_REMAIN_EVT_STAFF";
        case kLimitReached:
            return "ALERT_SCOUT_LIMIT_EVT_STAFF";
        case kEventOver:
            return "ALERT_END_EVENT";
        default:
            return nullptr;
    }
}

}  // namespace

void Main::drawTradeShop() {
    const double top = topbarHeight;
    const double height = gamerScreenHeight.value_or(AppSettings::height) - top;
    rankingQuad = makeRef<platform::display::Quad>(kWidth, height, kBackdropColor);
    rankingQuad->setName("tradeShopQuad");
    rankingQuad->setY(top);
    addChild(rankingQuad);
    rankingScrollContainer = makeRef<platform::ui::ScrollContainer>(kWidth, height);
    rankingScrollContainer->setName("tradeShopScrollContainer");
    rankingScrollContainer->setHorizontalScrollPolicy(platform::ui::ScrollPolicy::Off);
    rankingScrollContainer->setY(top);
    addChild(rankingScrollContainer);
    tradeShopRows.clear();
    tradeShopCloseBtn = makeRef<platform::display::Button>(Root::texture("closeBtn"));
    tradeShopCloseBtn->setName("closeBtn");
    tradeShopCloseBtn->setPosition(560, 12);
    rankingScrollContainer->addChild(tradeShopCloseBtn);
    rankingScrollContainer->addEventListener(Event::TRIGGERED,
                                             [this](Event& e) { buttonHandlerOnTradeShop(e); });

    if (!Session::userData || !Root::netManager) return;
    Root::showBusyIndicator(true);
    Weak<Main> self(this);
    Root::netManager->loadTradeShopInfo(*Session::userData, [self](const ServerAnswer& answer) {
        Root::showBusyIndicator(false);
        Main* m = self.get();
        // An answer for a shop that has been taken down meanwhile draws nothing.
        if (!m || !answer.equals("success", 1) || !m->rankingScrollContainer ||
            m->windowRouter.current() != TRADE_SHOP_WINDOW)
            return;
        auto& shop = *m->rankingScrollContainer;
        const bool japanese = AppSettings::sysLanguage == "ja";
        auto greeting = makeRef<platform::display::TextField>(
            540, kGreetingHeight, Root::SYS_TXT["STOCK_SIM_EXCHANGE_TITLE"], AppSettings::fontName,
            japanese ? 20 : 22, 0xFFFFFF);
        greeting->setName("tradeShopGreeting");
        greeting->setHAlign(platform::display::HAlign::Left);
        greeting->setVAlign(platform::display::VAlign::Top);
        greeting->setWordWrap(true);
        greeting->setTouchable(false);
        greeting->setPosition(japanese ? 14 : 22, japanese ? 14 : 22);
        shop.addChild(greeting);
        for (int32_t row = 0; row < TradeShopOffers::ROWS; ++row) {
            const int n = row + 1;
            const TradeShopRow::Counts counts{
                answer.toInt64(ServerAnswer::numbered("gamerGetReward", n)),
                answer.text(ServerAnswer::numbered("remainEventReward", n)),
                answer.text(ServerAnswer::numbered("maxEventReward", n))};
            auto shown = makeRef<TradeShopRow>(row, counts, japanese);
            shown->setName("tradeShopRow" + std::to_string(row));
            shown->setY(kGreetingHeight + TradeShopRow::HEIGHT * row);
            shop.addChild(shown);
            m->tradeShopRows.push_back(shown);
        }
    });
}

void Main::buttonHandlerOnTradeShop(Event& event) {
    if (!rankingScrollContainer || rankingScrollContainer->isScrolling()) return;
    auto* target = event.target();
    if (tradeShopCloseBtn && target == tradeShopCloseBtn.get()) {
        buttonSoundPlay();
        closeTradeShopHandler();
        if (windowRouter.current() != STOCK_WINDOW) {
            drawStockWindow(0, true);
            windowRouter.setCurrent(STOCK_WINDOW);
        }
        return;
    }
    for (const auto& row : tradeShopRows)
        if (row->exchangeBtn && target == row->exchangeBtn.get()) {
            buttonSoundPlay();
            if (TradeShopOffers::isExchangeOpen(simulationEventClosingTime3,
                                                Session::timeStampFromServer))
                exchangeTradeShopRow(row->row);
            else
                alert(Root::SYS_TXT["ALERT_END_EVENT"]);
            return;
        }
}

void Main::exchangeTradeShopRow(int32_t row) {
    const auto offer = TradeShopOffers::row(row);
    if (!offer) return;
    if (currentNumOfStaff() >= roster.maxStaffNum) {
        alert(Root::SYS_TXT["ALERT_FULL_STAFF"]);
        return;
    }
    if (!Session::userData || !Root::netManager) return;
    Root::showBusyIndicator(true);
    Weak<Main> self(this);
    Root::netManager->recruitForSimulationEventReward(
        *Session::userData, static_cast<int32_t>(offer->chipCost), std::to_string(offer->hireCode),
        row, [self](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            if (Main* m = self.get()) m->onTradeShopExchange(answer);
        });
}

void Main::onTradeShopExchange(const ServerAnswer& answer) {
    const int32_t slot = answer.toInt("hireApplicantOrder");
    if (!answer.equals("success", kHired)) {
        if (const char* refusal = refusalText(answer.toInt64("success"));
            refusal && answer.has("success"))
            alert(Root::SYS_TXT[refusal]);
        return;
    }
    // A slot outside the list would be a broken answer: nothing of it is taken.
    if (!answer.has("hireApplicantOrder") || slot < 0 ||
        static_cast<size_t>(slot) >= roster.slots.size())
        return;
    if (topBar.chipNumText)
        topBar.chipNumText->setText(NumberFormat::style1(answer.toInt64("gamerChip")));
    applyBalance(answer, "gamerMoney", topBar.moneyNumText, &PlayerState::money);
    takeHiredStaff(slot, answer.text("hireStaffId"));
    takeStaffBook(answer);
    // Fresh numbers for the takes, the stock and the greyed rows.
    closeTradeShopHandler();
    windowRouter.setCurrent(TRADE_SHOP_WINDOW);
    drawTradeShop();
    coinSoundPlay();
    alert(Root::SYS_TXT["ALERT_HIRE_EVENT_STAFF"]);
}

}  // namespace game
