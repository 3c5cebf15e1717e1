// The staff figures of the home tower and the frame loop of home: staff walk about, run to their
// desks when a project starts and work there; the applicant waits in the lobby or walks out, the
// customer paces at the lobby's end, the spy and the reporter roam their floors. The loop also
// counts the beginner's bonus box, hides the countdowns out of view, sets the keyboard clatter
// and reports the desk bonuses.
#include <algorithm>
#include <cmath>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/utils/InRange.hpp"
#include "game/view/figures/DeskGeometry.hpp"
#include "game/view/figures/FigureArt.hpp"
#include "game/view/figures/FigureMotion.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/display/Image.hpp"
#include "platform/runtime/Random.hpp"

namespace game {

using platform::display::Event;
using platform::display::MovieClip;

namespace {

// Measured down from TowerGeometry::lobbyTop, not from the stage, so the lobby figure moves with
// the lobby when the tower gains floors.
constexpr double kLobbyFigureY = 93;
// Used three times: a new applicant is placed here, the first tutorial holds him here, and a
// refused one's clip is put back here once it has left the stage. It lies left of the pacing
// range, which begins at 78.
constexpr double kApplicantStartX = 18;
// Where the pacing figures turn: staff and the reporter across their floor, the applicant at
// the lobby's left, the customer at its right end, the spy a little wider.
constexpr double kFloorLeft = 78, kFloorRight = 562;
constexpr double kApplicantRight = 112;
constexpr double kCustomerLeft = 528;
constexpr double kSpyLeft = 72, kSpyRight = 568;
constexpr double kSpyWidth = 72, kReporterWidth = 78;
// Handed to FigureMotion::pace where staff, applicant and customer pass 1, so the two visitors
// move more slowly than they do.
constexpr double kSpyStep = 0.5, kReporterStep = 0.7;
// The list button and the refusal mark follow the applicant, and the proposal the customer.
constexpr double kMarkRight = 12, kMarkLeft = -84;

// The id is optional, so the first test must stay in front: equalsZero is asked only when an id is
// there. An unset id and a zero id both mean an empty slot.
bool isFilled(const StaffData& staff) {
    return staff.staffId && !equalsZero(staff.staffId);
}

// The bounds are exclusive: 30 still gives the good face, 31 to 70 the normal one, and 71 upward
// the bad one.
const char* stressFace(int32_t stress) {
    return stress < 31 ? "faceGoodMini" : stress < 71 ? "faceNormalMini" : "faceBadMini";
}

// The list button and the refusal mark over a lobby figure, by the way it faces, kept whole on
// the stage while the figure walks by the wall.
void follow(const platform::display::DisplayObject& figure,
            platform::display::DisplayObject* mark) {
    // Callers pass null when there is no tower or the tower has no such button, so the test is
    // made once here.
    if (!mark) return;
    // A figure facing left lies left of its x, hence the large negative offset. At x 100 the mark
    // goes to 112 when the figure faces right and to 16 when it faces left.
    const double x = figure.x() + (FigureMotion::facesRight(figure) ? kMarkRight : kMarkLeft);
    // A figure at 78 facing left would put the mark at -6, which becomes 0. The inner max keeps
    // the upper bound from falling below the lower one when the mark is wider than the stage, as
    // std::clamp is undefined for such bounds.
    mark->setX(std::clamp(x, 0.0, std::max(0.0, kStageWidth - mark->width())));
}

}  // namespace

// Builds a walking and a sitting clip for each staff member who has a place, and restores what
// keepHomeFigures kept. The arrays are indexed by roster slot; a slot without figures stays null
// and staffAnimation passes over it. Each call adds clips and a frame listener to homeTower, so it
// belongs to a freshly built tower.
void Main::createStaffs() {
    // A negative limit would turn into a huge size_t, so it is raised to 0 before the cast.
    const size_t slots = static_cast<size_t>(std::max(roster.slotLimit, 0));
    staffArtArray.assign(slots, nullptr);
    staffSitArtArray.assign(slots, nullptr);
    // Unlike the two art arrays this one is resized, not reassigned: slots that existed keep their
    // state and only added ones begin at STOP.
    staffStateArray.resize(slots, FigureState::STOP);
    // The arrays already have their length at this point, so they match the slot count even when
    // there is no tower to draw in.
    if (!homeTower) return;
    platform::display::Sprite& towerView = homeTower->figureLayer();
    auto& random = platform::runtime::Random::shared();

    for (size_t slot = 0; slot < slots && slot < roster.slots.size(); ++slot) {
        const StaffData& staff = roster.slots[slot];
        const int32_t floor = textToInt(staff.staffFloor);
        const int32_t room = textToInt(staff.staffRoom);
        // Staff without a floor or a room are in the roster but have no desk. This test also
        // guards the DeskGeometry::room and floorTop calls below against numbers outside the
        // tower.
        if (!isFilled(staff) || floor < 1 || floor > tower.currentMaxFloorNum ||
            !DeskGeometry::isRoom(room))
            continue;
        const std::string& id = *staff.staffId;
        auto walker = FigureArt::make("staff" + id + "_", FigureMotion::WALK_FPS);
        // The random rate keeps neighbours at their desks from moving in step: a draw of 0 gives 6
        // frames a second, a draw of 0.99 gives 15.
        auto sitter = FigureArt::make("staff" + id + "Sit_", std::floor(random.next() * 10) + 6);
        // The two clips are stored as a pair or not at all, since staffAnimation switches between
        // them.
        if (!walker || !sitter) continue;
        const DeskGeometry::Room& desk = DeskGeometry::room(room);
        const double top = TowerGeometry::floorTop(floor, tower.currentMaxFloorNum);

        // 0 means that no position was kept, the same value keepHomeFigures writes for a slot
        // without a figure; the desk's walkX is used then.
        const double keptX = inRange(beforeStaffArtArray, static_cast<int64_t>(slot))
                                 ? beforeStaffArtArray[slot]
                                 : 0;
        const int32_t keptState = inRange(beforeStaffStateArray, static_cast<int64_t>(slot))
                                      ? beforeStaffStateArray[slot]
                                      : 0;
        // Only x is restored. The y is worked out again from the floor, so the figure still stands
        // on its own floor after the tower's height has changed.
        walker->setPosition(keptX != 0 ? keptX : desk.walkX, top + DeskGeometry::WALK_Y);
        FigureMotion::stand(*walker);
        staffStateArray[slot] = keptState != 0 ? keptState : FigureState::STOP;
        if (keptX != 0) {
            if (inRange(beforeStaffArtDirectionArray, static_cast<int64_t>(slot)) &&
                beforeStaffArtDirectionArray[slot] == -FigureMotion::PIXEL_SCALE)
                walker->setScaleX(-FigureMotion::PIXEL_SCALE);
            // Only a kept walk has to be started here. For RUN the frame loop plays the walker
            // itself, and for SIT it shows the sitter instead.
            if (keptState == FigureState::MOVE) FigureMotion::walk(*walker);
        }

        // The desk's x is the anchor in either facing: facing left, the picture lies left of it.
        sitter->setPosition(desk.sitX, top + DeskGeometry::SIT_Y);
        if (!desk.sitFacesRight) sitter->setScaleX(-FigureMotion::PIXEL_SCALE);
        sitter->play();

        // The face is drawn as a quad into the tower art's batch, not added to the figure layer or
        // kept in an array, so the frame loop neither moves nor hides it. Without a texture the
        // staff member simply has no face drawn.
        if (homeTower && homeTower->art() && Root::assets)
            if (auto face = Root::assets->getTexture(stressFace(textToInt(staff.staffStress)))) {
                platform::display::Image image(face);
                image.setPosition(desk.stressFaceX, top + DeskGeometry::STRESS_FACE_Y);
                homeTower->art()->batch().addQuad(image);
            }

        towerView.addChild(sitter);
        towerView.addChild(walker);
        staffArtArray[slot] = walker;
        staffSitArtArray[slot] = sitter;
    }

    // A floor whose project runs is at work, whatever was kept.
    const int32_t projects = GameSetting::MAX_AVAIL_FLOOR * 3;
    // Projects are numbered three to a floor, so k / 3 + 1 gives the floor: 0 to 2 belong to floor
    // 1, and 4 gives floor 2.
    for (int32_t k = 0; k < projects; ++k) {
        // A start time of -1 marks a project that has not started. An index past the end of either
        // array is treated as no running project.
        if (!inRange(tower.projectStartTimeArray, k) || tower.projectStartTimeArray[k] == -1)
            continue;
        if (!inRange(tower.projectCompleteArray, k) || tower.projectCompleteArray[k] != 0) continue;
        // One running project seats the staff of the whole floor, whichever of the three it is.
        // This must follow the loop above, which writes the kept states that are overridden here.
        for (size_t slot = 0; slot < slots && slot < roster.slots.size(); ++slot)
            if (textToInt(roster.slots[slot].staffFloor) == k / 3 + 1)
                staffStateArray[slot] = FigureState::SIT;
    }

    homeTower->addEventListener(Event::ENTER_FRAME, [this](Event&) { staffAnimation(); });
}

// Runs once a frame. Each figure is driven by its state: STOP and MOVE alternate through
// stopOrWalk, RUN ends in SIT on reaching the desk. The staff loop has to come first, because the
// CEO's block corrects the visibility it set and the keyboard volume needs its finished count.
void Main::staffAnimation() {
    // The beginner's bonus box counts a second every 60 frames until its hour is over.
    if (beginnersWings && LocalSaveData::endTimeBeginnersWings() != -1) {
        if (isBeginnersWingsEnabled()) {
            beginnersWings->setVisible(true);
            if (++countForBeginnersWings > 59) {
                calcBeginnersWingsTimer();
                countForBeginnersWings = 0;
            }
        } else {
            // Setting the stored end time to -1 and the pointer to null makes the outer test fail
            // from the next frame on, so this branch runs once. The project time ratio goes back
            // to 1 in the same step, so the bonus ends with its box.
            beginnersWings->removeFromParent(true);
            beginnersWings = nullptr;
            tower.projectTimeBonusRatio = 1;
            LocalSaveData::endTimeBeginnersWings(-1);
        }
    }

    checkVisibleFloor();

    // One counter times the stops and walks of the staff, the applicant and the customer alike.
    ++countForWalkAndStop;
    // Counted afresh in each frame, so no branch has to subtract a staff member who stands up.
    countSittingStaff = 0;

    for (size_t slot = 0; slot < staffArtArray.size(); ++slot) {
        MovieClip* walker = staffArtArray[slot].get();
        MovieClip* sitter = staffSitArtArray[slot].get();
        if (!walker || !sitter || !inRange(staffStateArray, static_cast<int64_t>(slot))) continue;
        // A reference, so that a change made in one branch is seen by the tests after it and stays
        // in the array for the next frame.
        int32_t& state = staffStateArray[slot];
        if (state == FigureState::STOP || state == FigureState::MOVE) {
            walker->setVisible(true);
            sitter->setVisible(false);
            sitter->pause();
            FigureMotion::stopOrWalk(*walker, state, countForWalkAndStop, STAFF_ART_WIDTH);
            if (state == FigureState::MOVE)
                FigureMotion::pace(*walker, 1, kFloorLeft, kFloorRight, STAFF_ART_WIDTH);
        }
        if (state == FigureState::RUN) {
            walker->setVisible(true);
            walker->play();
            sitter->setVisible(false);
            // The roster is read by slot without a range test here: a walker exists only where
            // createStaffs found a roster entry with a valid room. Code that shrinks the roster or
            // clears a room must drop the figures too.
            const int32_t room = textToInt(roster.slots[slot].staffRoom);
            if (FigureMotion::runToward(*walker, DeskGeometry::room(room).runTarget,
                                        STAFF_ART_WIDTH))
                state = FigureState::SIT;
        }
        // A separate if and not an else: a runner who arrived just above is already in SIT, and is
        // seated in the same frame instead of standing a frame at his desk.
        if (state == FigureState::SIT) {
            ++countSittingStaff;
            walker->setVisible(false);
            sitter->setVisible(true);
            const StaffData& staff = roster.slots[slot];
            // The floor and the room give one index shared by the broken PC and sleeping arrays. A
            // 1 in either freezes the sitter, who has still been counted as sitting above.
            const int32_t desk =
                DeskGeometry::deskIndex(textToInt(staff.staffFloor), textToInt(staff.staffRoom));
            const bool incident =
                (inRange(tower.brokenPCArray, desk) && tower.brokenPCArray[desk] == 1) ||
                (inRange(tower.sleepingStaffArray, desk) && tower.sleepingStaffArray[desk] == 1);
            if (incident)
                sitter->pause();
            else
                sitter->play();
        }
    }

    // The CEO leaves his vehicle to run to his desk, and stays hidden while he drives.
    if (!staffArtArray.empty() && staffArtArray[0] && !staffStateArray.empty()) {
        // Slot 0 is the CEO's. This block overrides what the loop has just set for his walker, so
        // it has to stay behind it.
        MovieClip& ceo = *staffArtArray[0];
        if (staffStateArray[0] == FigureState::RUN) {
            if (isParkingFloorShown()) toggleVovorInVehicle("");
            ceo.setVisible(true);
        } else if (staffStateArray[0] == FigureState::SIT) {
            ceo.setVisible(false);
        } else {
            // The loop made him visible for STOP and MOVE; here he is hidden again as long as the
            // save data has him in the vehicle.
            ceo.setVisible(!LocalSaveData::isVovorInVehicle());
        }
    }

    // The lobby's applicant, or the refused one on his way out.
    if (MovieClip* applicant = FigureArt::clip(applicantArt.get())) {
        // An empty kick id means the figure is a waiting applicant; a set one means the same clip
        // is the refused applicant leaving.
        if (applicants.kickApplicantId.empty()) {
            if (!applicants.keepApplicantIdArray.empty()) {
                if (Session::isTutorialOn == 1) {
                    // Through the first tutorial he waits by the door, where the finger points.
                    FigureMotion::face(*applicant, true, STAFF_ART_WIDTH);
                    applicant->setX(kApplicantStartX);
                    FigureMotion::stand(*applicant);
                } else if (applicantState == FigureState::STOP ||
                           applicantState == FigureState::MOVE) {
                    FigureMotion::stopOrWalk(*applicant, applicantState, countForWalkAndStop,
                                             STAFF_ART_WIDTH);
                    if (applicantState == FigureState::MOVE)
                        FigureMotion::pace(*applicant, 1, kFloorLeft, kApplicantRight,
                                           STAFF_ART_WIDTH);
                }
                // Also reached in the tutorial branch, where he stands at 18 facing right and the
                // button therefore lies at 30.
                follow(*applicant, homeTower ? homeTower->applicantsListBtn.get() : nullptr);
                follow(*applicant, homeTower ? homeTower->applicantsBad.get() : nullptr);
            }
        } else {
            // The walk out is counted in applicants and not only in the clip, so
            // createApplicantArt can set a rebuilt figure down at the point he had reached.
            applicants.kickApplicantArtPositionX += 1;
            applicant->setX(applicants.kickApplicantArtPositionX);
            // Set directly and not through follow, whose clamp would hold the mark at the stage's
            // edge while he walks off it.
            if (homeTower && homeTower->applicantsBad)
                homeTower->applicantsBad->setX(applicant->x() + kMarkRight);
            // Clearing the id ends the walk out, so the next frame takes the waiting branch. The
            // clip is hidden and put back at the start, but applicantArt itself is not replaced
            // here.
            if (applicant->x() > kStageWidth) {
                applicants.kickApplicantId.clear();
                applicant->setVisible(false);
                applicant->setX(kApplicantStartX);
                if (homeTower && homeTower->applicantsBad)
                    homeTower->applicantsBad->setVisible(false);
            }
        }
    }

    if (!customerId.empty()) {
        if (MovieClip* customer = FigureArt::clip(customerArt.get())) {
            if (customerState == FigureState::STOP || customerState == FigureState::MOVE) {
                FigureMotion::stopOrWalk(*customer, customerState, countForWalkAndStop,
                                         STAFF_ART_WIDTH);
                if (customerState == FigureState::MOVE)
                    FigureMotion::pace(*customer, 1, kCustomerLeft, kFloorRight, STAFF_ART_WIDTH);
            }
            follow(*customer, homeTower ? homeTower->eventProjectBtn.get() : nullptr);
        }
    }

    // Must come after the staff loop, as the count is complete only then.
    applyKeyboardVolume(countSittingStaff);
    reportDeskBonus();

    // The tick lets a visitor in by its state alone; the walk plays while it roams.
    if (MovieClip* spy = FigureArt::clip(spyArt.get()); spy && spyState == FigureState::MOVE) {
        spy->play();
        // The spy and the reporter do not go through stopOrWalk, so they pace without the pauses
        // the staff make.
        FigureMotion::pace(*spy, kSpyStep, kSpyLeft, kSpyRight, kSpyWidth);
    }
    if (MovieClip* reporter = FigureArt::clip(reporterArt.get());
        reporter && reporterState == FigureState::MOVE) {
        reporter->play();
        FigureMotion::pace(*reporter, kReporterStep, kFloorLeft, kFloorRight, kReporterWidth);
    }
}

// Called in each frame, so the countdowns follow the scrolling without a scroll listener.
void Main::checkVisibleFloor() {
    if (!homeTower) return;
    // The scroll position's sign is dropped, since the texts' y is compared as a distance down
    // from the tower's top.
    const double top = std::abs(homeTower->verticalScrollPosition());
    const double screenHeight = gamerScreenHeight.value_or(homeTower->viewHeight());
    for (const auto& text : homeTower->projectRemainTimeArray) {
        if (!text) continue;
        // Both edges count as in view: with top 500 and height 800, a text at 499 is hidden and
        // those from 500 to 1300 are shown. A text in view that reads "0s" is left as it is, so a
        // finished countdown that was hidden is not brought back.
        if (top > text->y() || top + screenHeight < text->y())
            text->setVisible(false);
        else if (text->text() != "0s")
            text->setVisible(true);
    }
}

// Returns null without a tower or without art. It also sets applicantState to STOP, so callers
// have to apply a kept or a walking state after this call, not before.
Main::ObjectRef Main::makeApplicantArt(const std::string& staffId) {
    if (!homeTower) return nullptr;
    auto art = FigureArt::make("staff" + staffId + "_", FigureMotion::WALK_FPS);
    if (!art) return nullptr;
    art->setPosition(kApplicantStartX,
                     TowerGeometry::lobbyTop(tower.currentMaxFloorNum) + kLobbyFigureY);
    FigureMotion::stand(*art);
    applicantState = FigureState::STOP;
    homeTower->figureLayer().addChild(art);
    return art;
}

void Main::createApplicantArt() {
    // Cleared first so that the early returns below leave no earlier figure for the frame loop to
    // drive.
    applicantArt = nullptr;
    if (applicants.kickApplicantId.empty()) {
        if (applicants.keepApplicantIdArray.empty()) {
            if (homeTower && homeTower->applicantsListBtn)
                homeTower->applicantsListBtn->setVisible(false);
            return;
        }
        // Of several waiting applicants only the last in the list is shown in the lobby.
        applicantArt = makeApplicantArt(applicants.keepApplicantIdArray.back());
        if (homeTower && homeTower->applicantsListBtn)
            homeTower->applicantsListBtn->setVisible(true);
        auto* art = FigureArt::clip(applicantArt.get());
        if (!art) return;
        if (beforeApplicantArt) {
            art->setX(beforeApplicantArt->x);
            if (beforeApplicantArt->facing < 0) art->setScaleX(-FigureMotion::PIXEL_SCALE);
        }
        // 0 means that no state was kept, and the STOP set by makeApplicantArt stands.
        if (beforeApplicantState != 0) applicantState = beforeApplicantState;
        if (applicantState == FigureState::MOVE) FigureMotion::walk(*art);
        // Places the button at once, so it does not show at its old spot until the next frame.
        follow(*art, homeTower ? homeTower->applicantsListBtn.get() : nullptr);
    } else if (applicants.kickApplicantArtPositionX < kStageWidth) {
        // Reached only while his position is still on the stage; at or past its right edge no
        // figure is made.
        applicantArt = makeApplicantArt(applicants.kickApplicantId);
        if (homeTower && homeTower->applicantsListBtn)
            homeTower->applicantsListBtn->setVisible(false);
        auto* art = FigureArt::clip(applicantArt.get());
        if (!art) return;
        art->setX(applicants.kickApplicantArtPositionX);
        applicantState = FigureState::MOVE;
        FigureMotion::walk(*art);
        if (homeTower && homeTower->applicantsBad) {
            homeTower->applicantsBad->setVisible(true);
            homeTower->applicantsBad->setX(art->x() + kMarkRight);
        }
    }
}

// Notes where the figures stand before home is taken down, for createStaffs and createApplicantArt
// to restore. It has to run while the art references are still set.
void Main::keepHomeFigures() {
    // An absent figure gives nullopt and not a position of 0, so createApplicantArt can tell it
    // apart and leave the new figure at its start.
    const auto kept = [](const ObjectRef& art) -> std::optional<KeptFigure> {
        if (!art) return std::nullopt;
        return KeptFigure{art->x(), art->scaleX()};
    };
    beforeApplicantArt = kept(applicantArt);
    beforeApplicantState = applicantState;
    beforeCustomerArt = kept(customerArt);
    beforeCustomerState = customerState;
    beforeSpyArt = kept(spyArt);
    beforeReporterArt = kept(reporterArt);
    // The references are let go only after their positions have been read above.
    applicantArt = customerArt = spyArt = reporterArt = nullptr;

    const size_t slots = staffArtArray.size();
    // Slots without a figure keep these defaults; createStaffs reads 0 in the position and state
    // arrays as nothing kept.
    beforeStaffArtArray.assign(slots, 0);
    beforeStaffArtDirectionArray.assign(slots, FigureMotion::PIXEL_SCALE);
    beforeStaffStateArray.assign(slots, 0);
    for (size_t slot = 0; slot < slots; ++slot) {
        if (!staffArtArray[slot]) continue;
        beforeStaffArtArray[slot] = staffArtArray[slot]->x();
        beforeStaffArtDirectionArray[slot] = staffArtArray[slot]->scaleX();
        if (inRange(staffStateArray, static_cast<int64_t>(slot)))
            beforeStaffStateArray[slot] = staffStateArray[slot];
    }
    staffArtArray.assign(slots, nullptr);
    staffSitArtArray.assign(slots, nullptr);
}

}  // namespace game
