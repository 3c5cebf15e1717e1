#pragma once
// A company's detail over the market, in the variant of the tab it came from (0 the market,
// 1 the favourites, 2 the holdings): buying 1, 10 or 50 shares within the day's issue,
// registering or removing the favourite, paying fame to see the owner's last attendance. One
// detail is up at a time. Money, chips and tickets are the server's to judge; the detail only
// turns its answer codes into messages. It outlives the market's drawings, so that an answer
// that comes after a redraw still reaches the player.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "game/dialogs/Dialogs.hpp"
#include "game/market/ShareMarket.hpp"
#include "game/market/StockColumns.hpp"
#include "game/market/TradingEventState.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/view/stock/CompanyDetailPopup.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Stage.hpp"

namespace game::screens {

class CompanyDetail : public platform::core::RefCounted {
public:
    struct Wiring {
        // The player's record of the session.
        std::function<PlayerState*()> player;
        // The columns of the market's drawing while it is up, else none.
        std::function<StockColumns*()> drawnColumns;
        // The market is the current window.
        std::function<bool()> marketShown;
        // The market drawn again on that tab, in that mode.
        std::function<void(int32_t tab, bool inEvent)> drawAgain;
        // Counts a market event toward the stock quest.
        std::function<void(int32_t type, int32_t price, int32_t amount)> stockQuest;
        // The stage the details cover; none for the current one.
        std::function<platform::display::Stage*()> stage;
    };

    CompanyDetail(ShareMarket& market, const TradingEventState& event, Dialogs& dialogs,
                  GameSounds& sounds, TopBar& topBar, Wiring wiring);

    // The detail of company `uid` in the drawing's columns, in the variant of `tab`.
    void show(int32_t tab, const std::string& uid);
    void open(int32_t tab, const StockColumns& columns, const std::string& uid);
    // Takes down the detail of `tab`, and only while that one is up.
    void close(int32_t tab);
    bool isOpen() const { return isOpen_; }
    // The detail of `tab` while it is up.
    CompanyDetailPopup* popup(int32_t tab) const;
    // Forgets the details without touching the stage (the session's modals are all taken down).
    void forget();

private:
    static size_t indexOf(int32_t tab);
    void onButton(int32_t tab, platform::display::Event& event);
    void buy(int32_t tab, CompanyDetailPopup& popup, int32_t amount);
    // A purchase's answer; `columns` are those of the drawing the detail came from.
    void onBought(const ServerAnswer& answer, int32_t amount, int32_t tab, bool inEvent,
                  const std::string& id, const StockColumns& columns, CompanyDetailPopup* shown);
    void registerFavorite(CompanyDetailPopup& popup, bool inEvent);
    void removeFavorite(const std::string& id, bool inEvent);
    void revealAttendance(CompanyDetailPopup& popup);

    ShareMarket& market_;
    const TradingEventState& event_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    Wiring wiring_;
    bool isOpen_ = false;
    platform::core::Ref<CompanyDetailPopup> details_[3];
};

}  // namespace game::screens
