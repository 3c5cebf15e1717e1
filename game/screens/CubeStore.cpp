/*
 * Fills one window with the shelf it is given and turns a row press into a server purchase or the
 * free video. A press goes from the window through onPress to buy, which picks the handler for the
 * shelf, and the store is closed right after. The purchase callbacks therefore hold copies of the
 * balances and the offer instead of the store. In them, boughtOrTold ends the wait and filters out
 * refusals before new balances reach the player's record or the top bar. Separately, tick counts
 * down the rest of the free video row.
 */
#include "game/screens/CubeStore.hpp"

#include <optional>
#include <span>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/StoreOffers.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/store/FreeVideoCycle.hpp"
#include "game/store/StoreShelf.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/NumberFormat.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Weak;

namespace {

// Seconds the free video row rests after its cycle.
constexpr int32_t kFreeAdPause = 7200;

// The trade tickets leave the switch by break, so the final return serves them and the function
// returns a shelf on every path.
StoreShelf shelfOf(CubeStore::Shelf shelf) {
    switch (shelf) {
        case CubeStore::Shelf::Money:
            return StoreShelf::money();
        case CubeStore::Shelf::Cubes:
            return StoreShelf::cubes();
        case CubeStore::Shelf::Chips:
            return StoreShelf::chips();
        case CubeStore::Shelf::TradeTickets:
            break;
    }
    return StoreShelf::tradeTickets();
}

// The chip text is built once, when the store opens: with 3 buys counted it starts with "3/" after
// the label, followed by the limit per event.
std::string infoOf(CubeStore::Shelf shelf, int32_t chipBuyCount) {
    if (shelf == CubeStore::Shelf::Chips)
        return Root::SYS_TXT["STORE_AVAIL_BUY_NUM"] + std::to_string(chipBuyCount) + "/" +
               std::to_string(StoreOffers::CHIP_BUYS_PER_EVENT);
    // The tick writes the time to the next free ticket into it.
    if (shelf == CubeStore::Shelf::TradeTickets) return "--";
    return "";
}

// A row pressed while the list moves buys nothing in these stores.
bool ignoresWhileScrolling(CubeStore::Shelf shelf) {
    return shelf == CubeStore::Shelf::Money || shelf == CubeStore::Shelf::TradeTickets;
}

// The balance of the answer's field into the record and, when given, the top-bar figure.
void takeBalance(const ServerAnswer& answer, const char* field, ServerText& balance,
                 const platform::core::Ref<platform::display::TextField>& shown) {
    // The record keeps the server's text as it came; only the figure on screen is formatted.
    balance = answer.text(field);
    if (shown) shown->setText(NumberFormat::style1(answer.text(field)));
}

// What every buy's answer shares: the wait ends; too few cubes is said. The player's record
// when the buy went through, else none.
PlayerState* boughtOrTold(const CubeStore::Balances& b, const ServerAnswer& answer) {
    // Comes before the player check, so the wait ends even when the record has gone and the answer
    // is dropped.
    Root::showBusyIndicator(false);
    PlayerState* gamer = b.player.get();
    if (!gamer) return nullptr;
    if (answer.equals("success", 2)) b.dialogs.alert(Root::SYS_TXT["ALERT_NOT_ENOUGH_CUBE"]);
    return answer.equals("success", 1) ? gamer : nullptr;
}

// The row's offer of `offers`, while the game can ask for it.
std::optional<StoreOffer> offerAt(std::span<const StoreOffer> offers, int32_t row) {
    // Handlers call this before raising the busy indicator, so a row out of range or a missing
    // session leaves no wait behind.
    if (!inRange(offers, row) || !Session::userData || !Root::netManager) return std::nullopt;
    return offers[static_cast<size_t>(row)];
}

}  // namespace

CubeStore::CubeStore(Shelf shelf, Balances balances, Layout layout, Wiring wiring)
    : shelf_(shelf), balances_(std::move(balances)), wiring_(std::move(wiring)) {
    setName("cubeStore");
    Weak<CubeStore> self(this);
    // Reads the count from balances_, because the parameter has already been moved from.
    window_ = makeRef<StoreWindow>(shelfOf(shelf), infoOf(shelf, balances_.chipBuyCount),
                                   layout.stageWidth, layout.stageHeight, layout.topbarHeight,
                                   [self](int row) {
                                       if (CubeStore* store = self.get()) store->onPress(row);
                                   });
    addChild(window_);
    if (shelf == Shelf::Cubes) showFreeRowResting();
}

// Sets the flag that tick depends on: a row that is free when the store opens is left alone by
// every later tick.
void CubeStore::showFreeRowResting() {
    const int64_t rest = FreeVideoCycle::restLeft(Session::timeStampFromServer);
    if (rest <= 0) return;
    freeRowResting_ = true;
    if (const auto text = window_->explainText(0)) text->setText(NumberFormat::secondToHour(rest));
    if (const auto button = window_->rowButton(0)) {
        button->setAlpha(0.5);
        button->setTouchable(false);
    }
}

void CubeStore::tick(int64_t now) {
    if (!freeRowResting_) return;
    const auto text = window_->explainText(0);
    const auto button = window_->rowButton(0);
    if (!text || !button) return;
    // A missing start time counts as 0. With a start 7000 seconds ago, 200 remain; at exactly 7200
    // the row is free.
    const double since = static_cast<double>(now) - CacheSaveData::startTimeFreeAd.value_or(0);
    if (since < kFreeAdPause) {
        text->setText(NumberFormat::secondToHour(static_cast<int64_t>(kFreeAdPause - since)));
    } else {
        text->setText(Root::SYS_TXT["STORE_CUBE_EXPLAIN_FREE"]);
        button->setAlpha(1);
        button->setTouchable(true);
    }
}

void CubeStore::showNextTicketIn(int64_t seconds) {
    // The info line of the chip store holds its buy count, which a time must not overwrite.
    if (shelf_ != Shelf::TradeTickets) return;
    if (const auto text = window_->infoText()) text->setText(NumberFormat::secondToHour(seconds));
}

void CubeStore::onPress(int row) {
    if (row == StoreWindow::CLOSE) {
        balances_.sounds.buttonSoundPlay();
        wiring_.close();
        return;
    }
    // Tested after the close press, so the store can be closed while its list is still moving.
    if (ignoresWhileScrolling(shelf_) && window_->isScrolling()) return;
    // The request must be sent before the close, since buy still reads this store's members. The
    // store closes even when the row had no offer or no video could be shown.
    buy(row);
    // The store goes with the press: nothing of it is touched after this.
    wiring_.close();
}

void CubeStore::buy(int32_t row) {
    switch (shelf_) {
        case Shelf::Money:
            return buyMoney(row);
        case Shelf::Cubes:
            // The row number is dropped here, as each press on this shelf means the video.
            return playFreeVideo();
        case Shelf::Chips:
            return buyChips(row);
        case Shelf::TradeTickets:
            return buyTradeTickets(row);
    }
}

// Both the indicator and the block layer go up first. When a video starts, the method returns with
// both still raised; it lowers them itself only when none could be shown.
void CubeStore::playFreeVideo() {
    Root::showBusyIndicator(true);
    Root::toggleBlockLayer(true);
    // The tap counts the video, whether or not it ever reports its end.
    if (wiring_.isVideoReady()) {
        LocalSaveData::freeADcount(LocalSaveData::freeADcount() + 1);
        if (wiring_.playVideo("shop")) return;
    }
    // Reached when no video was ready and also when playVideo returned false; in the second case
    // the count has already gone up.
    Root::showBusyIndicator(false);
    Root::toggleBlockLayer(false);
    // The message stays once the store beneath it has closed.
    balances_.dialogs.alert(Root::SYS_TXT["NOT_READY_AD"]);
}

void CubeStore::buyMoney(int32_t row) {
    const auto offer = offerAt(StoreOffers::money(), row);
    if (!offer) return;
    Root::showBusyIndicator(true);
    Root::netManager->buyMoneyByCube(
        *Session::userData, static_cast<int32_t>(offer->amount), offer->cubes,
        [b = balances_, offer = *offer](const ServerAnswer& answer) {
            PlayerState* gamer = boughtOrTold(b, answer);
            if (!gamer) return;
            takeBalance(answer, "gamerMoney", gamer->money, b.topBar.moneyNumText);
            takeBalance(answer, "gamerCube", gamer->cube, b.topBar.cubeNumText);
            b.sounds.coinSoundPlay();
            b.dialogs.alert(Root::SYS_TXT["MONEY"] + " " + NumberFormat::style1(offer.amount) +
                            Root::SYS_TXT["ALERT_GET"]);
        });
}

void CubeStore::buyChips(int32_t row) {
    const auto offer = offerAt(StoreOffers::chips(), row);
    if (!offer) return;
    Root::showBusyIndicator(true);
    Root::netManager->buyChipByCube(
        *Session::userData, static_cast<int32_t>(offer->amount), offer->cubes,
        [b = balances_, offer = *offer](const ServerAnswer& answer) {
            // The player is checked here first, so that a late answer with code 3 shows no message
            // after the session has ended.
            if (!b.player.get()) return Root::showBusyIndicator(false);
            // Code 3 then passes through boughtOrTold as well, which ends the wait and returns
            // null because the code is not 1.
            if (answer.equals("success", 3)) b.dialogs.alert(Root::SYS_TXT["ALERT_OVER_BUY_NUM"]);
            PlayerState* gamer = boughtOrTold(b, answer);
            if (!gamer) return;
            // A throwaway target: the new chip balance goes to the top bar, while the player's
            // record is not given it here.
            ServerText chips;
            takeBalance(answer, "gamerChip", chips, b.topBar.chipNumText);
            takeBalance(answer, "gamerCube", gamer->cube, b.topBar.cubeNumText);
            // The count is a reference inside the copied balances, so this writes the shared
            // counter, and the next chip store opened with it shows the new number.
            b.chipBuyCount = answer.toInt("chipBuyCount");
            b.sounds.chipSoundPlay();
            b.dialogs.alert(Root::SYS_TXT["ALERT_CHIP"] + NumberFormat::style1(offer.amount) +
                            Root::SYS_TXT["ALERT_GET"]);
        });
}

void CubeStore::buyTradeTickets(int32_t row) {
    const auto offer = offerAt(StoreOffers::tradeTickets(), row);
    if (!offer) return;
    Root::showBusyIndicator(true);
    Root::netManager->buyTradeTicketByCube(
        *Session::userData, static_cast<int32_t>(offer->amount), offer->cubes,
        [b = balances_, offer = *offer](const ServerAnswer& answer) {
            PlayerState* gamer = boughtOrTold(b, answer);
            if (!gamer) return;
            // Written by hand instead of through takeBalance because of the "/10" suffix: a
            // formatted balance of 7 shows as "7/10". The ticket balance is not put into the
            // player's record here.
            if (b.topBar.tradeTicketNumText)
                b.topBar.tradeTicketNumText->setText(
                    NumberFormat::style1(answer.text("tradeTicket")) + "/10");
            takeBalance(answer, "gamerCube", gamer->cube, b.topBar.cubeNumText);
            b.sounds.chipSoundPlay();
            b.dialogs.alert(Root::SYS_TXT["ALERT_TICKET"] + NumberFormat::style1(offer.amount) +
                            Root::SYS_TXT["ALERT_GET"]);
        });
}

}  // namespace game::screens
