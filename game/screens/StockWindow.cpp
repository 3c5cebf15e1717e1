/*
 * Draws one tab of the share market and keeps it alive until the next drawing replaces it. The
 * constructor builds the header and calls loadTab(), which fills the list from the market's cache
 * or sends a request whose answer comes back through onAnswer(); both ways end in buildList(). A
 * tab or refresh press does not change this window: it notes what the next one needs and asks the
 * wiring for a new drawing. Memory carries that over, so takeDown() has to run on the old window
 * before the new one is built, or scroll places are lost.
 */
#include "game/screens/StockWindow.hpp"

#include <algorithm>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/tables/StockCommission.hpp"
#include "game/market/OwnStockGroups.hpp"
#include "game/market/ShareMarket.hpp"
#include "game/net/NetManager.hpp"
#include "game/state/Session.hpp"
#include "game/utils/Distinct.hpp"
#include "game/utils/EditionFonts.hpp"
#include "game/view/component/Still.hpp"
#include "game/view/stock/StockList.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

namespace game::screens {

using platform::core::makeRef;
using platform::core::Ref;
using platform::core::Weak;
using platform::display::Button;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
using platform::display::MovieClip;
using platform::display::Quad;
using platform::display::TextField;
using platform::ui::ScrollPolicy;

namespace {

constexpr uint32_t kNormalBackColor = 0x000000;
constexpr uint32_t kEventBackColor = 0x0B052F;
constexpr double kHeaderScale = 6.0378;
constexpr double kPixelScale = 6;
constexpr double kTabY = 164, kTabWidth = 210, kTabHeight = 48;
constexpr double kTabX[3] = {0, 213, 426};
constexpr const char* kTabButtons[3] = {"stockAllTab", "stockFavoriteTab", "stockOwnTab"};
// The first picture of each pair is for the open tab, the second for a closed one.
constexpr const char* kTabPictures[3][2] = {{"selectedAllStock", "defaultAllStock"},
                                            {"selectedFavoriteStock", "defaultFavoriteStock"},
                                            {"selectedOwnStock", "defaultOwnStock"}};
constexpr double kHeadingX = 60, kHeadingY = 224;
constexpr uint32_t kHeadingColor = 0xFFFF00;
// These heights depend on each other. Scrolling the box by kHeaderHiddenY, 164 + 50 = 214, leaves
// the list 264 - 214 = 50 below the window's top, exactly the kListHeadroom taken off its height,
// and the column heading 224 - 214 = 10 below it. Move one and the others must follow.
constexpr double kListY = 264;
constexpr int kAllListHeight = 910;
// Under the tabs the list leaves room for the column heading.
constexpr double kListHeadroom = 50;
// With the header off the top, the column heading stays at the top.
constexpr double kHeaderHiddenY = kTabY + 50;
constexpr double kHeaderSeconds = 0.3;
constexpr double kRefreshX = 548, kRefreshY = 14;
constexpr double kRefreshClipFps = 2;
// The market is drawn again this many seconds after the server's price step.
constexpr int64_t kStepDelay = 3;

// Labels are made untouchable, so they do not take touches meant for what lies under them.
Ref<TextField> label(const std::string& name, double x, double y, double w, double h,
                     const std::string& text, const std::string& font, double size, uint32_t color,
                     HAlign align) {
    auto field = makeRef<TextField>(w, h, text, font, size, color);
    field->setName(name);
    field->setHAlign(align);
    field->setPosition(x, y);
    field->setTouchable(false);
    return field;
}

}  // namespace

StockWindow::StockWindow(ShareMarket& market, Memory& memory, const Layout& layout, Wiring wiring)
    : market_(market), memory_(memory), layout_(layout), wiring_(std::move(wiring)) {
    setY(layout_.top);
    // A layout with no room left gives a height of 0 here, not a negative one.
    const double height = std::max(0.0, layout_.height);
    addChild(
        makeRef<Quad>(kStageWidth, height, layout_.isEvent ? kEventBackColor : kNormalBackColor));
    box_ = makeRef<platform::ui::ScrollContainer>(kStageWidth, height);
    box_->setName("stockScrollContainer");
    box_->setHorizontalScrollPolicy(ScrollPolicy::Off);
    addChild(box_);
    // The header goes in before the tab loads, because a cached market builds its list at once and
    // that list has to be added after the header.
    buildHeader();
    loadTab();
    Weak<StockWindow> self(this);
    box_->addEventListener(Event::TRIGGERED, [self](Event& e) {
        if (StockWindow* window = self.get()) window->onButton(e);
    });
}

// Everything here is a child of the scroll box, not of the window, so the header moves off the top
// when the box scrolls.
void StockWindow::buildHeader() {
    auto& box = *box_;
    const bool event = layout_.isEvent;
    box.addChild(still(event ? "simulationStockBackImg" : "stockBackImg", kHeaderScale));
    watch60Text_ = label("watch60Text", 300, 24, 230, 48, "--s", EditionFonts::NUMBER_FAMILY, 36,
                         0xFFFFFF, HAlign::Right);
    box.addChild(watch60Text_);
    refreshBtn_ = makeRef<Button>(Root::texture("refreshBtn"));
    refreshBtn_->setName("refreshBtn");
    refreshBtn_->setScale(kPixelScale);
    refreshBtn_->setPosition(kRefreshX, kRefreshY);
    refreshBtn_->setVisible(false);
    box.addChild(refreshBtn_);
    // The refresh button comes once the clip has turned at this drawing.
    refreshClip_ = makeRef<MovieClip>(Root::assets ? Root::assets->getTextures("refreshBtn_")
                                                   : std::vector<Ref<platform::display::Texture>>{},
                                      kRefreshClipFps);
    refreshClip_->setName("refreshClip");
    refreshClip_->setScale(kPixelScale);
    refreshClip_->setPosition(kRefreshX, kRefreshY);
    refreshClip_->setLoop(false);
    refreshClip_->setTouchable(false);
    box.addChild(refreshClip_);
    Weak<StockWindow> self(this);
    // The clip plays once. When it completes it leaves the juggler and gives its place to the
    // button, so refresh cannot be pressed until then.
    refreshClip_->addEventListener(Event::COMPLETE, [self](Event&) {
        StockWindow* window = self.get();
        if (!window) return;
        window->refreshClip_->setVisible(false);
        if (auto* stage = platform::display::Stage::current())
            stage->juggler().remove(window->refreshClip_.get());
        window->refreshBtn_->setVisible(true);
    });
    // Without a stage or frames the clip would never complete and the button would stay hidden, so
    // the button is shown straight away.
    if (auto* stage = platform::display::Stage::current(); stage && refreshClip_->numFrames() > 0) {
        stage->juggler().add(refreshClip_);
        refreshClip_->play();
    } else {
        refreshClip_->setVisible(false);
        refreshBtn_->setVisible(true);
    }
    box.addChild(label("stockCommissionText", 24, 118, 360, 34,
                       Root::SYS_TXT["STOCK_COMMISION"] + ":" +
                           std::to_string(StockCommission::rate(Session::timeStampFromServer)) +
                           "%",
                       AppSettings::fontName, 22, 0xFFFFFF, HAlign::Left));

    box.addChild(makeRef<Quad>(kStageWidth, kTabHeight, event ? kEventBackColor : kNormalBackColor))
        ->setY(kTabY);
    for (int32_t tab = 0; tab < 3; ++tab) {
        // The picture carries the look of the tab, and a button without a picture is laid over it
        // to take the press; onButton() finds the tab by that button's name.
        box.addChild(still(kTabPictures[tab][tab == layout_.tab ? 0 : 1], 1, kTabX[tab], kTabY));
        auto button = makeRef<Button>(kTabWidth, kTabHeight);
        button->setName(kTabButtons[tab]);
        button->setPosition(kTabX[tab], kTabY);
        box.addChild(button);
    }
    box.addChild(label("stockTopMenu", kHeadingX, kHeadingY, kStageWidth, 30,
                       Root::SYS_TXT["STOCK_TOP_MENU"], AppSettings::fontName, 20, kHeadingColor,
                       HAlign::Left));
}

// Only the market tab can be served without a request. In that case isLoadComplete_ stays true
// throughout, so refresh works as soon as its button shows.
void StockWindow::loadTab() {
    const bool event = layout_.isEvent;
    const int32_t tab = layout_.tab;
    if (!Session::userData || !Root::netManager) return;

    if (tab == MARKET_TAB &&
        !market_.needsReload(event, Session::timeStampFromServer, layout_.refreshTimeOnServer,
                             memory_.isRefreshTouched)) {
        columns_ = market_.cached(event);
        buildList(columns_.companyItems());
        return;
    }
    if (tab == MARKET_TAB) {
        // The reload is noted when the request leaves, not when it is answered, and the refresh
        // mark is used up here, so one press forces one market load.
        market_.startReload(event, Session::timeStampFromServer);
        memory_.isRefreshTouched = false;
    }
    isLoadComplete_ = false;
    Root::showBusyIndicator(true);
    // A window taken down before the answer draws nothing.
    Weak<StockWindow> self(this);
    auto answered = [self](const ServerAnswer& answer) {
        // The indicator comes down before the window is looked up, since the request may outlast
        // the window that raised it.
        Root::showBusyIndicator(false);
        if (StockWindow* window = self.get()) window->onAnswer(answer);
    };
    auto& net = *Root::netManager;
    switch (tab) {
        case MARKET_TAB:
            event ? net.loadAllStockForSimulation(*Session::userData, answered)
                  : net.loadAllStock(*Session::userData, answered);
            break;
        case FAVORITE_TAB:
            event ? net.loadFavoriteStockForSimulation(*Session::userData, answered)
                  : net.loadFavoriteStock(*Session::userData, answered);
            break;
        default:
            event ? net.loadOwnStockForSimulation(*Session::userData, answered)
                  : net.loadOwnStock(*Session::userData, answered);
            break;
    }
}

// An answer without success leaves the window with its header and no list. Otherwise the server's
// time is taken over first, then the columns are turned into rows in the way the tab needs.
void StockWindow::onAnswer(const ServerAnswer& answer) {
    if (!answer.equals("success", 1)) return;
    if (answer.has("serverTimestamp"))
        Session::timeStampFromServer = answer.toInt64("serverTimestamp");
    const bool event = layout_.isEvent;
    StockColumns columns = StockColumns::fromAnswer(answer);
    std::vector<StockListItem> items;
    if (layout_.tab == MARKET_TAB) {
        market_.keep(event, columns);
        items = columns.companyItems();
    } else if (layout_.tab == FAVORITE_TAB) {
        items = columns.companyItems();
    } else {
        // While the tutorial runs, its holdings replace the server's before anything is derived
        // from them, so the company ids, the rows and columns_ all agree.
        if (auto demonstration = wiring_.tutorialHoldings()) columns = std::move(*demonstration);
        holdingCompanies_ = distinct(columns.uid);
        items = OwnStockGroups::items(columns);
    }
    // Moved only after the ids and rows have been read from it.
    columns_ = std::move(columns);
    buildList(items);
    isLoadComplete_ = true;
    if (layout_.tab == MARKET_TAB && event) wiring_.eventMarketShown();
}

// Places the rows under the header and wires up the list. The market tab has a fixed list height
// and gets only the company details listener; the other two tabs size the list to the window,
// slide the header away and restore their scroll places.
void StockWindow::buildList(const std::vector<StockListItem>& items) {
    auto& box = *box_;
    const bool marketTab = layout_.tab == MARKET_TAB;
    box.stopScrolling();
    box.setVerticalScrollPolicy(marketTab ? ScrollPolicy::On : ScrollPolicy::Auto);
    box.setHasElasticEdges(false);
    list_ = makeRef<StockList>();
    list_->setY(kListY);
    list_->setListHeight(marketTab ? kAllListHeight
                                   : static_cast<int>(layout_.height - kListHeadroom));
    list_->setItemData(items);
    box.addChild(list_);

    Weak<StockWindow> self(this);
    const int32_t tab = layout_.tab;
    // The pointer form of any_cast gives null when the event carries something else, so such an
    // event is ignored rather than throwing.
    list_->addEventListener(StockList::COMPANY_DETAIL, [self, tab](Event& e) {
        StockWindow* window = self.get();
        const auto* uid = std::any_cast<std::string>(&e.data());
        if (window && uid) window->wiring_.showCompanyDetail(tab, *uid);
    });
    if (marketTab) return;
    list_->addEventListener(StockList::ON_SCROLL, [self](Event& e) {
        if (StockWindow* window = self.get()) window->onListScroll(e.dataOr<int>(0));
    });
    if (tab == OWN_TAB)
        for (const char* sale : {StockList::SELL_ALL, StockList::SELL_EACH})
            list_->addEventListener(sale, [self, sale](Event& e) {
                StockWindow* window = self.get();
                const auto* row = std::any_cast<StockListItem>(&e.data());
                if (!window || !row) return;
                // Compared as text, because comparing two character pointers would compare
                // addresses.
                if (std::string_view(sale) == StockList::SELL_ALL)
                    window->wiring_.sellAll(*row);
                else
                    window->wiring_.sellEach(*row);
            });
    // Restored last, once the list has its rows and lies in the box, since a position needs
    // content to scroll over.
    box.setVerticalScrollPosition(memory_.windowPosition);
    list_->setVerticalScrollPosition(memory_.listPosition);
}

// A positive direction slides the box down by 214 to hide the header and a negative one brings it
// back to 0; zero leaves it where it is.
void StockWindow::onListScroll(int32_t direction) {
    if (direction == 0) return;
    box_->scrollToPosition(0, direction > 0 ? kHeaderHiddenY : 0, kHeaderSeconds);
}

void StockWindow::onButton(Event& event) {
    auto* pressed = dynamic_cast<Button*>(event.target());
    // Presses during a scroll are dropped, so a drag that ends on a button does not switch tabs.
    if (!pressed || box_->isScrolling()) return;
    const std::string name = pressed->name();
    // Drawing again takes this window down: what follows it runs from copies.
    const auto sound = wiring_.buttonSound;
    const auto drawAgain = wiring_.drawAgain;
    for (int32_t tab = 0; tab < 3; ++tab) {
        if (name != kTabButtons[tab]) continue;
        const auto ownTabOpened = wiring_.ownTabOpened;
        sound();
        // Set before drawAgain, because takeDown() reads it while the old window is going. Going
        // to the favourites or the holdings starts their list at the top, while a refresh of the
        // same tab keeps its place.
        forgetsListPlace_ = tab != MARKET_TAB;
        drawAgain(tab);
        if (tab == OWN_TAB) ownTabOpened();
        return;
    }
    if (name == "refreshBtn") {
        sound();
        if (!isLoadComplete_) return;
        // The mark stays in Memory until the market is next loaded, so a refresh pressed on
        // another tab also makes the next market drawing load anew.
        memory_.isRefreshTouched = true;
        drawAgain(layout_.tab);
    }
}

// The remainder is shifted to 0..179 even when the difference is negative, so the text runs from
// 180s down to 1s. With a refresh second of 30, clock 1000 gives 967 % 180 = 67 passed and shows
// 113s; clock 10 gives -23, which becomes 157 and shows 23s.
void StockWindow::tick(int64_t clock, int32_t refreshTimeOnServer) {
    const int64_t passed =
        ((clock - kStepDelay - refreshTimeOnServer) % STEP_SECONDS + STEP_SECONDS) % STEP_SECONDS;
    watch60Text_->setText(std::to_string(STEP_SECONDS - passed) + "s");
}

// With a refresh second of 30, clock 933 is 33 into its cycle, and 33 - 3 = 30 makes it a step;
// tick() shows 180s at that same second. It holds for one second of the cycle, so a caller that
// skips that second misses the step.
bool StockWindow::isPriceStep(int64_t clock, int32_t refreshTimeOnServer) {
    return (clock % STEP_SECONDS) - kStepDelay == refreshTimeOnServer;
}

void StockWindow::takeDown() {
    // The holdings' list and the window keep their places for the next drawing.
    if (list_) {
        // With no list yet, as when the answer has not come, the place kept earlier is left as it
        // was.
        memory_.listPosition = list_->verticalScrollPosition();
        list_->removeEventListeners();
    }
    // Another tab's list starts at its top.
    if (forgetsListPlace_) memory_.listPosition = 0;
    memory_.windowPosition = box_->verticalScrollPosition();
    box_->removeEventListeners();
    // The clip may still be playing, and the juggler would go on advancing it after the window has
    // gone.
    if (auto* stage = platform::display::Stage::current())
        stage->juggler().remove(refreshClip_.get());
}

}  // namespace game::screens
