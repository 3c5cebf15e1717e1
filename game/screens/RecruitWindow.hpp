#pragma once
// Recruiting through the paid channels: the recruit window over the staff list, the request
// under the staff blocker (it shows no busy sign), the short show of the new member, and the
// staff list drawn again under a fresh recruit window, so that the player can go on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/dialogs/Dialogs.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/screens/PlayArea.hpp"
#include "game/screens/StaffBlocker.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/view/staff/HireShow.hpp"
#include "game/view/staff/RecruitPopup.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/runtime/Timer.hpp"

namespace game::screens {

class RecruitWindow : public platform::core::RefCounted {
public:
    // What recruiting sets off outside itself.
    struct Wiring {
        std::function<PlayArea()> playArea;
        // The staff window under the recruit window is hidden while it is up.
        std::function<void(bool)> showStaffWindow;
        // The cube sale is on: the channels ask their sale prices.
        std::function<bool()> isCubeSale;
        // The new member into his slot, and the answer's staff book.
        std::function<void(const ServerAnswer& answer, int32_t slot, const std::string& staffId)>
            hired;
        // Counts the recruit toward the staff quests.
        std::function<void(int32_t slot, const std::string& staffId)> staffQuest;
        // The staff list, unfiltered, as the current window.
        std::function<void()> backToList;
    };

    RecruitWindow(const StaffRoster& roster, platform::core::Ref<PlayerState> player,
                  Dialogs& dialogs, GameSounds& sounds, TopBar& topBar, StaffBlocker& blocker,
                  Wiring wiring);

    // The window over the staff list; one at a time.
    void open();
    void close();

    // The open window and the show of a new recruit, each while it is up.
    const platform::core::Ref<RecruitPopup>& popup() const { return popup_; }
    const platform::core::Ref<HireShow>& hireShow() const { return hireShow_; }

private:
    void onTap(const std::string& pressed);
    void recruit(int32_t listOrder);
    void onRecruited(const ServerAnswer& answer);
    void endHireShow();
    // The staff list drawn again with the recruit window over it, and the refusal's text.
    void backToRecruiting(const char* refusal);

    const StaffRoster& roster_;
    const platform::core::Ref<PlayerState> player_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    StaffBlocker& blocker_;
    const Wiring wiring_;
    platform::core::Ref<RecruitPopup> popup_;
    platform::core::Ref<HireShow> hireShow_;
    std::unique_ptr<platform::runtime::Timer> showTimer_;
};

}  // namespace game::screens
