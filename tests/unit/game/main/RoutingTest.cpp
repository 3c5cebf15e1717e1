#include <gtest/gtest.h>

#include <optional>

#include "game/Main.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

namespace {

using game::Main;
using platform::core::makeRef;
using platform::display::Button;
using platform::display::Event;
using platform::display::Quad;
using platform::ui::ScrollContainer;

// The main object with the windows' drawings written down instead of run.
class RoutedMain : public Main {
public:
    std::vector<std::string> drawn;
    void drawStaffWindow() override { drawn.push_back("staff"); }
    void drawBankWindow() override { drawn.push_back("bank"); }
    void drawStockWindow(int32_t, bool) override { drawn.push_back("stock"); }
    void drawGridWindow(int32_t) override { drawn.push_back("grid"); }
    void addTradeTicketByTime(int32_t) override {}
};

struct Pieces {
    Main::QuadRef Main::*quad;
    Main::ScrollRef Main::*container;
};

// What of a window stands on the stage while it is up.
enum class Piece { OfficeControl, StaffList, Lobby, Bank, Grid, Ranking, TradeShop };

class Routing : public ::testing::Test {
protected:
    void SetUp() override {
        platform::runtime::DataFolder::set(folder_.path());
        main_ = makeRef<RoutedMain>();
        main_->addEventListener(Event::TRIGGERED,
                                [this](Event& e) { main_->onMainButtonsClick(e); });
        for (Main::ButtonRef Main::*tab :
             {&Main::homeBtn, &Main::staffBtn, &Main::bankBtn, &Main::stockBtn, &Main::gridBtn}) {
            (main_.get()->*tab) = makeRef<Button>(10, 10);
            main_->addChild(main_.get()->*tab);
        }
    }
    void TearDown() override {
        game::LocalSaveData::reset();
        platform::runtime::DataFolder::reset();
    }
    // Every window's backdrop and container, or screen, as if each had been drawn.
    void giveEveryWindowItsPieces() {
        for (Pieces p : kPieces) {
            (main_.get()->*p.quad) = makeRef<Quad>(1, 1);
            (main_.get()->*p.container) = makeRef<ScrollContainer>();
        }
        Main& m = *main_;
        m.lobbyWindow =
            makeRef<game::screens::LobbyWindow>(m.applicants, m.tower, m.dialogs, m.sounds, 0, 100,
                                                game::screens::LobbyWindow::Wiring{});
        m.addChild(m.lobbyWindow);
        m.tradeShop = makeRef<game::screens::TradeShop>(m.roster, m.dialogs, m.sounds, 0, 100,
                                                        game::screens::TradeShop::Wiring{});
        m.addChild(m.tradeShop);
    }
    bool stands(Piece piece) const {
        switch (piece) {
            case Piece::OfficeControl:
                return main_->officeControlQuad != nullptr;
            case Piece::StaffList:
                return main_->staffListQuad != nullptr;
            case Piece::Lobby:
                return main_->lobbyWindow != nullptr;
            case Piece::Bank:
                return main_->bankQuad != nullptr;
            case Piece::Grid:
                return main_->gridQuad != nullptr;
            case Piece::Ranking:
                return main_->rankingQuad != nullptr;
            case Piece::TradeShop:
                return main_->tradeShop != nullptr;
        }
        return false;
    }
    size_t standing() const {
        size_t n = 0;
        for (Piece piece : kAllPieces)
            if (stands(piece)) ++n;
        return n;
    }
    void tap(Main::ButtonRef Main::*button) {
        Event e(Event::TRIGGERED, true);
        (main_.get()->*button)->dispatchEvent(e);
    }

    static constexpr Pieces kPieces[] = {
        {&Main::officeControlQuad, &Main::officeControlScrollContainer},
        {&Main::staffListQuad, &Main::staffListScrollContainer},
        {&Main::bankQuad, &Main::bankScrollContainer},
        {&Main::gridQuad, &Main::gridScrollContainer},
        {&Main::rankingQuad, &Main::rankingScrollContainer},
    };

    static constexpr Piece kAllPieces[] = {Piece::OfficeControl, Piece::StaffList, Piece::Lobby,
                                           Piece::Bank,          Piece::Grid,      Piece::Ranking,
                                           Piece::TradeShop};

    TempFolder folder_;
    platform::core::Ref<RoutedMain> main_;
};

struct RouteCase {
    const char* name;
    Main::ButtonRef Main::*button;
    int32_t from;
    int32_t current;
    // The window piece that must be gone after the tap; none when nothing is torn down.
    std::optional<Piece> removed;
    const char* drawn;
};

TEST_F(Routing, EachTabLeavesTheCurrentWindowAndEntersItsOwn) {
    for (const RouteCase c : {
             RouteCase{"staff from bank", &Main::staffBtn, Main::BANK_WINDOW, Main::STAFF_WINDOW,
                       Piece::Bank, "staff"},
             RouteCase{"bank from staff", &Main::bankBtn, Main::STAFF_WINDOW, Main::BANK_WINDOW,
                       Piece::StaffList, "bank"},
             RouteCase{"stock from lobby", &Main::stockBtn, Main::LOBBY_APPLICANT_WINDOW,
                       Main::STOCK_WINDOW, Piece::Lobby, "stock"},
             RouteCase{"grid from floor", &Main::gridBtn, Main::OFFICE_CONTROL_WINDOW,
                       Main::GRID_WINDOW, Piece::OfficeControl, "grid"},
             RouteCase{"grid again", &Main::gridBtn, Main::GRID_WINDOW, Main::GRID_WINDOW,
                       Piece::Grid, "grid"},
             RouteCase{"staff again", &Main::staffBtn, Main::STAFF_WINDOW, Main::STAFF_WINDOW,
                       std::nullopt, ""},
             RouteCase{"home from chooser", &Main::homeBtn, Main::SELECT_STAFF_WINDOW,
                       Main::HOME_WINDOW, Piece::OfficeControl, ""},
             RouteCase{"home from trade shop", &Main::homeBtn, Main::TRADE_SHOP_WINDOW,
                       Main::HOME_WINDOW, Piece::TradeShop, ""},
         }) {
        giveEveryWindowItsPieces();
        main_->drawn.clear();
        main_->windowRouter.setCurrent(c.from);
        main_->countBackBtnPressed = 5;
        tap(c.button);
        EXPECT_EQ(main_->windowRouter.current(), c.current) << c.name;
        if (c.removed) {
            EXPECT_FALSE(stands(*c.removed)) << c.name;
        }
        // Only the window that was current is torn down.
        EXPECT_EQ(standing(), c.removed ? 6 - (c.from == Main::SELECT_STAFF_WINDOW ? 1 : 0) : 7)
            << c.name;
        EXPECT_EQ(main_->drawn, std::string(c.drawn).empty() ? std::vector<std::string>{}
                                                             : std::vector<std::string>{c.drawn})
            << c.name;
        EXPECT_EQ(main_->countBackBtnPressed, c.button == &Main::homeBtn ? 1 : 0) << c.name;
    }
}

// The market's trading event, once the server lets the player in, stands in place of the current
// window and of whatever lies hidden under it.
TEST_F(Routing, TheTradingEventLeavesTheCurrentWindowForTheEventMarket) {
    struct Case {
        const char* name;
        int32_t from;
        std::vector<Piece> removed;
        const char* drawn;
    };
    const Case cases[] = {
        {"from the seat picker",
         Main::SELECT_STAFF_WINDOW,
         {Piece::StaffList, Piece::OfficeControl},
         "stock"},
        {"from the trade shop", Main::TRADE_SHOP_WINDOW, {Piece::TradeShop}, "stock"},
        {"from the bank", Main::BANK_WINDOW, {Piece::Bank}, "stock"},
        {"from the market itself", Main::STOCK_WINDOW, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        giveEveryWindowItsPieces();
        main_->drawn.clear();
        main_->windowRouter.setCurrent(c.from);
        main_->onSimulationParticipation(game::ServerAnswer());
        EXPECT_EQ(main_->windowRouter.current(), Main::STOCK_WINDOW);
        EXPECT_EQ(standing(), std::size(kAllPieces) - c.removed.size());
        for (Piece piece : c.removed) EXPECT_FALSE(stands(piece));
        EXPECT_EQ(main_->drawn, std::string(c.drawn).empty() ? std::vector<std::string>{}
                                                             : std::vector<std::string>{c.drawn});
    }
}

}  // namespace
