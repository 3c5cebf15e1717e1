#pragma once
// The staff window's two purchases: a vacation for everyone at twice the salaries, and four
// more staff slots for four cubes. The server decides whether the player can pay; the window
// is drawn again from its answer.
#include <cstdint>
#include <functional>

#include "game/dialogs/Dialogs.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"

namespace game::screens {

class StaffPurchases : public platform::core::RefCounted {
public:
    // What the purchases set off outside themselves.
    struct Wiring {
        // Counts the everyone's vacation toward the staff quests.
        std::function<void()> allRestedQuest;
        // The staff list, unfiltered, as the current window.
        std::function<void()> backToList;
        // Empty slots after the last, with what each slot has on the floors.
        std::function<void(int32_t count)> addSlots;
        // The staff list again with its stored filters.
        std::function<void()> redrawList;
    };

    StaffPurchases(StaffRoster& roster, platform::core::Ref<PlayerState> player, Dialogs& dialogs,
                   TopBar& topBar, Wiring wiring);

    // The Yes of the two questions.
    void allStaffStressOut(int32_t requiredMoney);
    void buyStaffBox(int32_t cubes);

private:
    void onAllStaffRested(const ServerAnswer& answer);
    void onStaffBoxBought(const ServerAnswer& answer);

    StaffRoster& roster_;
    const platform::core::Ref<PlayerState> player_;
    Dialogs& dialogs_;
    TopBar& topBar_;
    const Wiring wiring_;
};

}  // namespace game::screens
