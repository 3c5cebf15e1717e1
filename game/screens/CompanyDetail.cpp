/*
 * Shows the detail popup of one company and carries out its buttons: buying shares, adding or
 * removing a favourite, and revealing the owner's last attendance. open fills the popup from a row
 * of the given columns and onButton sends a press to the matching request. The answers come back
 * later, so their callbacks hold weak references to this object and, where needed, to the popup. A
 * purchase then has to be carried into several copies of the sold count: the popup, the drawn
 * columns and the market's cache. One isOpen_ flag spans all the tabs, while the popup itself sits
 * in its tab's slot.
 */
#include "game/screens/CompanyDetail.hpp"

#include <optional>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/tables/QuestRules.hpp"
#include "game/app/tables/ShareTradeRules.hpp"
#include "game/market/CompanyDetailFigures.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/NumberFormat.hpp"
#include "platform/display/Button.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Ref;
using platform::core::Weak;
using platform::display::Button;
using platform::display::Event;

namespace {

constexpr int32_t kAllTab = 0, kFavoriteTab = 1, kOwnTab = 2;
// Indexed by the result of CompanyDetailFigures::attendanceTerm, so the order of the keys must
// follow its terms.
const char* const kAttendanceTerms[CompanyDetailFigures::ATTENDANCE_TERMS] = {
    "LAST_ATTEND_TERM_0", "LAST_ATTEND_TERM_1", "LAST_ATTEND_TERM_2", "LAST_ATTEND_TERM_3",
    "LAST_ATTEND_TERM_4"};
// Same order as ShareTradeRules::BUY_AMOUNTS: onButton uses one index for both, so reordering one
// alone would buy the wrong amount.
const char* const kBuyButtons[3] = {"buyStockBtn", "buy10StockBtn", "buy50StockBtn"};

// The first row of `columns` for company `uid`.
std::optional<size_t> rowOf(const StockColumns& columns, const std::string& uid) {
    for (size_t row = 0; row < columns.rows(); ++row)
        if (columns.uid[row] == uid) return row;
    return std::nullopt;
}

// Adds to the company's sold count, which the columns keep as text: "20" and 10 become "30". An
// unknown company changes nothing.
void addSoldAt(StockColumns& columns, const std::string& uid, int64_t amount) {
    const auto row = rowOf(columns, uid);
    if (!row) return;
    // The column may be shorter than the table: for row 4 a column of two entries grows to five,
    // with empty texts in between.
    if (columns.soldAmount.size() <= *row) columns.soldAmount.resize(*row + 1);
    columns.soldAmount[*row] =
        std::to_string(LooseNumber::toInt64(columns.soldAmount[*row]) + amount);
}

}  // namespace

CompanyDetail::CompanyDetail(ShareMarket& market, const TradingEventState& event, Dialogs& dialogs,
                             GameSounds& sounds, TopBar& topBar, Wiring wiring)
    : market_(market),
      event_(event),
      dialogs_(dialogs),
      sounds_(sounds),
      topBar_(topBar),
      wiring_(std::move(wiring)) {}

// Any number other than the first two tabs falls into slot 2, so the result always fits the three
// slots used here.
size_t CompanyDetail::indexOf(int32_t tab) {
    return tab == kAllTab ? 0 : tab == kFavoriteTab ? 1 : 2;
}

// The slot keeps ownership; the pointer is null when that tab has no detail and must not be kept
// past close or forget.
CompanyDetailPopup* CompanyDetail::popup(int32_t tab) const {
    return details_[indexOf(tab)].get();
}

// Looks the company up in the columns on screen now; with nothing drawn, nothing opens.
void CompanyDetail::show(int32_t tab, const std::string& uid) {
    if (StockColumns* columns = wiring_.drawnColumns()) open(tab, *columns, uid);
}

void CompanyDetail::open(int32_t tab, const StockColumns& columns, const std::string& uid) {
    // Measured by the server's time and only in the event. The closing second itself still counts
    // as open: with a closing time of 1000, 1000 passes and 1001 gives the alert.
    if (event_.isUserInSimulation &&
        event_.simulationEventClosingTime3 < Session::timeStampFromServer) {
        dialogs_.alert(Root::SYS_TXT["ALERT_END_EVENT"]);
        return;
    }
    // One detail at a time.
    if (isOpen_) return;
    const auto row = rowOf(columns, uid);
    if (!row) return;
    CompanyDetailPopup::Company company;
    company.id = uid;
    company.name = StockColumns::item(columns.name, *row);
    company.price = LooseNumber::toInt64(StockColumns::item(columns.price, *row));
    company.change = LooseNumber::toInt64(StockColumns::item(columns.change, *row));
    company.recentPrices = StockColumns::item(columns.savedPrice, *row);
    // The flag is a text column: only "1" means registered, and an empty entry counts as not
    // registered.
    company.isFavorite = StockColumns::item(columns.registeredFavorite, *row) == "1";
    company.attendance = Root::SYS_TXT[kAttendanceTerms[CompanyDetailFigures::attendanceTerm(
        Session::timeStampFromServer,
        LooseNumber::toInt64(StockColumns::item(columns.lastLogin, *row)))]];
    company.ownerExp = LooseNumber::toInt64(StockColumns::item(columns.exp, *row));
    company.soldToday = LooseNumber::toInt64(StockColumns::item(columns.soldAmount, *row));

    platform::display::Stage* stage = wiring_.stage();
    auto popup = makeRef<CompanyDetailPopup>(std::move(company), tab == kFavoriteTab,
                                             stage ? stage->stageHeight() : AppSettings::height);
    // The popup can outlive this object, so its listener must not hold a plain pointer. The tab is
    // captured as well, so that a press is looked up in the slot the popup was opened in.
    Weak<CompanyDetail> self(this);
    popup->buttons().addEventListener(Event::TRIGGERED, [self, tab](Event& e) {
        if (CompanyDetail* detail = self.get()) detail->onButton(tab, e);
    });
    details_[indexOf(tab)] = popup;
    isOpen_ = true;
    ModalStack::open(popup, stage, ModalStack::Veil::Own);
}

void CompanyDetail::close(int32_t tab) {
    Ref<CompanyDetailPopup>& slot = details_[indexOf(tab)];
    if (!isOpen_ || !slot) return;
    // The local reference keeps the popup alive through the steps below, while the slot is already
    // empty and popup() gives null for this tab.
    Ref<CompanyDetailPopup> popup = std::move(slot);
    slot = nullptr;
    popup->buttons().removeEventListeners(Event::TRIGGERED);
    ModalStack::close(popup.get());
    popup->removeFromParent(true);
    isOpen_ = false;
}

// Drops the references and the flag and does nothing else: unlike close, it neither calls
// ModalStack nor takes a popup off its parent.
void CompanyDetail::forget() {
    isOpen_ = false;
    for (auto& detail : details_) detail = nullptr;
}

void CompanyDetail::onButton(int32_t tab, Event& event) {
    auto* pressed = dynamic_cast<Button*>(event.target());
    // A reference of its own, because close empties the slot during this call and the popup must
    // last until the end.
    const Ref<CompanyDetailPopup> popup = details_[indexOf(tab)];
    // The requests below dereference the user data and the net manager without checking, and rely
    // on this line.
    if (!pressed || !popup || !Session::userData || !Root::netManager) return;
    const std::string name = pressed->name();
    const std::string id = popup->company().id;
    const bool inEvent = event_.isUserInSimulation;

    if (name == "closeBtnOnStock") {
        sounds_.buttonSoundPlay();
        close(tab);
        return;
    }
    for (int i = 0; i < 3; ++i)
        if (name == kBuyButtons[i]) {
            buy(tab, *popup, ShareTradeRules::BUY_AMOUNTS[i]);
            return;
        }
    if (name == "defaultFavoriteRegBtn") {
        registerFavorite(*popup, inEvent);
    } else if (name == "favoriteRegBtn") {
        // The same button has two meanings: on the favourites tab it removes the company,
        // elsewhere it only says that the company is already registered.
        if (tab != kFavoriteTab)
            dialogs_.alert(Root::SYS_TXT["ALERT_ALREADY_FAVOR_STOCK"]);
        else
            removeFavorite(id, inEvent);
    } else if (name == "infoBtn") {
        sounds_.buttonSoundPlay();
        revealAttendance(*popup);
    }
}

void CompanyDetail::buy(int32_t tab, CompanyDetailPopup& popup, int32_t amount) {
    // Refused before any request is sent. With 10 left, buying 10 passes, since 0 remain; with 5
    // left it gives the alert.
    if (popup.remainAmount() - amount < 0) {
        dialogs_.alert(Root::SYS_TXT["ALERT_ALREADY_ALL_STOCK_SELL"]);
        return;
    }
    const std::string id = popup.company().id;
    // Taken when the request goes out, so the answer updates the balances of the mode it was asked
    // in, even if the player has since entered or left the event.
    const bool inEvent = event_.isUserInSimulation;
    Root::showBusyIndicator(true);
    Weak<CompanyDetail> self(this);
    Weak<CompanyDetailPopup> shown(&popup);
    // The holdings' variant reopens from the columns of the drawing it came from.
    const StockColumns* drawn = wiring_.drawnColumns();
    // The columns are captured as a copy, because the drawing may be replaced before the answer
    // comes. With nothing drawn the copy is empty, and a later open finds no row in it.
    auto bought = [self, shown, tab, inEvent, id, columns = drawn ? *drawn : StockColumns{}](
                      const ServerAnswer& answer, int32_t amount) {
        Root::showBusyIndicator(false);
        if (CompanyDetail* detail = self.get())
            detail->onBought(answer, amount, tab, inEvent, id, columns, shown.get());
    };
    auto& net = *Root::netManager;
    // Four requests, by tab and mode: the holdings tab has its own pair, and the other two tabs
    // share one.
    if (tab == kOwnTab)
        inEvent ? net.buyStock3ForSimulation(*Session::userData, id, amount, bought)
                : net.buyStock3(*Session::userData, id, amount, bought);
    else
        inEvent ? net.buyStockForSimulation(*Session::userData, id, amount, bought)
                : net.buyStock(*Session::userData, id, amount, bought);
}

// Applies the answer to a purchase. Any code other than 1 returns before a balance or a count is
// touched. `shown` is null when the popup has gone in the meantime; the balances and columns are
// updated all the same.
void CompanyDetail::onBought(const ServerAnswer& answer, int32_t amount, int32_t tab, bool inEvent,
                             const std::string& id, const StockColumns& columns,
                             CompanyDetailPopup* shown) {
    const int64_t code = answer.toInt64("success");
    if (code != 1) {
        static const char* const kRefusals[] = {"ALERT_CANT_BUY_STOP_STOCK",
                                                "ALERT_CANT_BUY_STOCK_LIMIT",
                                                "ALERT_NOT_ENOUGH_TR_TICKET"};
        // Code 2 means too little money, or too few chips in the event. Codes 3 to 5 index the
        // table from 0, so 4 gives ALERT_CANT_BUY_STOCK_LIMIT.
        if (code == 2)
            dialogs_.alert(
                Root::SYS_TXT[inEvent ? "ALERT_NOT_ENOUGH_CHIP" : "ALERT_NOT_ENOUGH_MONEY"]);
        else if (code >= 3 && code <= 5)
            dialogs_.alert(Root::SYS_TXT[kRefusals[code - 3]]);
        return;
    }
    sounds_.buyStockSoundPlay();
    wiring_.stockQuest(QuestRules::STOCK_BUY, answer.toInt("realStockPrice"), amount);
    // The two modes pay from different purses: outside the event the player's record and the money
    // text change, inside it only the chip and ticket texts on the bar.
    if (!inEvent) {
        if (PlayerState* player = wiring_.player()) player->money = answer.text("gamerMoney");
        if (topBar_.moneyNumText)
            topBar_.moneyNumText->setText(NumberFormat::style1(answer.text("gamerMoney")));
    } else {
        if (topBar_.chipNumText)
            topBar_.chipNumText->setText(NumberFormat::style1(answer.text("gamerChip")));
        if (topBar_.tradeTicketNumText)
            topBar_.tradeTicketNumText->setText(NumberFormat::style1(answer.text("tradeTicket")) +
                                                "/10");
    }
    // The count sold today follows in the drawing's columns and, for the market, its cache.
    if (shown) shown->addSold(amount);
    if (StockColumns* drawn = wiring_.drawnColumns()) addSoldAt(*drawn, id, amount);
    if (tab == kAllTab && market_.hasRows(inEvent)) {
        // Works on a copy, so the changed columns have to be handed back with keep; without that
        // the cache would still show the old count.
        StockColumns cached = market_.cached(inEvent);
        addSoldAt(cached, id, amount);
        market_.keep(inEvent, std::move(cached));
    }
    // The holdings are drawn afresh after a purchase. The detail must close first, since open
    // refuses while one is up, and then reopens from the saved columns with the purchase added: 20
    // sold and 10 bought shows 30. `shown` must not be used after close, which may release the
    // last reference to it.
    if (tab == kOwnTab && shown && wiring_.marketShown()) {
        StockColumns reopened = columns;
        addSoldAt(reopened, id, amount);
        close(kOwnTab);
        wiring_.drawAgain(kOwnTab, inEvent);
        open(kOwnTab, reopened, id);
    }
    dialogs_.alert(Root::SYS_TXT["ALERT_BUY_STOCK_COMP"]);
}

// Registers the company on the list of the current mode. The answer finds the popup through a weak
// reference, so the quest and the alert still follow if the player has closed it.
void CompanyDetail::registerFavorite(CompanyDetailPopup& popup, bool inEvent) {
    const std::string id = popup.company().id;
    Root::showBusyIndicator(true);
    Weak<CompanyDetail> self(this);
    Weak<CompanyDetailPopup> shown(&popup);
    auto registered = [self, shown](const ServerAnswer& answer) {
        Root::showBusyIndicator(false);
        CompanyDetail* detail = self.get();
        if (!detail) return;
        if (answer.equals("success", 1)) {
            // A favourite has neither price nor amount, so both are passed as -1.
            detail->wiring_.stockQuest(QuestRules::STOCK_FAVOURITE, -1, -1);
            if (CompanyDetailPopup* p = shown.get()) p->showRegistered();
            detail->dialogs_.alert(Root::SYS_TXT["ALERT_FAVOR_STOCK_ADD"]);
        } else if (answer.equals("success", 2)) {
            detail->dialogs_.alert(Root::SYS_TXT["ALERT_ALREADY_FAVOR_STOCK"]);
        }
    };
    auto& net = *Root::netManager;
    inEvent ? net.favoriteRegisterForSimulation(*Session::userData, id, registered)
            : net.favoriteRegister(*Session::userData, id, registered);
}

void CompanyDetail::removeFavorite(const std::string& id, bool inEvent) {
    Root::showBusyIndicator(true);
    Weak<CompanyDetail> self(this);
    auto removed = [self, inEvent](const ServerAnswer& answer) {
        Root::showBusyIndicator(false);
        CompanyDetail* detail = self.get();
        if (!detail) return;
        if (answer.equals("success", 1)) {
            // Closed before the list is drawn again, because the company just removed no longer
            // belongs on it. If the player has closed the detail already, this does nothing.
            detail->close(kFavoriteTab);
            if (detail->wiring_.marketShown()) detail->wiring_.drawAgain(kFavoriteTab, inEvent);
            detail->dialogs_.alert(Root::SYS_TXT["ALERT_FAVOR_STOCK_REMOVE"]);
        } else if (answer.equals("success", 2)) {
            detail->dialogs_.alert(Root::SYS_TXT["ALERT_ALREADY_REMOVE_FAVOR_STOCK"]);
        }
    };
    auto& net = *Root::netManager;
    inEvent ? net.favoriteRemoveForSimulation(*Session::userData, id, removed)
            : net.favoriteRemove(*Session::userData, id, removed);
}

// Pays fame to uncover when the owner last attended. The same request serves both modes, so no
// event flag is passed.
void CompanyDetail::revealAttendance(CompanyDetailPopup& popup) {
    Root::showBusyIndicator(true);
    Weak<CompanyDetail> self(this);
    Weak<CompanyDetailPopup> shown(&popup);
    Root::netManager->consumeFameForLastLogin(
        *Session::userData, [self, shown](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            CompanyDetail* detail = self.get();
            if (!detail) return;
            if (answer.equals("success", 1)) {
                // The fame is spent by now, so the record and the bar take the new balance below
                // even if the popup has gone.
                if (CompanyDetailPopup* p = shown.get()) p->revealAttendance();
                if (PlayerState* player = detail->wiring_.player())
                    player->fame = answer.text("gamerFame");
                if (detail->topBar_.fameNumText)
                    detail->topBar_.fameNumText->setText(
                        NumberFormat::style1(answer.text("gamerFame")));
            } else if (answer.equals("success", 2)) {
                detail->dialogs_.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_FAME"]);
            }
        });
}

}  // namespace game::screens
