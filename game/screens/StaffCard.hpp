#pragma once
// The staff card of one slot, modal over the window it came from, with what its buttons set
// off: the clearing and seating of a floor view or the seat picker, the vacation and education
// popups over the hidden card, and the promotion and firing its questions confirm. Each request
// lies under the staff blocker; every answer, and every request that gets none, ends in a
// window the player can go on from.
#include <cstdint>
#include <functional>
#include <string>

#include "game/dialogs/Dialogs.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/screens/PlayArea.hpp"
#include "game/screens/StaffBlocker.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/view/staff/StaffHoldPopup.hpp"
#include "game/view/staff/StaffPopup.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class StaffCard : public platform::core::RefCounted {
public:
    // The question types of the card's firing and promotion.
    static constexpr int32_t FIRE_QUESTION = 100;
    static constexpr int32_t PROMOTE_QUESTION = 110;

    // Where a card was opened: the slot, the floor and desk of the floor view or seat picker
    // (-1 for none), "placement" from the picker, and the card's mode.
    struct Opening {
        int32_t slot = 0;
        int32_t floorNum = -1;
        int32_t roomNum = -1;
        std::string param;
        int32_t mode = StaffPopup::MODE_FLOOR;
    };

    // What the card sets off outside itself.
    struct Wiring {
        std::function<PlayArea()> playArea;
        // The slot's figure runs or sits at a desk: the card shows him at work.
        std::function<bool(int32_t slot)> isWorking;
        // The CEO steps out of his vehicle before his desk changes.
        std::function<void(int32_t slot)> takeOutOfVehicle;
        // The clear and seat buttons, for the floor and desk the card was opened for.
        std::function<void(int32_t slot, int32_t floor)> clearSeat;
        std::function<void(int32_t slot, int32_t floor, int32_t room)> takeSeat;
        // The close button: back to the window the card came from.
        std::function<void(const Opening&)> closed;
        // The card again over the window it came from.
        std::function<void(int32_t slot)> reopen;
        // The staff list, unfiltered, as the current window.
        std::function<void()> backToList;
        // The promotion's popup closed, or a firing done: the window the card came from again.
        std::function<void(int32_t slot, int32_t floor)> promoted;
        std::function<void(int32_t floor)> fired;
        // Counts a staff event toward the staff quests (1 education, 2 vacation, 3 promotion,
        // 4 firing).
        std::function<void(int32_t type)> staffQuest;
        // The CEO takes the form of that grade.
        std::function<void(int32_t grade)> changeCeo;
    };

    StaffCard(StaffRoster& roster, platform::core::Ref<PlayerState> player, Dialogs& dialogs,
              GameSounds& sounds, TopBar& topBar, StaffBlocker& blocker, Wiring wiring);

    // Opens the card of a slot in the list; one card at a time.
    void open(const Opening& opening);
    void close();
    // The Yes of the promotion and fire questions.
    void promote(int32_t slot, int32_t requiredMoney);
    void fire(int32_t slot);
    // The hold popups over the hidden card.
    void educate(int32_t slot);
    void vacation(int32_t slot);

    // The open card; none while no card is open.
    const platform::core::Ref<StaffPopup>& popup() const { return popup_; }
    // The CEO took a new form as the education popup closed.
    bool isChangeVovor = false;

private:
    void onChange(const std::string& pressed, const Opening& opening, const std::string& name);
    void onPromoted(const ServerAnswer& answer, int32_t slot);
    void onFired(const ServerAnswer& answer, int32_t slot);
    StaffHoldPopup::Layout holdPopupLayout() const;
    void saveVacation(int32_t slot, int32_t questCount);
    void saveEducation(int32_t slot, int32_t questCount);
    void onEducationClosed(int32_t slot, int32_t grade, int32_t level);

    StaffRoster& roster_;
    const platform::core::Ref<PlayerState> player_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    StaffBlocker& blocker_;
    const Wiring wiring_;
    // The open card, and the backdrop that makes it modal.
    platform::core::Ref<StaffPopup> popup_;
    platform::core::Ref<platform::display::Sprite> modal_;
    // Frames of the latest release of each hold popup; their saves' answers read them.
    int32_t vacationQuestCount_ = 0;
    int32_t educationQuestCount_ = 0;
};

}  // namespace game::screens
