#pragma once
// The staff rooms: the staff list and the seat picker, the card over them, recruiting and the
// list's purchases, and the seating at the desks. It opens and closes them and keeps what they
// share from one opening to the next: the filters, the picker's floor and desk, and where the
// grid stood. A seat changes only on the server's answer, and the answer, not the request,
// names the slot, the floor and the desk.
#include <cstdint>
#include <functional>
#include <string>

#include "game/dialogs/Dialogs.hpp"
#include "game/net/ServerAnswer.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/PlayArea.hpp"
#include "game/screens/RecruitWindow.hpp"
#include "game/screens/StaffBlocker.hpp"
#include "game/screens/StaffCard.hpp"
#include "game/screens/StaffPurchases.hpp"
#include "game/screens/StaffWindow.hpp"
#include "game/screens/WindowRouter.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/HomeFiguresState.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/state/Tower.hpp"
#include "game/tutorial/TutorialDirector.hpp"
#include "game/view/staff/StaffFilter.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Sprite.hpp"

namespace game::screens {

class StaffOffice : public platform::core::RefCounted {
public:
    // The ids the rooms and the floor view stand as between the bars.
    struct Windows {
        int32_t floorView = WindowRouter::NONE;
        int32_t seatPicker = WindowRouter::NONE;
        int32_t staffList = WindowRouter::NONE;
    };
    // What the rooms set off outside them.
    struct Wiring {
        std::function<PlayArea()> playArea;
        // The room between the bars that the staff window fills.
        std::function<StaffWindow::Layout()> listLayout;
        std::function<bool()> isCubeSale;
        // Takes the floor view down while it is the current window.
        std::function<void()> takeDownFloorView;
        // The floor view of that floor drawn afresh.
        std::function<void(int32_t floor)> drawFloorView;
        // The picker's close: the floor view hidden under it is the current window again.
        std::function<void()> uncoverFloorView;
        // Counts a staff event toward the staff quest: 0 hire, 1 education, 2 vacation,
        // 3 promotion, 4 firing.
        std::function<void(int32_t type, int32_t slot, const std::string& staffId,
                           const std::string& param)>
            staffQuest;
        // The CEO takes the form of that grade.
        std::function<void(int32_t grade)> changeCeo;
        // The answer's staff book, after a recruit.
        std::function<void(const ServerAnswer& answer)> takeStaffBook;
    };

    StaffOffice(platform::display::Sprite& host, StaffRoster& roster, Tower& tower,
                HomeFiguresState& figures, HomeFigures& homeFigures,
                const platform::core::Ref<PlayerState>& player, Dialogs& dialogs,
                GameSounds& sounds, TopBar& topBar, TutorialDirector& tutorialDirector,
                WindowRouter& windowRouter, Windows windows, Wiring wiring);

    // --- Staff window and seat picker.
    // The staff list (the list's window) while `floorNumForPlacement` is -1, else the seat
    // picker for that floor's desk `roomNumForPlacement`; the caller sets the window id.
    // Virtual, as is the card's opening: tests write down who opens them.
    virtual void drawStaffWindow();
    // Draws the window again with the stored filters; -1 the staff list, else the seat picker
    // for that floor.
    void refreshStaffListOnSort(int32_t floorNum);
    // The staff list drawn as the current window, in slot order, for the stored filters.
    void showStaffList(bool scrolledBack);
    // Each takes its window down, and only while that is the current one.
    void removeStaffWindow();
    void removeSelectStaffWindow();
    // The staff window while it is up, and the filters it keeps from one opening to the next.
    platform::core::Ref<StaffWindow> staffWindow;
    StaffFilter staffFilter;
    // The floor and desk the seat picker is for, -1 for none; where the grid stood.
    int32_t floorNumForPlacement = -1;
    int32_t roomNumForPlacement = -1;
    double selectStaffPositionY = 0;

    // --- Desk placement.
    // Seats the slot's member at the desk on the server's answer, then shows that floor again.
    void staffPlacementHandler(int32_t inventoryStaffOrder, int32_t selectFloorNum,
                               int32_t selectRoomNum);
    // Takes the slot's member off his desk on the server's answer; the floor view of `floorNum`
    // is drawn again.
    void staffClearHandler(int32_t inventoryStaffOrder, int32_t floorNum);

    // --- Recruiting: the recruit window over the staff list.
    void showRecruitWindow();
    // Recruiting from the first recruit window of the session on.
    platform::core::Ref<RecruitWindow> recruitWindow;

    // --- The staff card, its promotion, firing and hold popups.
    // Opens the slot's card in the mode of the window it came from: the staff list, the seat
    // picker (`_param` "placement") or a floor view.
    virtual void showStaffPopup(int32_t _staffOrder, int32_t floorNum = -1, int32_t roomNum = -1,
                                const std::string& _param = "none");
    // The Yes of the promotion and fire questions.
    void promoteStaff(int32_t _staffOrder, int32_t _requireMoney);
    void fireStaff(int32_t _staffOrder);
    // The card's hold popups over the hidden card.
    void educateStaff(int32_t _staffOrder);
    void vacationStaff(int32_t _staffOrder);
    // The card from the first one of the session on.
    platform::core::Ref<StaffCard> staffCard;

    // --- The staff window's purchases.
    void allStaffStressOut(int32_t requiredMoney);
    void buyStaffBox(int32_t _param);
    // Empty slot records and per-slot entries after the last, with their orders.
    void appendStaffSlots(int32_t count);

    // The staff card's blocker under the top bar, up while a fire or promote question is.
    StaffBlocker staffBlocker;

    // The card, a recruit's show and the purchases end with the session; their popups go with
    // the other modals.
    void endSession();

private:
    // The staff card, recruiting and the staff purchases, each made at its first use in the
    // session.
    StaffCard& ensureStaffCard();
    RecruitWindow& ensureRecruitWindow();
    StaffPurchases& ensureStaffPurchases();
    // The CEO steps out of his vehicle before his desk changes.
    void takeVovorOutOfVehicle(int32_t slot);
    // The window the card came from, drawn again after a promotion or a firing; true when that
    // was the staff list.
    bool backFromCard(int32_t floor);

    platform::display::Sprite& host_;
    StaffRoster& roster_;
    Tower& tower_;
    HomeFiguresState& figures_;
    HomeFigures& homeFigures_;
    const platform::core::Ref<PlayerState>& player_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    TutorialDirector& tutorialDirector_;
    WindowRouter& windowRouter_;
    const Windows windows_;
    const Wiring wiring_;
    platform::core::Ref<StaffPurchases> staffPurchases_;
};

}  // namespace game::screens
