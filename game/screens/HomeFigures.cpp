// The staff figures of the home tower and the frame loop of home: staff walk about, run to their
// desks when a project starts and work there; the applicant waits in the lobby or walks out, the
// customer paces at the lobby's end, the spy and the reporter roam their floors. The loop also
// counts the beginner's bonus box, hides the countdowns out of view, sets the keyboard clatter
// and reports the desk bonuses.
#include <algorithm>
#include <cmath>

#include "game/screens/HomeFigures.hpp"

#include "game/Root.hpp"
#include "game/app/DesignStage.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/state/Session.hpp"
#include "game/utils/InRange.hpp"
#include "game/view/figures/DeskGeometry.hpp"
#include "game/view/figures/FigureArt.hpp"
#include "game/view/figures/FigureMotion.hpp"
#include "game/view/figures/FigureState.hpp"
#include "game/view/tower/TowerArt.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/display/Image.hpp"
#include "platform/runtime/Random.hpp"

namespace game::screens {

using platform::display::Event;
using platform::display::MovieClip;

namespace {

// Distance of a lobby figure below the top of the lobby, which itself moves down as floors are
// added.
constexpr double kLobbyFigureY = 93;
// The applicant's starting place, by the door. He is also put back here once a refused one has
// left the stage.
constexpr double kApplicantStartX = 18;
// Where the pacing figures turn: staff and the reporter across their floor, the applicant at
// the lobby's left, the customer at its right end, the spy a little wider.
constexpr double kFloorLeft = 78, kFloorRight = 562;
constexpr double kApplicantRight = 112;
// The customer turns back at kFloorRight, so he keeps to the strip from 528 to 562 at the lobby's
// right end.
constexpr double kCustomerLeft = 528;
constexpr double kSpyLeft = 72, kSpyRight = 568;
constexpr double kSpyWidth = 72, kReporterWidth = 78;
constexpr double kSpyStep = 0.5, kReporterStep = 0.7;
// The list button and the refusal mark follow the applicant, and the proposal the customer.
constexpr double kMarkRight = 12, kMarkLeft = -84;

// A slot can be empty in two ways: it has no id at all, or its id is zero. The first test must
// come first, as the id is read only when there is one.
bool isFilled(const StaffData& staff) {
    return staff.staffId && !equalsZero(staff.staffId);
}

// Stress up to 30 shows the good face, 31 to 70 the normal one and 71 upwards the bad one.
const char* stressFace(int32_t stress) {
    return stress < 31 ? "faceGoodMini" : stress < 71 ? "faceNormalMini" : "faceBadMini";
}

// The list button and the refusal mark over a lobby figure, by the way it faces, kept whole on
// the stage while the figure walks by the wall.
void follow(const platform::display::DisplayObject& figure,
            platform::display::DisplayObject* mark) {
    if (!mark) return;
    // A figure at x 18 facing right puts the mark at 30. Facing left it would be 18 - 84 = -66,
    // which the clamp brings to 0.
    const double x = figure.x() + (FigureMotion::facesRight(figure) ? kMarkRight : kMarkLeft);
    // The inner max keeps the upper bound from falling below 0 for a mark wider than the stage,
    // since std::clamp needs its bounds in order.
    mark->setX(std::clamp(x, 0.0, std::max(0.0, kStageWidth - mark->width())));
}

}  // namespace

// Only takes in the records and services. No art is made until createStaffs and createApplicantArt
// run, which need the tower's container.
HomeFigures::HomeFigures(Records records, Home home, Dialogs& dialogs, GameSounds& sounds,
                         TopBar& topBar, Wiring wiring)
    : figures(records.figures),
      roster(records.roster),
      tower(records.tower),
      applicants(records.applicants),
      player(records.player),
      garage(records.garage),
      home_(std::move(home)),
      dialogs_(dialogs),
      sounds_(sounds),
      topBar_(topBar),
      wiring_(std::move(wiring)) {}

// Makes a walking and a sitting clip for each employee with a desk on an open floor, and puts them
// back as keepHomeFigures left them. The arrays are indexed by roster slot, and a slot without
// figures stays null, which staffAnimation passes over.
void HomeFigures::createStaffs() {
    const size_t slots = static_cast<size_t>(std::max(roster.slotLimit, 0));
    staffArtArray.assign(slots, nullptr);
    staffSitArtArray.assign(slots, nullptr);
    // Resizing leaves the states already there alone and gives only new slots STOP.
    figures.staffStateArray.resize(slots, FigureState::STOP);
    platform::ui::ScrollContainer* container = home_.container();
    if (!container) return;
    platform::display::Sprite& towerView = container->content();
    auto& random = platform::runtime::Random::shared();

    for (size_t slot = 0; slot < slots && slot < roster.slots.size(); ++slot) {
        const StaffData& staff = roster.slots[slot];
        const int32_t floor = textToInt(staff.staffFloor);
        const int32_t room = textToInt(staff.staffRoom);
        // Left out are empty slots, staff without a floor or on one not yet open, and staff
        // without a valid room. The room test also guards the desk lookup below.
        if (!isFilled(staff) || floor < 1 || floor > tower.currentMaxFloorNum ||
            !DeskGeometry::isRoom(room))
            continue;
        const std::string& id = *staff.staffId;
        auto walker = FigureArt::make("staff" + id + "_", FigureMotion::WALK_FPS);
        // Each sitter gets its own whole frame rate from 6 to 15, so the desks do not move in
        // step. A draw of 0.47 gives 4 + 6 = 10.
        auto sitter = FigureArt::make("staff" + id + "Sit_", std::floor(random.next() * 10) + 6);
        // The frame loop swaps one clip for the other, so an employee gets both or neither.
        if (!walker || !sitter) continue;
        const DeskGeometry::Room& desk = DeskGeometry::room(room);
        const double top = TowerGeometry::floorTop(floor, tower.currentMaxFloorNum);

        // An x of 0 stands for nothing kept, which is also what keepHomeFigures writes for a slot
        // without a figure. The walker then starts at its desk's own place.
        const double keptX = inRange(figures.beforeStaffArtArray, static_cast<int64_t>(slot))
                                 ? figures.beforeStaffArtArray[slot]
                                 : 0;
        const int32_t keptState = inRange(figures.beforeStaffStateArray, static_cast<int64_t>(slot))
                                      ? figures.beforeStaffStateArray[slot]
                                      : 0;
        walker->setPosition(keptX != 0 ? keptX : desk.walkX, top + DeskGeometry::WALK_Y);
        FigureMotion::stand(*walker);
        // A state of 0 likewise means nothing kept and becomes STOP.
        figures.staffStateArray[slot] = keptState != 0 ? keptState : FigureState::STOP;
        if (keptX != 0) {
            // The scale is set directly because the kept x was read while the figure faced this
            // way, so the two belong together.
            if (inRange(figures.beforeStaffArtDirectionArray, static_cast<int64_t>(slot)) &&
                figures.beforeStaffArtDirectionArray[slot] == -FigureMotion::PIXEL_SCALE)
                walker->setScaleX(-FigureMotion::PIXEL_SCALE);
            // The figure was set standing above, so one that was walking when home was left has to
            // be started again.
            if (keptState == FigureState::MOVE) FigureMotion::walk(*walker);
        }

        // The desk's x is the anchor in either facing: facing left, the picture lies left of it.
        sitter->setPosition(desk.sitX, top + DeskGeometry::SIT_Y);
        if (!desk.sitFacesRight) sitter->setScaleX(-FigureMotion::PIXEL_SCALE);
        sitter->play();

        // The face goes into the tower's batch as a quad, and the image is only a local used to
        // place it. It shows the stress at the time of this build, and the frame loop does not
        // touch it.
        if (TowerArt* art = home_.art(); art && Root::assets)
            if (auto face = Root::assets->getTexture(stressFace(textToInt(staff.staffStress)))) {
                platform::display::Image image(face);
                image.setPosition(desk.stressFaceX, top + DeskGeometry::STRESS_FACE_Y);
                art->batch().addQuad(image);
            }

        // The sitter is added first, so the walker is drawn in front of it.
        towerView.addChild(sitter);
        towerView.addChild(walker);
        staffArtArray[slot] = walker;
        staffSitArtArray[slot] = sitter;
    }

    // A floor whose project runs is at work, whatever was kept.
    const int32_t projects = GameSetting::MAX_AVAIL_FLOOR * 3;
    // Three entries to a floor, so entry 5 belongs to floor 5 / 3 + 1 = 2. An entry counts as
    // running when it has a start time and its complete flag is 0.
    for (int32_t k = 0; k < projects; ++k) {
        if (!inRange(tower.projectStartTimeArray, k) || tower.projectStartTimeArray[k] == -1)
            continue;
        if (!inRange(tower.projectCompleteArray, k) || tower.projectCompleteArray[k] != 0) continue;
        for (size_t slot = 0; slot < slots && slot < roster.slots.size(); ++slot)
            if (textToInt(roster.slots[slot].staffFloor) == k / 3 + 1)
                figures.staffStateArray[slot] = FigureState::SIT;
    }

    // Each call adds another listener, so this method should run once for each container; twice on
    // the same one would play every frame's work double.
    container->addEventListener(Event::ENTER_FRAME, [this](Event&) { staffAnimation(); });
}

// One frame of home. The staff states are settled first, because the CEO's visibility and the
// keyboard sound further down depend on them.
void HomeFigures::staffAnimation() {
    // The beginner's bonus box counts a second every 60 frames until its hour is over.
    if (beginnersWings && LocalSaveData::endTimeBeginnersWings() != -1) {
        if (isBeginnersWingsEnabled()) {
            beginnersWings->setVisible(true);
            // The count reaches 60 on the sixtieth frame, when the box ticks and the count starts
            // again.
            if (++countForBeginnersWings > 59) {
                calcBeginnersWingsTimer();
                countForBeginnersWings = 0;
            }
        } else {
            // The hour is over: the box goes, projects take their full time again and -1 is saved.
            // With no box left, the block is skipped from the next frame on.
            beginnersWings->removeFromParent(true);
            beginnersWings = nullptr;
            tower.projectTimeBonusRatio = 1;
            LocalSaveData::endTimeBeginnersWings(-1);
        }
    }

    checkVisibleFloor();

    // One frame count is handed to stopOrWalk for the staff, the applicant and the customer alike.
    ++countForWalkAndStop;
    // Counted afresh each frame by the SIT branch below, and read by the keyboard sound after the
    // loop.
    figures.countSittingStaff = 0;

    for (size_t slot = 0; slot < staffArtArray.size(); ++slot) {
        MovieClip* walker = staffArtArray[slot].get();
        MovieClip* sitter = staffSitArtArray[slot].get();
        if (!walker || !sitter || !inRange(figures.staffStateArray, static_cast<int64_t>(slot)))
            continue;
        // A reference, so a change of state made in this pass is kept in the figures' state and
        // seen by the tests that follow.
        int32_t& state = figures.staffStateArray[slot];
        if (state == FigureState::STOP || state == FigureState::MOVE) {
            walker->setVisible(true);
            sitter->setVisible(false);
            sitter->pause();
            FigureMotion::stopOrWalk(*walker, state, countForWalkAndStop, STAFF_ART_WIDTH);
            // Tested after stopOrWalk, so a state changed by that call already counts in this
            // frame.
            if (state == FigureState::MOVE)
                FigureMotion::pace(*walker, 1, kFloorLeft, kFloorRight, STAFF_ART_WIDTH);
        }
        // The branches are separate ifs and their order matters: a runner who arrives turns to SIT
        // here, and the next test seats him in the same frame.
        if (state == FigureState::RUN) {
            walker->setVisible(true);
            walker->play();
            sitter->setVisible(false);
            const int32_t room = textToInt(roster.slots[slot].staffRoom);
            if (FigureMotion::runToward(*walker, DeskGeometry::room(room).runTarget,
                                        STAFF_ART_WIDTH))
                state = FigureState::SIT;
        }
        if (state == FigureState::SIT) {
            ++figures.countSittingStaff;
            walker->setVisible(false);
            sitter->setVisible(true);
            const StaffData& staff = roster.slots[slot];
            const int32_t desk =
                DeskGeometry::deskIndex(textToInt(staff.staffFloor), textToInt(staff.staffRoom));
            const bool incident =
                (inRange(tower.brokenPCArray, desk) && tower.brokenPCArray[desk] == 1) ||
                (inRange(tower.sleepingStaffArray, desk) && tower.sleepingStaffArray[desk] == 1);
            // A broken computer or a nap halts the work at that desk. deskIncidentTap clears the
            // flag, and the next frame sets the sitter going again if no other incident is left.
            if (incident)
                sitter->pause();
            else
                sitter->play();
        }
    }

    // The CEO leaves his vehicle to run to his desk, and stays hidden while he drives.
    if (!staffArtArray.empty() && staffArtArray[0] && !figures.staffStateArray.empty()) {
        // Slot 0 is the CEO. This has to come after the staff loop, which shows each walker that
        // stands or paces and would undo the hiding.
        MovieClip& ceo = *staffArtArray[0];
        if (figures.staffStateArray[0] == FigureState::RUN) {
            if (wiring_.isParkingFloorShown()) wiring_.toggleVovorInVehicle("");
            ceo.setVisible(true);
        } else if (figures.staffStateArray[0] == FigureState::SIT) {
            ceo.setVisible(false);
        } else {
            ceo.setVisible(!LocalSaveData::isVovorInVehicle());
        }
    }

    // The lobby's applicant, or the refused one on his way out.
    if (MovieClip* applicant = FigureArt::clip(applicantArt.get())) {
        // While a refused applicant is still walking out he has the lobby to himself; those kept
        // are handled again once kickApplicantId is empty.
        if (applicants.kickApplicantId.empty()) {
            if (!applicants.keepApplicantIdArray.empty()) {
                if (Session::isTutorialOn == 1) {
                    // Through the first tutorial he waits by the door, where the finger points.
                    FigureMotion::face(*applicant, true, STAFF_ART_WIDTH);
                    // Set after the turn, so that he stands at exactly this x whichever way he
                    // faced before.
                    applicant->setX(kApplicantStartX);
                    FigureMotion::stand(*applicant);
                } else if (figures.applicantState == FigureState::STOP ||
                           figures.applicantState == FigureState::MOVE) {
                    FigureMotion::stopOrWalk(*applicant, figures.applicantState,
                                             countForWalkAndStop, STAFF_ART_WIDTH);
                    if (figures.applicantState == FigureState::MOVE)
                        FigureMotion::pace(*applicant, 1, kFloorLeft, kApplicantRight,
                                           STAFF_ART_WIDTH);
                }
                // Called in the tutorial too, so the button stands beside him there as well.
                follow(*applicant, home_.applicantsListBtn());
                follow(*applicant, home_.applicantsBad());
            }
        } else {
            // The place is counted in the applicants' record and not in the clip, so
            // createApplicantArt can go on from it when home is built again. He moves one unit a
            // frame.
            applicants.kickApplicantArtPositionX += 1;
            applicant->setX(applicants.kickApplicantArtPositionX);
            if (auto* bad = home_.applicantsBad()) bad->setX(applicant->x() + kMarkRight);
            // Once he is past the right edge, clearing the id ends the walk. The clip is hidden
            // and put back at the door, and the refusal mark goes with him.
            if (applicant->x() > kStageWidth) {
                applicants.kickApplicantId.clear();
                applicant->setVisible(false);
                applicant->setX(kApplicantStartX);
                if (auto* bad = home_.applicantsBad()) bad->setVisible(false);
            }
        }
    }

    if (!figures.customerId.empty()) {
        if (MovieClip* customer = FigureArt::clip(customerArt.get())) {
            if (figures.customerState == FigureState::STOP ||
                figures.customerState == FigureState::MOVE) {
                FigureMotion::stopOrWalk(*customer, figures.customerState, countForWalkAndStop,
                                         STAFF_ART_WIDTH);
                if (figures.customerState == FigureState::MOVE)
                    FigureMotion::pace(*customer, 1, kCustomerLeft, kFloorRight, STAFF_ART_WIDTH);
            }
            // The proposal button follows even while he stands, as its place depends on the way he
            // faces.
            follow(*customer, home_.eventProjectBtn());
        }
    }

    // Must come after the staff loop, which has only now finished counting who sits at work.
    sounds_.applyKeyboardVolume(figures.countSittingStaff);
    // Runs once a frame, and reportDeskBonus measures its quiet time by these calls.
    reportDeskBonus();

    // The tick lets a visitor in by its state alone; the walk plays while it roams.
    if (MovieClip* spy = FigureArt::clip(spyArt.get());
        spy && figures.spyState == FigureState::MOVE) {
        spy->play();
        FigureMotion::pace(*spy, kSpyStep, kSpyLeft, kSpyRight, kSpyWidth);
    }
    if (MovieClip* reporter = FigureArt::clip(reporterArt.get());
        reporter && figures.reporterState == FigureState::MOVE) {
        reporter->play();
        FigureMotion::pace(*reporter, kReporterStep, kFloorLeft, kFloorRight, kReporterWidth);
    }
}

// Hides the countdowns that lie outside the part of the tower on screen. The texts belong to home
// and may be missing, singly or as a whole list.
void HomeFigures::checkVisibleFloor() {
    platform::ui::ScrollContainer* container = home_.container();
    if (!container) return;
    // The scroll position is taken without its sign, so the comparison with the texts' y holds
    // whichever way the container counts.
    const double top = std::abs(container->verticalScrollPosition());
    const double screenHeight = home_.screenHeight.value_or(container->viewHeight());
    const auto* countdowns = home_.countdowns();
    if (!countdowns) return;
    for (const auto& text : *countdowns) {
        if (!text) continue;
        // With the top at 300 and a height of 800, a text at y 1200 is hidden, since 1100 is less
        // than 1200. One exactly on either edge still counts as in view.
        if (top > text->y() || top + screenHeight < text->y())
            text->setVisible(false);
        else if (text->text() != "0s")
            text->setVisible(true);
    }
}

// Serves both the waiting applicant and the refused one. It gives null without a container or art.
// It also resets applicantState to STOP, so a caller that wants another state must set it
// afterwards.
HomeFigures::ObjectRef HomeFigures::makeApplicantArt(const std::string& staffId) {
    platform::ui::ScrollContainer* container = home_.container();
    if (!container) return nullptr;
    auto art = FigureArt::make("staff" + staffId + "_", FigureMotion::WALK_FPS);
    if (!art) return nullptr;
    art->setPosition(kApplicantStartX,
                     TowerGeometry::lobbyTop(tower.currentMaxFloorNum) + kLobbyFigureY);
    FigureMotion::stand(*art);
    figures.applicantState = FigureState::STOP;
    container->content().addChild(art);
    return art;
}

// Puts the right applicant in the lobby: the refused one if he is still on his way out, otherwise
// the last of those kept. With nobody there the list button is hidden.
void HomeFigures::createApplicantArt() {
    applicantArt = nullptr;
    if (applicants.kickApplicantId.empty()) {
        if (applicants.keepApplicantIdArray.empty()) {
            if (auto* list = home_.applicantsListBtn()) list->setVisible(false);
            return;
        }
        applicantArt = makeApplicantArt(applicants.keepApplicantIdArray.back());
        if (auto* list = home_.applicantsListBtn()) list->setVisible(true);
        auto* art = FigureArt::clip(applicantArt.get());
        if (!art) return;
        // Nothing is kept before the first leave of home, and he then stays at the door as
        // makeApplicantArt placed him.
        if (figures.beforeApplicantArt) {
            art->setX(figures.beforeApplicantArt->x);
            if (figures.beforeApplicantArt->facing < 0) art->setScaleX(-FigureMotion::PIXEL_SCALE);
        }
        // Has to follow makeApplicantArt, which has just set STOP. A kept state of 0 means there
        // is none to restore.
        if (figures.beforeApplicantState != 0)
            figures.applicantState = figures.beforeApplicantState;
        if (figures.applicantState == FigureState::MOVE) FigureMotion::walk(*art);
        // Places the button at once, so it does not show at its old spot until the next frame.
        follow(*art, home_.applicantsListBtn());
    } else if (applicants.kickApplicantArtPositionX < kStageWidth) {
        // Reached only while he is still short of the right edge; he goes on from the place
        // counted so far, and the list button is hidden meanwhile.
        applicantArt = makeApplicantArt(applicants.kickApplicantId);
        if (auto* list = home_.applicantsListBtn()) list->setVisible(false);
        auto* art = FigureArt::clip(applicantArt.get());
        if (!art) return;
        art->setX(applicants.kickApplicantArtPositionX);
        figures.applicantState = FigureState::MOVE;
        FigureMotion::walk(*art);
        if (auto* bad = home_.applicantsBad()) {
            bad->setVisible(true);
            bad->setX(art->x() + kMarkRight);
        }
    }
}

// Notes where each figure is, how it faces and what it was doing, then lets go of the art. It must
// run while the figures still exist, before the tower is taken down, and createStaffs and
// createApplicantArt read the notes on return.
void HomeFigures::keepHomeFigures() {
    const auto kept = [](const ObjectRef& art) -> std::optional<HomeFiguresState::KeptFigure> {
        if (!art) return std::nullopt;
        // The facing is kept as the horizontal scale, whose sign tells left from right.
        return HomeFiguresState::KeptFigure{art->x(), art->scaleX()};
    };
    figures.beforeApplicantArt = kept(applicantArt);
    figures.beforeApplicantState = figures.applicantState;
    figures.beforeCustomerArt = kept(customerArt);
    figures.beforeCustomerState = figures.customerState;
    figures.beforeSpyArt = kept(spyArt);
    figures.beforeReporterArt = kept(reporterArt);
    // Only after the notes above are taken, as they read these very references.
    applicantArt = customerArt = spyArt = reporterArt = nullptr;

    const size_t slots = staffArtArray.size();
    // The defaults matter to createStaffs: x 0 and state 0 mean nothing kept, and the positive
    // scale means facing right.
    figures.beforeStaffArtArray.assign(slots, 0);
    figures.beforeStaffArtDirectionArray.assign(slots, FigureMotion::PIXEL_SCALE);
    figures.beforeStaffStateArray.assign(slots, 0);
    for (size_t slot = 0; slot < slots; ++slot) {
        if (!staffArtArray[slot]) continue;
        figures.beforeStaffArtArray[slot] = staffArtArray[slot]->x();
        figures.beforeStaffArtDirectionArray[slot] = staffArtArray[slot]->scaleX();
        if (inRange(figures.staffStateArray, static_cast<int64_t>(slot)))
            figures.beforeStaffStateArray[slot] = figures.staffStateArray[slot];
    }
    // The arrays keep their length and hold null, so a frame that still runs finds no figure and
    // moves nothing.
    staffArtArray.assign(slots, nullptr);
    staffSitArtArray.assign(slots, nullptr);
}

}  // namespace game::screens
