#pragma once
// The rooms away from the tower: the campus (window 90), the garage (the parking window) and the
// trade shop (window 80). Each opens between the bars and is taken down while it is the current
// window (the garage's: while it exists). The balances that the campus and the parking floor
// bring from their own requests come up here too.
#include <cstdint>
#include <functional>

#include "game/CacheSaveData.hpp"
#include "game/dialogs/Dialogs.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/screens/CampusScreen.hpp"
#include "game/screens/GarageScreen.hpp"
#include "game/screens/PlayLayout.hpp"
#include "game/screens/TradeShop.hpp"
#include "game/screens/WindowRouter.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/Settings.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/state/Tower.hpp"
#include "game/tutorial/TutorialDirector.hpp"
#include "game/vehicles/Garage.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Sprite.hpp"

namespace game {
class IXmlData;
}

namespace game::screens {

class CampusDesk : public platform::core::RefCounted {
public:
    // What the rooms read of the game as it stands at each opening: the player's record is a
    // fresh one after a logout, and the play area is known only once the game screen is built.
    struct Game {
        // The rooms lie in it.
        platform::display::Sprite& host;
        const platform::core::Ref<PlayerState>& player;
        StaffRoster& roster;
        Tower& tower;
        // The effects switch (the campus's street noise) and whether the player had a vehicle
        // before.
        Settings& settings;
        const IXmlData* const& tables;
        // The player's vehicles, which home's parking floor shows too.
        Garage& garage;
        const PlayLayout& layout;
        // The back key's presses since a window opened.
        int32_t& backKeyPresses;
    };
    // What the rooms set off outside them.
    struct Wiring {
        // Home goes before the campus or the garage opens, and is built again when the campus
        // is left.
        std::function<void()> takeDownHome;
        std::function<void()> buildHomeAgain;
        // The trade shop's close: the market in its event mode.
        std::function<void()> drawEventMarket;
        // A hire's staff book.
        std::function<void(const ServerAnswer& answer)> takeStaffBook;
        // The trading event's closing second.
        std::function<int64_t()> eventClosingTime;
        // The top bar's texts after the balances changed.
        std::function<void()> refreshTopBar;
        std::function<void(int64_t money)> billRain;
    };

    CampusDesk(Game game, Dialogs& dialogs, GameSounds& sounds, TopBar& topBar,
               TutorialDirector& tutorialDirector, WindowRouter& windowRouter, Wiring wiring);

    // --- The campus, window 90: opened from home, closed by its back button.
    void showCampusScreen();
    void removeCampusWindow();
    // The clock's second, handed to the campus while it is the current window.
    void tick(int64_t clock);
    // A view of its own, while it exists.
    platform::core::Ref<CampusScreen> campusScreen;

    // --- The player's vehicles: owned and in use, on the device (game/vehicles/Garage.hpp).
    Garage& vehicleGarage;
    // The garage between the bars, opened from the parking floor.
    void drawVehicleControlView();
    void removeVehicleControlView();
    // A view of its own, while it exists.
    platform::core::Ref<GarageScreen> garageScreen;

    // --- The trade shop, window 80: the event staff for chips.
    void drawTradeShop();
    void closeTradeShopHandler();
    // The shop while it is up.
    platform::core::Ref<TradeShop> tradeShop;
    // Row 0 to 3: the server hires the row's staff member for its chips.
    // The hire the shop's exchange made: chips, money, the slot and the staff book; false for a
    // broken answer, of which nothing is taken.
    bool takeTradeShopHire(const ServerAnswer& answer);

    // "statusUpdate" of the campus and the parking floor: money, cubes, fame, experience and
    // server time as texts; "-1", an empty text or a missing value leaves the old one.
    void onUserStatusUpdate(platform::display::Event& event);

    // The session is over: the garage goes without telling the server which vehicle is in use,
    // and the campus and the shop go with it.
    void endSession();

private:
    const Game game_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    TutorialDirector& tutorialDirector_;
    WindowRouter& windowRouter_;
    const Wiring wiring_;
};

}  // namespace game::screens
