// A company's detail over the stock window, in the variant of the tab it came from (0 the
// market, 1 the favourites, 2 the holdings): buying 1, 10 or 50 shares within the day's issue,
// registering or removing the favourite, paying fame to see the owner's last attendance, and
// the three closers. Money, chips and tickets are the server's to judge; the popup only turns
// its answer codes into messages.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/QuestRules.hpp"
#include "game/app/tables/ShareTradeRules.hpp"
#include "game/net/LooseNumber.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/stock/CompanyDetailPopup.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::core::Weak;
using platform::display::Button;
using platform::display::Event;

namespace {

constexpr int32_t kAllTab = 0, kFavoriteTab = 1, kOwnTab = 2;
const char* const kAttendanceTerms[CompanyDetailFigures::ATTENDANCE_TERMS] = {
    "LAST_ATTEND_TERM_0", "LAST_ATTEND_TERM_1", "LAST_ATTEND_TERM_2", "LAST_ATTEND_TERM_3",
    "LAST_ATTEND_TERM_4"};

// The first row of `columns` for company `uid`.
std::optional<size_t> rowOf(const StockColumns& columns, const std::string& uid) {
    for (size_t row = 0; row < columns.rows(); ++row)
        if (columns.uid[row] == uid) return row;
    return std::nullopt;
}

void addSoldAt(StockColumns& columns, const std::string& uid, int64_t amount) {
    const auto row = rowOf(columns, uid);
    if (!row) return;
    if (columns.soldAmount.size() <= *row) columns.soldAmount.resize(*row + 1);
    columns.soldAmount[*row] =
        std::to_string(LooseNumber::toInt64(columns.soldAmount[*row]) + amount);
}

}  // namespace

Ref<CompanyDetailPopup>& Main::companyDetailOf(int32_t variant) {
    return variant == kAllTab        ? detailSprite
           : variant == kFavoriteTab ? detailSprite2
                                     : detailSprite3;
}

void Main::showDetailStockInfo(const std::string& uid) {
    if (stockWindow) openCompanyDetail(kAllTab, stockWindow->columns(), uid);
}

void Main::showDetailFavoriteStockInfo(const std::string& uid) {
    if (stockWindow) openCompanyDetail(kFavoriteTab, stockWindow->columns(), uid);
}

void Main::showDetailOwnStockInfo(const std::string& uid) {
    if (stockWindow) openCompanyDetail(kOwnTab, stockWindow->columns(), uid);
}

void Main::openCompanyDetail(int32_t variant, const StockColumns& columns, const std::string& uid) {
    if (isUserInSimulation && simulationEventClosingTime3 < Session::timeStampFromServer) {
        alert(Root::SYS_TXT["ALERT_END_EVENT"]);
        return;
    }
    // One popup at a time.
    if (isStockWindowOpen) return;
    const auto row = rowOf(columns, uid);
    if (!row) return;
    CompanyDetailPopup::Company company;
    company.id = uid;
    company.name = StockColumns::item(columns.name, *row);
    company.price = LooseNumber::toInt64(StockColumns::item(columns.price, *row));
    company.change = LooseNumber::toInt64(StockColumns::item(columns.change, *row));
    company.recentPrices = StockColumns::item(columns.savedPrice, *row);
    company.isFavorite = StockColumns::item(columns.registeredFavorite, *row) == "1";
    company.attendance = Root::SYS_TXT[kAttendanceTerms[CompanyDetailFigures::attendanceTerm(
        Session::timeStampFromServer,
        LooseNumber::toInt64(StockColumns::item(columns.lastLogin, *row)))]];
    company.ownerExp = LooseNumber::toInt64(StockColumns::item(columns.exp, *row));
    company.soldToday = LooseNumber::toInt64(StockColumns::item(columns.soldAmount, *row));

    auto popup =
        makeRef<CompanyDetailPopup>(std::move(company), variant == kFavoriteTab, stageHeightNow());
    Weak<Main> self(this);
    popup->buttons().addEventListener(Event::TRIGGERED, [self, variant](Event& e) {
        if (Main* m = self.get()) m->companyDetailBtnHandler(variant, e);
    });
    companyDetailOf(variant) = popup;
    isStockWindowOpen = true;
    ModalStack::open(popup, stage(), ModalStack::Veil::Own);
}

void Main::closeCompanyDetail(int32_t variant) {
    Ref<CompanyDetailPopup>& slot = companyDetailOf(variant);
    if (!isStockWindowOpen || !slot) return;
    Ref<CompanyDetailPopup> popup = std::move(slot);
    slot = nullptr;
    popup->buttons().removeEventListeners(Event::TRIGGERED);
    ModalStack::close(popup.get());
    popup->removeFromParent(true);
    isStockWindowOpen = false;
}

void Main::closeDetailStockInfo() {
    closeCompanyDetail(kAllTab);
}

void Main::closeDetailFavoriteStockInfo() {
    closeCompanyDetail(kFavoriteTab);
}

void Main::closeDetailOwnStockInfo() {
    closeCompanyDetail(kOwnTab);
}

void Main::companyDetailBtnHandler(int32_t variant, Event& event) {
    auto* pressed = dynamic_cast<Button*>(event.target());
    const Ref<CompanyDetailPopup> popup = companyDetailOf(variant);
    if (!pressed || !popup || !Session::userData || !Root::netManager) return;
    const std::string name = pressed->name();
    const std::string id = popup->company().id;
    const bool inEvent = isUserInSimulation;
    auto& net = *Root::netManager;
    Weak<Main> self(this);
    Weak<CompanyDetailPopup> shown(popup.get());

    if (name == "closeBtnOnStock") {
        buttonSoundPlay();
        closeCompanyDetail(variant);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        static const char* const kBuyButtons[3] = {"buyStockBtn", "buy10StockBtn", "buy50StockBtn"};
        if (name != kBuyButtons[i]) continue;
        const int32_t amount = ShareTradeRules::BUY_AMOUNTS[i];
        if (popup->remainAmount() - amount < 0) {
            alert(Root::SYS_TXT["ALERT_ALREADY_ALL_STOCK_SELL"]);
            return;
        }
        Root::showBusyIndicator(true);
        // The holdings' variant reopens from the columns of the drawing it came from.
        auto onBought = [self, shown, variant, inEvent, id,
                         columns = stockWindow ? stockWindow->columns() : StockColumns{}](
                            const ServerAnswer& answer, int32_t bought) {
            Root::showBusyIndicator(false);
            if (Main* m = self.get())
                m->buyStockComplete(answer, bought, variant, inEvent, id, columns, shown.get());
        };
        if (variant == kOwnTab)
            inEvent ? net.buyStock3ForSimulation(*Session::userData, id, amount, onBought)
                    : net.buyStock3(*Session::userData, id, amount, onBought);
        else
            inEvent ? net.buyStockForSimulation(*Session::userData, id, amount, onBought)
                    : net.buyStock(*Session::userData, id, amount, onBought);
        return;
    }
    if (name == "defaultFavoriteRegBtn") {
        Root::showBusyIndicator(true);
        auto onRegistered = [self, shown](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* m = self.get();
            if (!m) return;
            if (answer.equals("success", 1)) {
                m->checkStockQuest(QuestRules::STOCK_FAVOURITE);
                if (CompanyDetailPopup* p = shown.get()) p->showRegistered();
                m->alert(Root::SYS_TXT["ALERT_FAVOR_STOCK_ADD"]);
            } else if (answer.equals("success", 2)) {
                m->alert(Root::SYS_TXT["ALERT_ALREADY_FAVOR_STOCK"]);
            }
        };
        inEvent ? net.favoriteRegisterForSimulation(*Session::userData, id, onRegistered)
                : net.favoriteRegister(*Session::userData, id, onRegistered);
        return;
    }
    if (name == "favoriteRegBtn") {
        if (variant != kFavoriteTab) {
            alert(Root::SYS_TXT["ALERT_ALREADY_FAVOR_STOCK"]);
            return;
        }
        Root::showBusyIndicator(true);
        auto onRemoved = [self, inEvent](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* m = self.get();
            if (!m) return;
            if (answer.equals("success", 1)) {
                m->closeDetailFavoriteStockInfo();
                if (m->windowRouter.current() == STOCK_WINDOW) {
                    m->removeStockWindow();
                    m->drawStockWindow(kFavoriteTab, inEvent);
                }
                m->alert(Root::SYS_TXT["ALERT_FAVOR_STOCK_REMOVE"]);
            } else if (answer.equals("success", 2)) {
                m->alert(Root::SYS_TXT["ALERT_ALREADY_REMOVE_FAVOR_STOCK"]);
            }
        };
        inEvent ? net.favoriteRemoveForSimulation(*Session::userData, id, onRemoved)
                : net.favoriteRemove(*Session::userData, id, onRemoved);
        return;
    }
    if (name == "infoBtn") {
        buttonSoundPlay();
        Root::showBusyIndicator(true);
        net.consumeFameForLastLogin(*Session::userData, [self, shown](const ServerAnswer& answer) {
            Root::showBusyIndicator(false);
            Main* m = self.get();
            if (!m) return;
            if (answer.equals("success", 1)) {
                if (CompanyDetailPopup* p = shown.get()) p->revealAttendance();
                if (m->player) m->player->fame = answer.text("gamerFame");
                if (m->topBar.fameNumText)
                    m->topBar.fameNumText->setText(numberFormat(answer.text("gamerFame")));
            } else if (answer.equals("success", 2)) {
                m->alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_FAME"]);
            }
        });
    }
}

void Main::buyStockComplete(const ServerAnswer& answer, int32_t amount, int32_t variant,
                            bool inEvent, const std::string& id, const StockColumns& columns,
                            CompanyDetailPopup* shown) {
    const int64_t code = answer.toInt64("success");
    if (code != 1) {
        static const char* const kRefusals[] = {"ALERT_CANT_BUY_STOP_STOCK",
                                                "ALERT_CANT_BUY_STOCK_LIMIT",
                                                "ALERT_NOT_ENOUGH_TR_TICKET"};
        if (code == 2)
            alert(Root::SYS_TXT[inEvent ? "ALERT_NOT_ENOUGH_CHIP" : "ALERT_NOT_ENOUGH_MONEY"]);
        else if (code >= 3 && code <= 5)
            alert(Root::SYS_TXT[kRefusals[code - 3]]);
        return;
    }
    buyStockSoundPlay();
    checkStockQuest(QuestRules::STOCK_BUY, answer.toInt("realStockPrice"), amount);
    if (!inEvent) {
        if (player) player->money = answer.text("gamerMoney");
        if (topBar.moneyNumText)
            topBar.moneyNumText->setText(numberFormat(answer.text("gamerMoney")));
    } else {
        if (topBar.chipNumText) topBar.chipNumText->setText(numberFormat(answer.text("gamerChip")));
        if (topBar.tradeTicketNumText)
            topBar.tradeTicketNumText->setText(numberFormat(answer.text("tradeTicket")) + "/10");
    }
    // The count sold today follows in the drawing's columns and, for the market, its cache.
    if (shown) shown->addSold(amount);
    if (stockWindow) addSoldAt(stockWindow->columns(), id, amount);
    if (variant == kAllTab && shareMarket.hasRows(inEvent)) {
        StockColumns cached = shareMarket.cached(inEvent);
        addSoldAt(cached, id, amount);
        shareMarket.keep(inEvent, std::move(cached));
    }
    if (variant == kOwnTab && shown && windowRouter.current() == STOCK_WINDOW) {
        StockColumns reopened = columns;
        addSoldAt(reopened, id, amount);
        closeDetailOwnStockInfo();
        removeStockWindow();
        drawStockWindow(kOwnTab, inEvent);
        openCompanyDetail(kOwnTab, reopened, id);
    }
    alert(Root::SYS_TXT["ALERT_BUY_STOCK_COMP"]);
}

}  // namespace game
