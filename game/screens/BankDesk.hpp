#pragma once
// The bank in the game: window 30 while it is up, with the clock's second and the finish-now
// questions' Yes, and the reports that a product's term has ended (1 loan, 2 deposit,
// 3 investment); the server's answer marks the product over.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/bank/Bank.hpp"
#include "game/dialogs/Dialogs.hpp"
#include "game/screens/BankWindow.hpp"
#include "game/state/PlayerState.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game {
class IXmlData;
}

namespace game::screens {

class BankDesk : public platform::core::RefCounted {
public:
    // What the desk reads of the game as it stands at each drawing: the player's record is a
    // fresh one after a logout, and the play area is known only once the game screen is built.
    struct Game {
        // The window lies in it.
        platform::display::Sprite& host;
        const platform::core::Ref<PlayerState>& player;
        const IXmlData* const& tables;
        const int32_t& topbarHeight;
        // The play area's height, once known.
        const std::optional<double>& screenHeight;
    };
    // What the window sets off outside the bank.
    struct Wiring {
        // A product was asked for, by its quest name.
        std::function<void(const std::string&)> productAsked;
        std::function<void(int64_t money)> billRain;
        std::function<void()> ratingBox;
    };

    BankDesk(Game game, Dialogs& dialogs, TopBar& topBar, Wiring wiring);

    // The window at the player's levels, under the top bar; the caller sets the window id.
    // Virtual: tests write down who draws it.
    virtual void drawBankWindow();
    // The window's countdowns, each second; a term that has run out is reported.
    void updateBankData();
    // Cubes end a running deposit or investment at once; its end is then reported.
    void useCubeForDeposit(int32_t cubeNum);
    void useCubeForInvest(int32_t cubeNum);
    void removeBankWindow();
    // Reports that a product's term has ended. One report per product is out at a time.
    void bankProductComplete(int32_t productType);
    // A new session: no report is out.
    void forgetReports() { bank_.reset(); }

    // None while the window is closed.
    platform::core::Ref<BankWindow> bankWindow;

private:
    const Game game_;
    Dialogs& dialogs_;
    TopBar& topBar_;
    const Wiring wiring_;
    Bank bank_;
};

}  // namespace game::screens
