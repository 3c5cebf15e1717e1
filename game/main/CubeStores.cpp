// The cube stores: modal windows over the current screen that trade the player's cubes for
// money, and during the trading event for chips and trade tickets; the cube store's one row is
// the free video. A buy closes the store and asks the server for the row; the server prices it
// and answers the new balances, which the game takes as they come.
#include <functional>
#include <string>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/StoreOffers.hpp"
#include "game/net/NetManager.hpp"
#include "game/store/FreeVideoCycle.hpp"
#include "game/store/StoreShelf.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/utils/NumberFormat.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Weak;

namespace {

// The large content of the current window, which the store's opaque block would only cover.
void showWindowContent(Main& m, bool shown) {
    auto show = [shown](const auto& object) {
        if (object) object->setVisible(shown);
    };
    if (m.windowRouter.current() == Main::HOME_WINDOW) show(m.homeTower);
    if (m.windowRouter.current() == Main::STAFF_WINDOW) show(m.staffWindow);
    if (m.windowRouter.current() == Main::STOCK_WINDOW && m.stockWindow)
        show(m.stockWindow->list());
}

// Opens `shelf`; a press on row i hands i to `buy` and closes the store. With
// `ignoreWhileScrolling` a row pressed while the list moves buys nothing.
void openStore(Main& m, const StoreShelf& shelf, const std::string& info,
               std::function<void(int32_t)> buy, bool ignoreWhileScrolling) {
    if (m.storeWindow) return;
    auto* stage = m.stage() ? m.stage() : platform::display::Stage::current();
    if (!stage) return;
    m.isStoreOpen = true;
    showWindowContent(m, false);
    Weak<Main> self(&m);
    m.storeWindow =
        makeRef<StoreWindow>(shelf, info, stage->stageWidth(), stage->stageHeight(), m.topbarHeight,
                             [self, buy = std::move(buy), ignoreWhileScrolling](int row) {
                                 Main* main = self.get();
                                 if (!main || !main->storeWindow) return;
                                 if (row == StoreWindow::CLOSE) {
                                     main->buttonSoundPlay();
                                     main->closeStoreWindow();
                                     return;
                                 }
                                 if (ignoreWhileScrolling && main->storeWindow->isScrolling())
                                     return;
                                 buy(row);
                                 main->closeStoreWindow();
                             });
    ModalStack::open(m.storeWindow, stage, ModalStack::Veil::Own);
}

// The balance of the answer's field into the record and, when given, the top-bar figure.
void takeBalance(const ServerAnswer& answer, const char* field, ServerText& balance,
                 const Main::TextRef& shown) {
    balance = answer.text(field);
    if (shown) shown->setText(NumberFormat::style1(answer.text(field)));
}

// What every buy's answer shares: the wait ends; too few cubes is said. True when the buy went
// through.
bool boughtOrTold(Main& m, const ServerAnswer& answer) {
    Root::showBusyIndicator(false);
    if (answer.equals("success", 2)) m.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
    return answer.equals("success", 1) && m.player;
}

}  // namespace

void Main::showMoneyStoreWindow() {
    openStore(
        *this, StoreShelf::money(), "", [this](int32_t row) { buyMoneyByCube(row); }, true);
}

void Main::showChipStoreWindow() {
    openStore(
        *this, StoreShelf::chips(),
        Root::SYS_TXT["STORE_AVAIL_BUY_NUM"] + std::to_string(tradingEvent.chipBuyCount) + "/" +
            std::to_string(StoreOffers::CHIP_BUYS_PER_EVENT),
        [this](int32_t row) { buyChipByCube(row); }, false);
}

void Main::showTradeTicketStoreWindow() {
    openStore(
        *this, StoreShelf::tradeTickets(), "--", [this](int32_t row) { buyTradeTicketByCube(row); },
        true);
    // The tick writes the time to the next free ticket into it.
    if (storeWindow) remainTicketChargedTime = storeWindow->infoText();
}

void Main::showCubeStoreWindow() {
    openStore(
        *this, StoreShelf::cubes(), "",
        [this](int32_t) {
            Root::showBusyIndicator(true);
            Root::toggleBlockLayer(true);
            // The tap counts the video, whether or not it ever reports its end.
            if (isRewardedVideoReady()) {
                LocalSaveData::freeADcount(LocalSaveData::freeADcount() + 1);
                if (playRewardedVideo("shop")) return;
            }
            Root::showBusyIndicator(false);
            Root::toggleBlockLayer(false);
            // The message stays once the store beneath it has closed.
            alert(Root::SYS_TXT["NOT_READY_AD"]);
        },
        false);
    if (!storeWindow) return;
    const int64_t rest = FreeVideoCycle::restLeft(Session::timeStampFromServer);
    if (rest <= 0) return;
    freeAdTimeTextfield = storeWindow->explainText(0);
    freeAdTimeButton = storeWindow->rowButton(0);
    if (freeAdTimeTextfield) freeAdTimeTextfield->setText(NumberFormat::secondToHour(rest));
    if (freeAdTimeButton) {
        freeAdTimeButton->setAlpha(0.5);
        freeAdTimeButton->setTouchable(false);
    }
}

void Main::closeStoreWindow() {
    if (!storeWindow) return;
    const auto window = std::move(storeWindow);
    ModalStack::close(window.get());
    window->removeFromParent(true);
    freeAdTimeTextfield = nullptr;
    freeAdTimeButton = nullptr;
    remainTicketChargedTime = nullptr;
    isStoreOpen = false;
    showWindowContent(*this, true);
}

void Main::buyMoneyByCube(int32_t row) {
    const auto offers = StoreOffers::money();
    if (!inRange(offers, row) || !Session::userData || !Root::netManager) return;
    const StoreOffer offer = offers[static_cast<size_t>(row)];
    Root::showBusyIndicator(true);
    Weak<Main> self(this);
    Root::netManager->buyMoneyByCube(
        *Session::userData, static_cast<int32_t>(offer.amount), offer.cubes,
        [self, offer](const ServerAnswer& answer) {
            Main* m = self.get();
            if (!m) return Root::showBusyIndicator(false);
            if (!boughtOrTold(*m, answer)) return;
            PlayerState& gamer = *m->player;
            takeBalance(answer, "gamerMoney", gamer.money, m->topBar.moneyNumText);
            takeBalance(answer, "gamerCube", gamer.cube, m->topBar.cubeNumText);
            m->coinSoundPlay();
            m->alert(Root::SYS_TXT["MONEY"] + " " + NumberFormat::style1(offer.amount) +
                     Root::SYS_TXT["ALERT_GET"]);
        });
}

void Main::buyChipByCube(int32_t row) {
    const auto offers = StoreOffers::chips();
    if (!inRange(offers, row) || !Session::userData || !Root::netManager) return;
    const StoreOffer offer = offers[static_cast<size_t>(row)];
    Root::showBusyIndicator(true);
    Weak<Main> self(this);
    Root::netManager->buyChipByCube(
        *Session::userData, static_cast<int32_t>(offer.amount), offer.cubes,
        [self, offer](const ServerAnswer& answer) {
            Main* m = self.get();
            if (!m) return Root::showBusyIndicator(false);
            if (answer.equals("success", 3)) m->alert(Root::SYS_TXT["ALERT_OVER_BUY_NUM"]);
            if (!boughtOrTold(*m, answer)) return;
            ServerText chips;
            takeBalance(answer, "gamerChip", chips, m->topBar.chipNumText);
            takeBalance(answer, "gamerCube", m->player->cube, m->topBar.cubeNumText);
            m->tradingEvent.chipBuyCount = answer.toInt("chipBuyCount");
            m->chipSoundPlay();
            m->alert(Root::SYS_TXT["ALERT_CHIP"] + NumberFormat::style1(offer.amount) +
                     Root::SYS_TXT["ALERT_GET"]);
        });
}

void Main::buyTradeTicketByCube(int32_t row) {
    const auto offers = StoreOffers::tradeTickets();
    if (!inRange(offers, row) || !Session::userData || !Root::netManager) return;
    const StoreOffer offer = offers[static_cast<size_t>(row)];
    Root::showBusyIndicator(true);
    Weak<Main> self(this);
    Root::netManager->buyTradeTicketByCube(
        *Session::userData, static_cast<int32_t>(offer.amount), offer.cubes,
        [self, offer](const ServerAnswer& answer) {
            Main* m = self.get();
            if (!m) return Root::showBusyIndicator(false);
            if (!boughtOrTold(*m, answer)) return;
            if (m->topBar.tradeTicketNumText)
                m->topBar.tradeTicketNumText->setText(
                    NumberFormat::style1(answer.text("tradeTicket")) + "/10");
            takeBalance(answer, "gamerCube", m->player->cube, m->topBar.cubeNumText);
            m->chipSoundPlay();
            m->alert(Root::SYS_TXT["ALERT_TICKET"] + NumberFormat::style1(offer.amount) +
                     Root::SYS_TXT["ALERT_GET"]);
        });
}

}  // namespace game
