/*
 * Builds a scrolling shop page, fills it with one row per offer once the server's numbers arrive,
 * and sends an exchange when a row's button is tapped. The constructor runs build, whose answer
 * goes to onLoaded; a tap passes through onTap to exchange, whose answer goes to onExchanged. A
 * completed hire empties the sprite and runs build again, so the numbers on screen come from the
 * server and not from local arithmetic. The server callbacks hold the shop weakly, because an
 * answer can arrive after it is gone.
 */
#include "game/screens/TradeShop.hpp"

#include <string>
#include <utility>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/TradeShopOffers.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "platform/display/TextField.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;
using platform::display::Event;

namespace {

constexpr double kWidth = 640;
// A deep teal, on which the white greeting reads.
constexpr uint32_t kBackdropColor = 0x17707A;
constexpr double kGreetingHeight = 146;

// Values of the answer's "success" field after an exchange. Only 1 is a hire, and 0 is a refusal
// in its own right.
enum Exchange : int32_t {
    kStaffListFull = 0,
    kHired = 1,
    kNotEnoughChips = 2,
    kNoneLeft = 3,
    kLimitReached = 4,
    kEventOver = 5,
};

// Gives the SYS_TXT key for a refusal, or null for kHired and unlisted codes, for which
// onExchanged shows no alert.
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

TradeShop::TradeShop(const StaffRoster& roster, Dialogs& dialogs, GameSounds& sounds, double top,
                     double height, Wiring wiring)
    : roster_(roster),
      dialogs_(dialogs),
      sounds_(sounds),
      top_(top),
      height_(height),
      wiring_(std::move(wiring)) {
    build();
}

void TradeShop::build() {
    tradeShopQuad_ = makeRef<platform::display::Quad>(kWidth, height_, kBackdropColor);
    tradeShopQuad_->setName("tradeShopQuad");
    tradeShopQuad_->setY(top_);
    addChild(tradeShopQuad_);
    tradeShopScrollContainer_ = makeRef<platform::ui::ScrollContainer>(kWidth, height_);
    tradeShopScrollContainer_->setName("tradeShopScrollContainer");
    tradeShopScrollContainer_->setHorizontalScrollPolicy(platform::ui::ScrollPolicy::Off);
    tradeShopScrollContainer_->setY(top_);
    addChild(tradeShopScrollContainer_);
    // After a hire the previous rows are still held here; onLoaded only appends, so without this
    // rows() would return both sets.
    rows_.clear();
    tradeShopCloseBtn_ = makeRef<platform::display::Button>(Root::texture("closeBtn"));
    tradeShopCloseBtn_->setName("closeBtn");
    tradeShopCloseBtn_->setPosition(560, 12);
    tradeShopScrollContainer_->addChild(tradeShopCloseBtn_);
    // One listener on the container serves the close button and the rows' buttons; onTap tells
    // them apart by the event's target.
    tradeShopScrollContainer_->addEventListener(Event::TRIGGERED, [this](Event& e) { onTap(e); });

    // Without user data or a net manager the page stays as it is now: backdrop and close button,
    // no rows.
    if (!Session::userData || !Root::netManager) return;
    Root::showBusyIndicator(true);
    Weak<TradeShop> self(this);
    Root::netManager->loadTradeShopInfo(*Session::userData, [self](const ServerAnswer& answer) {
        // Lowered before the shop is checked, so the indicator also goes when the shop has been
        // taken down.
        Root::showBusyIndicator(false);
        // A shop taken down meanwhile draws nothing.
        if (TradeShop* shop = self.get()) shop->onLoaded(answer);
    });
}

void TradeShop::onLoaded(const ServerAnswer& answer) {
    // A failed answer adds neither greeting nor rows; the close button already works.
    if (!answer.equals("success", 1)) return;
    auto& shop = *tradeShopScrollContainer_;
    const bool japanese = AppSettings::sysLanguage == "ja";
    auto greeting = makeRef<platform::display::TextField>(
        540, kGreetingHeight, Root::SYS_TXT["STOCK_SIM_EXCHANGE_TITLE"], AppSettings::fontName,
        japanese ? 20 : 22, 0xFFFFFF);
    greeting->setName("tradeShopGreeting");
    greeting->setHAlign(platform::display::HAlign::Left);
    greeting->setVAlign(platform::display::VAlign::Top);
    greeting->setWordWrap(true);
    // At x 22 and 540 wide the greeting reaches 562, past the close button's left edge at 560, and
    // it lies above that button. Being untouchable, it leaves taps there to the button.
    greeting->setTouchable(false);
    greeting->setPosition(japanese ? 14 : 22, japanese ? 14 : 22);
    shop.addChild(greeting);
    for (int32_t row = 0; row < TradeShopOffers::ROWS; ++row) {
        // Rows count from 0 but the answer's fields from 1: row 0 reads the fields numbered 1.
        const int n = row + 1;
        const TradeShopRow::Counts counts{
            answer.toInt64(ServerAnswer::numbered("gamerGetReward", n)),
            answer.text(ServerAnswer::numbered("remainEventReward", n)),
            answer.text(ServerAnswer::numbered("maxEventReward", n))};
        auto shown = makeRef<TradeShopRow>(row, counts, japanese);
        shown->setName("tradeShopRow" + std::to_string(row));
        shown->setY(kGreetingHeight + TradeShopRow::HEIGHT * row);
        shop.addChild(shown);
        rows_.push_back(shown);
    }
}

void TradeShop::onTap(Event& event) {
    // A touch that ends while the list is moving belongs to the scroll and must not buy anything.
    if (tradeShopScrollContainer_->isScrolling()) return;
    auto* target = event.target();
    if (target == tradeShopCloseBtn_.get()) {
        sounds_.buttonSoundPlay();
        // The shop goes down with this.
        if (wiring_.close) wiring_.close();
        // Nothing may touch the shop's members after close has run, and the loop below reads
        // rows_.
        return;
    }
    for (const auto& row : rows_)
        if (row->exchangeBtn && target == row->exchangeBtn.get()) {
            sounds_.buttonSoundPlay();
            // The day is checked against the session's server time, not the device's clock.
            const int64_t closing = wiring_.eventClosingTime ? wiring_.eventClosingTime() : 0;
            if (TradeShopOffers::isExchangeOpen(closing, Session::timeStampFromServer))
                exchange(row->row);
            else
                dialogs_.alert(Root::SYS_TXT["ALERT_END_EVENT"]);
            return;
        }
}

void TradeShop::exchange(int32_t row) {
    const auto offer = TradeShopOffers::row(row);
    if (!offer) return;
    // Checked here so that a full roster sends no request; the server can still refuse with
    // kStaffListFull, which shows the same text.
    if (roster_.filledCount() >= roster_.maxStaffNum) {
        dialogs_.alert(Root::SYS_TXT["ALERT_FULL_STAFF"]);
        return;
    }
    if (!Session::userData || !Root::netManager) return;
    Root::showBusyIndicator(true);
    Weak<TradeShop> self(this);
    // takeHire is copied into the callback because wiring_ goes with the shop. A hire the server
    // has already made is then still taken when the shop is gone. The row is sent counting from 0.
    Root::netManager->recruitForSimulationEventReward(
        *Session::userData, static_cast<int32_t>(offer->chipCost), std::to_string(offer->hireCode),
        row, [self, takeHire = wiring_.takeHire](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            // Exactly one branch takes the hire: onExchanged calls takeHire itself for a live
            // shop.
            if (TradeShop* shop = self.get())
                shop->onExchanged(answer);
            else if (answer.equals("success", kHired) && takeHire)
                takeHire(answer);
        });
}

void TradeShop::onExchanged(const ServerAnswer& answer) {
    if (!answer.equals("success", kHired)) {
        // The field must be present as well as match: 0 means a full staff list, so an answer
        // without the field must not be shown as that refusal.
        if (const char* refusal = refusalText(answer.toInt64("success"));
            refusal && answer.has("success"))
            dialogs_.alert(Root::SYS_TXT[refusal]);
        return;
    }
    // The hire is taken before anything is redrawn; if it is turned down, the page stays and
    // neither sound nor alert follows.
    if (!wiring_.takeHire || !wiring_.takeHire(answer)) return;
    // Fresh numbers for the takes, the stock and the greyed rows.
    removeChildren(0, -1, true);
    // Must follow the removal, or a second backdrop and list would be stacked on the old ones. The
    // request it sends is answered later, so the rows return after the alert below is raised.
    build();
    sounds_.coinSoundPlay();
    dialogs_.alert(Root::SYS_TXT["ALERT_HIRE_EVENT_STAFF"]);
}

}  // namespace game::screens
