#pragma once
// The lobby's front desk: the window of the waiting applicants, and the game's side of its
// hiring and renewing. The server learns of an applicant only when he is hired; the hire's
// money, slot and staff book come from its answer.
#include <cstdint>
#include <functional>
#include <string>

#include "game/dialogs/Dialogs.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/screens/LobbyWindow.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/Applicants.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/state/Tower.hpp"
#include "game/tutorial/TutorialDirector.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class LobbyDesk : public platform::core::RefCounted {
public:
    // Where the window lies: under the top bar, down to the foot of the screen.
    struct Layout {
        double top = 0;
        double height = 0;
    };
    // What the desk sets off outside it.
    struct Wiring {
        std::function<Layout()> layout;
        // The lobby window is the current window.
        std::function<bool()> isShown;
        // The lobby's upgrade: its question, its seconds left, and its area as it stands.
        std::function<void()> askUpgrade;
        std::function<int64_t()> upgradeRemaining;
        std::function<void()> showUpgradeArea;
        // The answer's staff book, after a hire.
        std::function<void(const ServerAnswer& answer)> takeStaffBook;
        // Counts the hire toward the staff quest.
        std::function<void(int32_t slot, const std::string& staffId)> staffQuest;
    };

    LobbyDesk(platform::display::Sprite& host, Applicants& applicants, Tower& tower,
              StaffRoster& roster, const platform::core::Ref<PlayerState>& player, Dialogs& dialogs,
              GameSounds& sounds, TopBar& topBar, TutorialDirector& tutorialDirector,
              Wiring wiring);

    // The lobby window: a card per waiting applicant, the special one last, the upgrade block.
    void drawLobbyApplicantsList();
    // The lobby window while it is up.
    platform::core::Ref<LobbyWindow> lobbyWindow;
    // Takes the window down, and only while it is the current one.
    void removeLobbyApplicantWindow();
    // Asks whether to hire at the grade's price; the order is the place in the waiting list, -1
    // for the special applicant.
    void questionForHireApplicant(const std::string& staffId, int32_t applicantOrder = -1);
    // The Yes of the hire question; the server picks the slot.
    void hireApplicant(int32_t cost, const std::string& staffId, int32_t applicantOrder);
    // The Yes of the renewal question: the special applicant goes for cubes.
    void usingCubeForSpecialApplicant(int32_t cubeNum);

private:
    // The hire answer.
    void onApplicantHired(const ServerAnswer& answer, int32_t applicantOrder);
    void onSpecialApplicantRenewed(const ServerAnswer& answer);

    platform::display::Sprite& host_;
    Applicants& applicants_;
    Tower& tower_;
    StaffRoster& roster_;
    const platform::core::Ref<PlayerState>& player_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    TutorialDirector& tutorialDirector_;
    const Wiring wiring_;
};

}  // namespace game::screens
