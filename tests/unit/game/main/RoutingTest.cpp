/*
 * Checks which window the game tears down, which one it enters and what it draws when a bottom-bar
 * button is tapped or the trading event lets the player in. RoutedMain and RoutedMoreMenu add a
 * word to one shared list instead of drawing, while the Pieces entries plant a window in the main
 * object and later tell whether it is still there. A case plants the pieces of all seven windows,
 * clears the list, sets the current window and then fires the tap or the server's answer. The
 * router's current window, the surviving pieces and the list together show the route taken.
 */
#include <gtest/gtest.h>

#include "game/Main.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/XmlData_JA.hpp"
#include "game/screens/BankDesk.hpp"
#include "game/screens/BankWindow.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/CampusDesk.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/GridWindow.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/LobbyDesk.hpp"
#include "game/screens/LobbyWindow.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/MoreMenu.hpp"
#include "game/screens/RankingWindow.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/TradeShop.hpp"
#include "game/screens/TradingEventEntry.hpp"
#include "game/screens/WindowIds.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

namespace {

using game::Main;
using game::screens::BottomBar;
using game::screens::StaffOffice;
// One of the bar's window buttons.
using Tab = BottomBar::ButtonRef BottomBar::*;
using platform::core::makeRef;
using platform::display::Button;
using platform::display::Event;

// The main object with the windows' drawings written down instead of run; the market's are
// written down as they begin.
class RoutedMain : public Main {
public:
    // The recording subclasses write here through references, so the words stand in the order the
    // drawings were asked for, whichever window they belong to.
    std::vector<std::string> drawn;
    // Main has already built its offices when this body runs. Each recording version is copied
    // from the one it replaces, so it starts with the same state.
    RoutedMain() {
        staffOffice = makeRef<Staff>(*staffOffice, drawn);
        bankDesk = makeRef<Bank>(*bankDesk, drawn);
    }

private:
    // Overrides the drawing alone; whatever else the office does still runs the real code.
    class Staff : public game::screens::StaffOffice {
    public:
        Staff(const StaffOffice& office, std::vector<std::string>& drawn)
            : StaffOffice(office), drawn_(drawn) {}
        void drawStaffWindow() override { drawn_.push_back("staff"); }

    private:
        std::vector<std::string>& drawn_;
    };
    class Bank : public game::screens::BankDesk {
    public:
        Bank(const BankDesk& desk, std::vector<std::string>& drawn)
            : BankDesk(desk), drawn_(drawn) {}
        void drawBankWindow() override { drawn_.push_back("bank"); }

    private:
        std::vector<std::string>& drawn_;
    };
};

// The game's more-menu with its drawing written down, in the main object's list, instead of run.
class RoutedMoreMenu : public game::screens::MoreMenu {
public:
    RoutedMoreMenu(const MoreMenu& menu, std::vector<std::string>& drawn)
        : MoreMenu(menu), drawn_(drawn) {}
    // The argument is dropped, so a test sees that the grid was drawn but not what was passed to
    // it.
    void drawGridWindow(int32_t) override { drawn_.push_back("grid"); }

private:
    std::vector<std::string>& drawn_;
};

// A window's pieces, as if it had been drawn, and whether they are still there.
struct Pieces {
    // Plain function pointers are enough because the lambdas below capture nothing, which also
    // lets the entries be constexpr.
    void (*give)(Main&);
    bool (*has)(const Main&);
};

// Built on first use and kept until the program ends, so a window that holds on to the reference
// outlives no table.
const game::IXmlData& tables() {
    static const game::XmlData_JA ja;
    return ja;
}

constexpr Pieces kFloorView{[](Main& m) { m.floorRoom->drawOfficeControlView(1); },
                            [](const Main& m) { return m.floorRoom->floorView != nullptr; }};
// The qualified call goes past Staff's override to the real drawing. The override would only write
// a word and leave staffWindow null.
constexpr Pieces kStaffList{[](Main& m) { m.staffOffice->StaffOffice::drawStaffWindow(); },
                            [](const Main& m) { return m.staffOffice->staffWindow != nullptr; }};
// The window is put straight into its desk with empty wiring and added to the main object by hand,
// because the desk's own drawing is not called.
constexpr Pieces kLobby{[](Main& m) {
                            m.lobbyDesk->lobbyWindow = makeRef<game::screens::LobbyWindow>(
                                m.applicants, m.tower, m.dialogs, m.sounds, 0, 100,
                                game::screens::LobbyWindow::Wiring{});
                            m.addChild(m.lobbyDesk->lobbyWindow);
                        },
                        [](const Main& m) { return m.lobbyDesk->lobbyWindow != nullptr; }};
constexpr Pieces kTradeShop{[](Main& m) {
                                m.campusDesk->tradeShop = makeRef<game::screens::TradeShop>(
                                    m.roster, m.dialogs, m.sounds, 0, 100,
                                    game::screens::TradeShop::Wiring{});
                                m.addChild(m.campusDesk->tradeShop);
                            },
                            [](const Main& m) { return m.campusDesk->tradeShop != nullptr; }};
// Just the pointer is planted here, with no parent for the window; the check below looks at
// nothing else.
constexpr Pieces kBank{[](Main& m) {
                           m.bankDesk->bankWindow = makeRef<game::screens::BankWindow>(
                               *m.player, tables(), m.dialogs, m.topBar,
                               game::screens::BankWindow::Layout{},
                               game::screens::BankWindow::Wiring{});
                       },
                       [](const Main& m) { return m.bankDesk->bankWindow != nullptr; }};
constexpr Pieces kGrid{[](Main& m) {
                           m.moreMenu->gridWindow = makeRef<game::screens::GridWindow>(
                               game::screens::GridWindow::MAIN_PAGE, nullptr, m.sounds,
                               game::screens::GridWindow::Switches{
                                   m.settings.isBgmOn, m.settings.isEffectOn, m.settings.isPushOn},
                               game::screens::GridWindow::StaffBooks{}, nullptr,
                               game::screens::GridWindow::Layout{},
                               game::screens::GridWindow::Wiring{});
                       },
                       [](const Main& m) { return m.moreMenu->gridWindow != nullptr; }};
constexpr Pieces kRanking{[](Main& m) {
                              m.market->rankingWindow = makeRef<game::screens::RankingWindow>(
                                  0, 100, nullptr, game::screens::RankingWindow::Wiring{});
                              m.addChild(m.market->rankingWindow);
                          },
                          [](const Main& m) { return m.market->rankingWindow != nullptr; }};

// Gives each test a new main object in a temporary data folder, with the recording parts in place
// and a bottom bar to tap.
class Routing : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the main object is built, so that saved data touched from its construction
        // onwards stays in the temporary folder.
        platform::runtime::DataFolder::set(folder_.path());
        main_ = makeRef<RoutedMain>();
        // The more-menu is replaced from outside RoutedMain but gets the same list, so its word
        // keeps its place among the others.
        main_->moreMenu = makeRef<RoutedMoreMenu>(*main_->moreMenu, main_->drawn);
        // One listener on the main object serves all the bar's buttons, because tap sends an event
        // that bubbles up to it.
        main_->addEventListener(Event::TRIGGERED,
                                [this](Event& e) { main_->onMainButtonsClick(e); });
        // Both captures are taken before the assignment, so bars holds the earlier callback and
        // calling it does not call this one again. The main pointer is raw because a counted
        // reference stored inside main's own market would keep main alive for good.
        main_->market->drawn = [m = main_.get(), bars = main_->market->drawn](int32_t tab,
                                                                              bool event) {
            m->drawn.push_back("stock");
            bars(tab, event);
        };
        // The bar has to hang under the main object, or the events from its buttons would not
        // reach the listener above.
        main_->home->bottomBar = makeRef<BottomBar>(100, 0);
        main_->addChild(main_->home->bottomBar);
    }
    // Both resets concern static state, which would otherwise carry over into the next test.
    void TearDown() override {
        game::LocalSaveData::reset();
        platform::runtime::DataFolder::reset();
    }
    // Every window's backdrop and container, as if each had been drawn.
    void giveEveryWindowItsPieces() {
        for (const Pieces* p : kPieces) p->give(*main_);
    }
    void tap(Tab button) {
        Event e(Event::TRIGGERED, true);
        (main_->home->bottomBar.get()->*button)->dispatchEvent(e);
    }

    // The screens drawn last, the floor view after all: drawing it takes the home screen down.
    static constexpr const Pieces* kPieces[] = {&kLobby,   &kTradeShop, &kBank,     &kGrid,
                                                &kRanking, &kStaffList, &kFloorView};

    TempFolder folder_;
    platform::core::Ref<RoutedMain> main_;
};

struct RouteCase {
    const char* name;
    Tab button;
    int32_t from;
    int32_t current;
    // The window pieces that must be gone after the tap; none when nothing is torn down.
    const Pieces* removed;
    // The one word expected in the list, or empty when the tap must draw nothing.
    const char* drawn;
};

// A window that is entered keeps its planted pieces, as its drawing is merely written down. In the
// first case the bank goes and the planted staff list stays, leaving six of the seven.
TEST_F(Routing, EachTabLeavesTheCurrentWindowAndEntersItsOwn) {
    for (const RouteCase c : {
             RouteCase{"staff from bank", &BottomBar::staffBtn, game::screens::BANK_WINDOW,
                       game::screens::STAFF_WINDOW, &kBank, "staff"},
             RouteCase{"bank from staff", &BottomBar::bankBtn, game::screens::STAFF_WINDOW,
                       game::screens::BANK_WINDOW, &kStaffList, "bank"},
             RouteCase{"stock from lobby", &BottomBar::stockBtn,
                       game::screens::LOBBY_APPLICANT_WINDOW, game::screens::STOCK_WINDOW, &kLobby,
                       "stock"},
             RouteCase{"grid from floor", &BottomBar::gridBtn, game::screens::OFFICE_CONTROL_WINDOW,
                       game::screens::GRID_WINDOW, &kFloorView, "grid"},
             RouteCase{"grid again", &BottomBar::gridBtn, game::screens::GRID_WINDOW,
                       game::screens::GRID_WINDOW, &kGrid, "grid"},
             RouteCase{"staff again", &BottomBar::staffBtn, game::screens::STAFF_WINDOW,
                       game::screens::STAFF_WINDOW, nullptr, ""},
             RouteCase{"home from chooser", &BottomBar::homeBtn, game::screens::SELECT_STAFF_WINDOW,
                       game::screens::HOME_WINDOW, &kFloorView, ""},
             RouteCase{"home from trade shop", &BottomBar::homeBtn,
                       game::screens::TRADE_SHOP_WINDOW, game::screens::HOME_WINDOW, &kTradeShop,
                       ""},
         }) {
        // Puts back what the case before tore down, so that each case starts from the full seven.
        giveEveryWindowItsPieces();
        // Cleared after the planting, so that words written while the pieces were made do not
        // count as the tap's.
        main_->drawn.clear();
        main_->windowRouter.setCurrent(c.from);
        // Neither expected result is 5, so a tap that leaves the count alone is noticed.
        main_->countBackBtnPressed = 5;
        tap(c.button);
        EXPECT_EQ(main_->windowRouter.current(), c.current) << c.name;
        if (c.removed) {
            EXPECT_FALSE(c.removed->has(*main_)) << c.name;
        }
        // Only the window that was current is torn down.
        int32_t left = 0;
        for (const Pieces* p : kPieces)
            if (p->has(*main_)) ++left;
        // Losing one window leaves 6. The chooser lies over the floor view and takes the staff
        // list with it, so there 6 - 1 = 5 stay. Tapping staff while on staff removes nothing and
        // leaves 7.
        EXPECT_EQ(left, c.removed ? 6 - (c.from == game::screens::SELECT_STAFF_WINDOW ? 1 : 0) : 7)
            << c.name;
        // An empty word turns into an empty list rather than a list holding one empty word, so an
        // unwanted drawing fails the case.
        EXPECT_EQ(main_->drawn, std::string(c.drawn).empty() ? std::vector<std::string>{}
                                                             : std::vector<std::string>{c.drawn})
            << c.name;
        // Even the staff tap that changes no window sets the count back to 0; the home button
        // leaves it at 1.
        EXPECT_EQ(main_->countBackBtnPressed, c.button == &BottomBar::homeBtn ? 1 : 0) << c.name;
    }
}

// The market's trading event, once the server lets the player in, stands in place of the current
// window and of whatever lies hidden under it.
TEST_F(Routing, TheTradingEventLeavesTheCurrentWindowForTheEventMarket) {
    struct Case {
        const char* name;
        int32_t from;
        // A list rather than a single entry, since leaving the seat picker takes down two windows.
        std::vector<const Pieces*> removed;
        const char* drawn;
    };
    // In the last case the market is already current, so nothing may be torn down and the market
    // may not be drawn a second time.
    const Case cases[] = {
        {"from the seat picker",
         game::screens::SELECT_STAFF_WINDOW,
         {&kStaffList, &kFloorView},
         "stock"},
        {"from the trade shop", game::screens::TRADE_SHOP_WINDOW, {&kTradeShop}, "stock"},
        {"from the bank", game::screens::BANK_WINDOW, {&kBank}, "stock"},
        {"from the market itself", game::screens::STOCK_WINDOW, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        giveEveryWindowItsPieces();
        main_->drawn.clear();
        main_->windowRouter.setCurrent(c.from);
        // The handler is called directly with a default answer, so the test needs no server.
        main_->tradingEventEntry->onSimulationParticipation(game::ServerAnswer());
        EXPECT_EQ(main_->windowRouter.current(), game::screens::STOCK_WINDOW);
        size_t left = 0;
        for (const Pieces* p : kPieces)
            if (p->has(*main_)) ++left;
        // The count catches windows torn down beyond the listed ones: from the seat picker 7 - 2 =
        // 5 must stay.
        EXPECT_EQ(left, std::size(kPieces) - c.removed.size());
        for (const Pieces* p : c.removed) EXPECT_FALSE(p->has(*main_));
        EXPECT_EQ(main_->drawn, std::string(c.drawn).empty() ? std::vector<std::string>{}
                                                             : std::vector<std::string>{c.drawn});
    }
}

}  // namespace
