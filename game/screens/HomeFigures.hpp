#pragma once
// What moves and stands in the home tower: the staff walking about and working at their desks,
// the applicant, the customer, the spy and the reporter, the lobby's gift box, the smoke and
// sleep bubbles over the desks with the taps that mend them, and the beginner's bonus box. The
// figures are built into the tower on every build of home and dropped with it; what they are
// between two builds lies in the HomeFiguresState the object is handed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/dialogs/Dialogs.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/state/Applicants.hpp"
#include "game/state/HomeFiguresState.hpp"
#include "game/state/PlayerState.hpp"
#include "game/state/StaffRoster.hpp"
#include "game/state/Tower.hpp"
#include "game/vehicles/Garage.hpp"
#include "game/view/parking/FloorParkingLot.hpp"
#include "game/view/topbar/TopBar.hpp"
#include "game/view/wings/BeginnersWings.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Button.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/ScrollContainer.hpp"

namespace game {
class ServerAnswer;
class TowerArt;
}  // namespace game

namespace game::screens {

class HomeFigures : public platform::core::RefCounted {
public:
    static constexpr double STAFF_ART_WIDTH = 90;
    using ClipRef = platform::core::Ref<platform::display::MovieClip>;
    using ObjectRef = platform::core::Ref<platform::display::DisplayObject>;
    using ButtonRef = platform::core::Ref<platform::display::Button>;

    // The state the figures show and change.
    struct Records {
        HomeFiguresState& figures;
        const StaffRoster& roster;
        Tower& tower;
        Applicants& applicants;
        // The player's record; a logout puts a fresh one in its place.
        const platform::core::Ref<PlayerState>& player;
        // The vehicle in use parks on the parking floor.
        const Garage& garage;
    };
    // Where the figures stand: the tower's scroll container and its art while home is built,
    // the lobby's marks that follow the visitors, and the tower's countdowns the frame loop
    // hides out of view.
    struct Home {
        std::function<platform::ui::ScrollContainer*()> container;
        std::function<TowerArt*()> art;
        std::function<platform::display::DisplayObject*()> applicantsListBtn, applicantsBad,
            eventProjectBtn;
        // None while the tower is not built.
        std::function<const std::vector<platform::core::Ref<platform::display::TextField>>*()>
            countdowns;
        // The play area's height under the top bar, once known.
        const std::optional<double>& screenHeight;
        const int32_t& topbarHeight;
        // What lies over the game's own things and under its dialogs: the bonus box goes there.
        std::function<platform::display::Sprite*()> overlay;
    };
    // A floor's event project as the project table gives it.
    struct EventProjectOffer {
        std::string title, description;
        int32_t requireMoney = 0, rewardMoney = 0;
    };
    // The work sum and synergy of a floor's first four staff.
    struct FloorWork {
        int32_t sumOfWork = 0;
        int32_t sumOfSynergy = 0;
    };
    // What the figures set off outside home.
    struct Wiring {
        std::function<void(const std::string& type)> countQuest;
        std::function<void()> checkQuestBadges;
        std::function<void(int64_t money)> billRain;
        // The gift box's video; false when none is ready.
        std::function<bool(const std::string& placement)> playRewardedVideo;
        // The parking floor is in the tower; the CEO gets in (his id) or out ("").
        std::function<bool()> isParkingFloorShown;
        std::function<void(const std::string& staffId)> toggleVovorInVehicle;
        // The parking floor's vehicle was tapped; its drive changed the player's balances.
        std::function<void()> showVehicleControl;
        std::function<void(platform::display::Event& event)> statusUpdate;
        // The customer's project: its table row, the floor's work, and the start of slot 3.
        std::function<EventProjectOffer(int32_t floor)> eventProjectOf;
        std::function<FloorWork(int32_t floor)> floorWorkOf;
        std::function<void(int32_t floor, int32_t slot, int32_t sumOfWork, int32_t sumOfSynergy)>
            projectStart;
    };

    HomeFigures(Records records, Home home, Dialogs& dialogs, GameSounds& sounds, TopBar& topBar,
                Wiring wiring);

    // --- Staff and the frame loop of home, which runs on the tower's frames while it stands.
    void createStaffs();
    void staffAnimation();
    // Each frame: a floor's countdown shows only while it is in view.
    void checkVisibleFloor();
    // At a teardown of home: the figures' places, facings and states for the rebuild.
    void keepHomeFigures();
    // The newest waiting applicant's figure in the lobby; the tick makes one when one comes.
    ObjectRef makeApplicantArt(const std::string& staffId);
    // The applicant standing or walking in the lobby, or the refused one walking out.
    void createApplicantArt();
    // Per slot: the walking and the seated figure; none for a slot without a placed member.
    std::vector<ClipRef> staffArtArray, staffSitArtArray;
    int32_t countForWalkAndStop = 0;
    int32_t countForBeginnersWings = 0;

    // --- Visitors.
    // A customer for floor `floorNum` arrives; `dice` picks its look. `atHome` the figure shows.
    void showCustomer(int32_t floorNum, int32_t dice, bool atHome);
    // The customer in the lobby at a build of home.
    void createCustomerArt();
    void createSpyAndReporter();
    // The money of one tap on the spy or the reporter ("spy" or "reporter").
    void getRewardByAttackNPC(const std::string& type);
    ObjectRef applicantArt, customerArt, spyArt, reporterArt;

    // --- The lobby's gift box: shown as the state says; a tap offers a video.
    void createGiftBox();
    ButtonRef giftBoxBtn;
    ClipRef giftShiningArt;

    // --- Desk markers: smoke, sleep bubbles and tap areas of the open floors' desks, and the
    // repair and coffee animations.
    void createSmoke();
    // At a teardown of home: the markers go with the tower.
    void forgetDeskMarkers();
    // Repair or coffee at a desk: the money is shown at once, the server hears it in a batch.
    void deskIncidentTap(int32_t desk);
    // The batched report of the desk bonuses, a step of every frame of the home animation.
    void reportDeskBonus();
    // Per desk (MAX x 4).
    std::vector<ButtonRef> smokeBtnArray;
    std::vector<ObjectRef> smokeImageArray, sleepingBubbleArray;
    ClipRef repairArt, coffeeArt;
    bool isRepairOn = false;
    bool isCoffeeOn = false;
    int32_t animationRepairCount = 0;
    // Bonuses shown and not yet reported.
    int32_t addBonusCoinNum_repair = 0;
    int32_t addBonusCoinNum_coffee = 0;

    // --- The beginner's bonus box, started or resumed from the saved end of its hour.
    bool isBeginnersWingsEnabled() const;
    void showBeginnersWings();
    void showBeginnersWingsInfo();
    void calcBeginnersWingsTimer();
    // The home button and the return from the background set the box's count from the clock.
    void showBeginnersWingsAtHome();
    void resumeBeginnersWings();
    platform::core::Ref<BeginnersWings> beginnersWings;

    // --- The parking floor under the lobby from ten open floors on, from one build of the
    // tower to the next: a drive under way still ends and pays after home is torn down.
    void createFloorParking(int32_t maxFloorNum);
    bool isParkingFloorShown() const;
    bool isVehicleOnParkingLot() const;
    void toggleVovorInVehicle(const std::string& idxVovorGrade);
    // The parking floor's tap on its vehicle: the CEO gets in unless he works at his desk.
    void setVovorInVehicle();
    platform::core::Ref<FloorParkingLot> floorParking;

    // --- The customer's event project: slot 3 of the customer's floor.
    // The proposal of the waiting customer's floor; nothing without an offer.
    void drawProposeEventProjectPopup();
    // The floor's first four staff hold at least as many of each rank as its project asks.
    bool checkStaffRankForEventProject(int32_t floorNum);
    void eventProjectStart(int32_t floorNum);
    // Takes the proposal down; nothing while none is up.
    void closeProposeEventProjectPopup();
    // The customer leaves: the figure and its button go, the offer is cleared and saved.
    void sendCustomerAway();
    platform::core::Ref<platform::display::Sprite> proposeEventProjectPopup;
    // The proposal's time left while it is up; the tick counts it down.
    platform::core::Ref<platform::display::TextField> remainTimeForCustomerText;

private:
    // The customer's figure in the lobby at `x`, standing or walking as it was kept, with the
    // lobby's event-project button beside it.
    void placeCustomerArt(platform::ui::ScrollContainer& container, double x, double scaleX);
    void onTapRewarded(const ServerAnswer& answer, const std::string& type, int64_t claimed);

    HomeFiguresState& figures;
    const StaffRoster& roster;
    Tower& tower;
    Applicants& applicants;
    const platform::core::Ref<PlayerState>& player;
    const Garage& garage;
    Home home_;
    Dialogs& dialogs_;
    GameSounds& sounds_;
    TopBar& topBar_;
    Wiring wiring_;
};

}  // namespace game::screens
