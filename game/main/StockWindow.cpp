// The share market (window 40): a header with the countdown to the next price step, the
// refresh button and the commission, three picture tabs (the market, the favourites, the
// holdings) and the tab's list under the column heading. Each drawing builds it whole and loads
// its tab: the market from its cache within one price step, the other two always from the
// server. In the trading event the same window runs the event's market.
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/StockCommission.hpp"
#include "game/market/OwnStockGroups.hpp"
#include "game/net/NetManager.hpp"
#include "game/utils/EditionFonts.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"

namespace game {

using platform::core::makeRef;
using platform::core::Ref;
using platform::display::Button;
using platform::display::Event;
using platform::display::HAlign;
using platform::display::Image;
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
constexpr const char* kTabPictures[3][2] = {{"selectedAllStock", "defaultAllStock"},
                                            {"selectedFavoriteStock", "defaultFavoriteStock"},
                                            {"selectedOwnStock", "defaultOwnStock"}};
constexpr double kHeadingX = 60, kHeadingY = 224;
constexpr uint32_t kHeadingColor = 0xFFFF00;
constexpr double kListY = 264;
constexpr int kAllListHeight = 910;
// With the header off the top, the column heading stays at the top.
constexpr double kHeaderHiddenY = kTabY + 50;
constexpr double kHeaderSeconds = 0.3;
constexpr double kRefreshX = 548, kRefreshY = 14;
constexpr double kRefreshClipFps = 2;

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

Ref<Image> picture(const std::string& name, double x, double y, double scale) {
    auto image = makeRef<Image>(Root::texture(name));
    image->setName(name);
    image->setScale(scale);
    image->setPosition(x, y);
    image->setTouchable(false);
    return image;
}

bool isStockTutorialRunning(const Main& m) {
    return Session::isTutorialOn == 2 && !m.isStockTutorialEnd;
}

}  // namespace

void Main::drawStockWindow(int32_t _tapNum, bool isSimulationEventOn) {
    isUserInSimulation = isSimulationEventOn;
    // The event's strip with its own ground, which a return home hid with it.
    for (const ObjectRef& piece :
         {ObjectRef(topBar.simulationTopBar), ObjectRef(topBar.backOnTopBarForSimulation),
          ObjectRef(exitBackQuad), ObjectRef(exitBtn)})
        if (piece) piece->setVisible(isSimulationEventOn);

    const double rememberedPosition =
        stockScrollContainer ? stockScrollContainer->verticalScrollPosition() : 0;
    stockTapNum = _tapNum;
    isStockLoadComplete = true;
    stockColumns = StockColumns{};
    duplicateCheckUidArray.clear();
    // An answer of an earlier drawing finds a later one in its place and draws nothing.
    const int32_t drawing = ++stockDrawingCount;

    const double bottom = gamerScreenHeight.value_or(AppSettings::height);
    const double height = std::max(0.0, bottom - topbarHeight);
    stockQuad = makeRef<Quad>(kStageWidth, height,
                              isSimulationEventOn ? kEventBackColor : kNormalBackColor);
    stockQuad->setY(topbarHeight);
    addChild(stockQuad);
    stockScrollContainer = makeRef<platform::ui::ScrollContainer>(kStageWidth, height);
    stockScrollContainer->setName("stockScrollContainer");
    stockScrollContainer->setY(topbarHeight);
    stockScrollContainer->setHorizontalScrollPolicy(ScrollPolicy::Off);
    addChild(stockScrollContainer);
    auto& box = *stockScrollContainer;

    box.addChild(picture(isSimulationEventOn ? "simulationStockBackImg" : "stockBackImg", 0, 0,
                         kHeaderScale));
    watch60Text = label("watch60Text", 300, 24, 230, 48, "--s", EditionFonts::NUMBER_FAMILY, 36,
                        0xFFFFFF, HAlign::Right);
    box.addChild(watch60Text);
    refreshBtn = makeRef<Button>(Root::texture("refreshBtn"));
    refreshBtn->setName("refreshBtn");
    refreshBtn->setScale(kPixelScale);
    refreshBtn->setPosition(kRefreshX, kRefreshY);
    refreshBtn->setVisible(false);
    box.addChild(refreshBtn);
    // The refresh button comes once the clip has turned at this drawing.
    refreshClip = makeRef<platform::display::MovieClip>(
        Root::assets ? Root::assets->getTextures("refreshBtn_")
                     : std::vector<Ref<platform::display::Texture>>{},
        kRefreshClipFps);
    refreshClip->setName("refreshClip");
    refreshClip->setScale(kPixelScale);
    refreshClip->setPosition(kRefreshX, kRefreshY);
    refreshClip->setLoop(false);
    refreshClip->setTouchable(false);
    box.addChild(refreshClip);
    platform::core::Weak<Main> self(this);
    refreshClip->addEventListener(Event::COMPLETE, [self](Event& e) {
        Main* m = self.get();
        auto* clip = dynamic_cast<platform::display::MovieClip*>(e.target());
        if (!m || !clip || clip != m->refreshClip.get()) return;
        clip->setVisible(false);
        if (auto* stage = platform::display::Stage::current()) stage->juggler().remove(clip);
        if (m->refreshBtn) m->refreshBtn->setVisible(true);
    });
    if (auto* stage = platform::display::Stage::current(); stage && refreshClip->numFrames() > 0) {
        stage->juggler().add(refreshClip);
        refreshClip->play();
    } else {
        refreshClip->setVisible(false);
        refreshBtn->setVisible(true);
    }
    box.addChild(label("stockCommissionText", 24, 118, 360, 34,
                       Root::SYS_TXT["STOCK_COMMISION"] + ":" +
                           std::to_string(StockCommission::rate(Session::timeStampFromServer)) +
                           "%",
                       AppSettings::fontName, 22, 0xFFFFFF, HAlign::Left));

    box.addChild(makeRef<Quad>(kStageWidth, kTabHeight,
                               isSimulationEventOn ? kEventBackColor : kNormalBackColor))
        ->setY(kTabY);
    for (int32_t tab = 0; tab < 3; ++tab) {
        box.addChild(picture(kTabPictures[tab][tab == _tapNum ? 0 : 1], kTabX[tab], kTabY, 1));
        auto button = makeRef<Button>(kTabWidth, kTabHeight);
        button->setName(kTabButtons[tab]);
        button->setPosition(kTabX[tab], kTabY);
        box.addChild(button);
    }

    loadStockTab(drawing, rememberedPosition);
    box.addEventListener(Event::TRIGGERED, [self](Event& e) {
        if (Main* m = self.get()) m->stockBtnHandler(e);
    });
}

void Main::redrawStockWindowForNewPrices() {
    isStockRedrawAfterRanking = static_cast<bool>(ranklist);
    if (isStockRedrawAfterRanking) return;
    removeAlert();
    closeDetailStockInfo();
    closeDetailFavoriteStockInfo();
    closeDetailOwnStockInfo();
    removeStockWindow();
    drawStockWindow(stockTapNum, isUserInSimulation);
}

void Main::loadStockTab(int32_t drawing, double rememberedPosition) {
    auto& box = *stockScrollContainer;
    box.addChild(label("stockTopMenu", kHeadingX, kHeadingY, kStageWidth, 30,
                       Root::SYS_TXT["STOCK_TOP_MENU"], AppSettings::fontName, 20, kHeadingColor,
                       HAlign::Left));
    const bool event = isUserInSimulation;
    const int32_t tab = stockTapNum;
    if (!Session::userData || !Root::netManager) return;

    if (tab == 0 && !shareMarket.needsReload(event, Session::timeStampFromServer,
                                             refreshTimeOnServer, isRefreshTouched)) {
        stockColumns = shareMarket.cached(event);
        buildStockList(stockColumns.companyItems(), rememberedPosition);
        return;
    }
    if (tab == 0) {
        shareMarket.startReload(event, Session::timeStampFromServer);
        isRefreshTouched = false;
    }
    isStockLoadComplete = false;
    Root::showBusyIndicator(true);
    platform::core::Weak<Main> self(this);
    auto onAnswer = [self, drawing, tab, event, rememberedPosition](const ServerAnswer& answer) {
        Root::showBusyIndicator(false);
        Main* m = self.get();
        if (!m || drawing != m->stockDrawingCount || m->windowRouter.current() != STOCK_WINDOW ||
            !answer.equals("success", 1))
            return;
        if (answer.has("serverTimestamp"))
            Session::timeStampFromServer = answer.toInt64("serverTimestamp");
        StockColumns columns = StockColumns::fromAnswer(answer);
        std::vector<StockListItem> items;
        if (tab == 0) {
            m->shareMarket.keep(event, columns);
            items = columns.companyItems();
        } else if (tab == 1) {
            items = columns.companyItems();
        } else {
            if (isStockTutorialRunning(*m))
                columns =
                    m->isJjockbakStockSold
                        ? StockColumns{}
                        : StockColumns::tutorialHoldings(Root::SYS_TXT["COMPANY_STOCK_TUTOR_0"]);
            m->duplicateCheckUidArray = m->duplicateCheck(columns.uid);
            items = OwnStockGroups::items(columns);
        }
        m->stockColumns = std::move(columns);
        m->buildStockList(items, rememberedPosition);
        m->isStockLoadComplete = true;
        if (tab == 0 && event && !m->isSimulationInfoOpen2) {
            m->isSimulationInfoOpen2 = true;
            auto& save = LocalSaveData::getData();
            save.setFlag("isSimulationInfoOpen2", true);
            save.flush();
            m->showSimulationEventInfoPopup();
        }
    };
    auto& net = *Root::netManager;
    switch (tab) {
        case 0:
            event ? net.loadAllStockForSimulation(*Session::userData, onAnswer)
                  : net.loadAllStock(*Session::userData, onAnswer);
            break;
        case 1:
            event ? net.loadFavoriteStockForSimulation(*Session::userData, onAnswer)
                  : net.loadFavoriteStock(*Session::userData, onAnswer);
            break;
        default:
            event ? net.loadOwnStockForSimulation(*Session::userData, onAnswer)
                  : net.loadOwnStock(*Session::userData, onAnswer);
            break;
    }
}

void Main::buildStockList(const std::vector<StockListItem>& items, double rememberedPosition) {
    if (!stockScrollContainer) return;
    auto& box = *stockScrollContainer;
    const bool marketTab = stockTapNum == 0;
    box.stopScrolling();
    box.setVerticalScrollPolicy(marketTab ? ScrollPolicy::On : ScrollPolicy::Auto);
    box.setHasElasticEdges(false);
    if (stocklist) {
        stocklist->removeEventListeners();
        stocklist->removeFromParent(true);
    }
    stocklist = makeRef<StockList>();
    stocklist->setY(kListY);
    stocklist->setListHeight(
        marketTab ? kAllListHeight
                  : static_cast<int>(gamerScreenHeight.value_or(AppSettings::height) -
                                     topbarHeight - 50));
    stocklist->setItemData(items);
    box.addChild(stocklist);

    platform::core::Weak<Main> self(this);
    const int32_t tab = stockTapNum;
    stocklist->addEventListener(StockList::COMPANY_DETAIL, [self, tab](Event& e) {
        Main* m = self.get();
        const auto* uid = std::any_cast<std::string>(&e.data());
        if (!m || !uid) return;
        if (tab == 0)
            m->showDetailStockInfo(*uid);
        else if (tab == 1)
            m->showDetailFavoriteStockInfo(*uid);
        else
            m->showDetailOwnStockInfo(*uid);
    });
    if (marketTab) return;
    stocklist->addEventListener(StockList::ON_SCROLL, [self](Event& e) {
        if (Main* m = self.get()) m->onStockListScroll(e.dataOr<int>(0));
    });
    if (tab == 2)
        for (const char* sale : {StockList::SELL_ALL, StockList::SELL_EACH})
            stocklist->addEventListener(sale, [self, sale](Event& e) {
                Main* m = self.get();
                const auto* row = std::any_cast<StockListItem>(&e.data());
                if (!m || !row) return;
                if (std::string_view(sale) == StockList::SELL_ALL)
                    m->sellAllStock(*row);
                else
                    m->sellEachStock(*row);
            });
    box.setVerticalScrollPosition(rememberedPosition);
    stocklist->setVerticalScrollPosition(prevPosStocklist);
}

void Main::onStockListScroll(int32_t direction) {
    if (!stockScrollContainer || direction == 0) return;
    stockScrollContainer->scrollToPosition(0, direction > 0 ? kHeaderHiddenY : 0, kHeaderSeconds);
}

void Main::stockBtnHandler(Event& event) {
    auto* pressed = dynamic_cast<Button*>(event.target());
    if (!pressed || (stockScrollContainer && stockScrollContainer->isScrolling())) return;
    const std::string name = pressed->name();
    const bool inEvent = isUserInSimulation;
    for (int32_t tab = 0; tab < 3; ++tab) {
        if (name != kTabButtons[tab]) continue;
        buttonSoundPlay();
        removeStockWindow();
        if (tab != 0) prevPosStocklist = 0;
        drawStockWindow(tab, inEvent);
        if (tab == 2) tutorialStep(TutorialSite::STOCK_OWN_TAB);
        return;
    }
    if (name == "refreshBtn") {
        buttonSoundPlay();
        if (!isStockLoadComplete) return;
        isRefreshTouched = true;
        removeStockWindow();
        drawStockWindow(stockTapNum, inEvent);
    }
}

}  // namespace game
