// The mailbox's wiring: the lobby's mark and the falling notes are the game's.
#include "game/screens/MailWindow.hpp"
#include "game/Main.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/MoneyRain.hpp"

namespace game {

// Home, its tower and the money rain are looked up only when a callback runs, so the mail window
// picks up whatever the game holds at that time.
template <>
platform::core::Ref<screens::MailWindow> Main::make<screens::MailWindow>() {
    screens::MailWindow::Wiring wiring;
    wiring.layout = [this] { return playLayout.panelPopupLayout(); };
    wiring.stage = [this] { return stage(); };
    // Asked for on each call because endSession puts a new player object in place of the old.
    wiring.player = [this] { return player.get(); };
    wiring.newMailMark = [this](bool shown) {
        // The tower is dropped at the end of a session, and the mark is then skipped.
        if (home->homeTower && home->homeTower->newBadgeForMessage)
            home->homeTower->newBadgeForMessage->setVisible(shown);
    };
    wiring.billRain = [this](int64_t money) { moneyRain->createBillArt(money); };
    return platform::core::makeRef<screens::MailWindow>(roster, dialogs, sounds, topBar,
                                                        std::move(wiring));
}

}  // namespace game
