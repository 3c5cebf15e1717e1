// The one-second tick: it alone decides when countdowns end and when visitors, broken
// computers and sleepers turn up. What happens then is the called member's business.
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/CacheSaveData.hpp"
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/CustomerRules.hpp"
#include "game/app/tables/DeskIncidents.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/app/tables/TradeTicketRules.hpp"
#include "game/app/tables/VideoRewards.hpp"
#include "game/app/tables/VisitorRules.hpp"
#include "game/main/TowerDice.hpp"
#include "game/screens/BankDesk.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/CampusDesk.hpp"
#include "game/screens/CubeStore.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/LobbyDesk.hpp"
#include "game/screens/LobbyWindow.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/RewardedAds.hpp"
#include "game/screens/Stores.hpp"
#include "game/screens/TopBarLevel.hpp"
#include "game/screens/TowerWorks.hpp"
#include "game/screens/TradeTicketClock.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/state/ProjectTimes.hpp"
#include "game/utils/InRange.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/figures/FigureState.hpp"
#include "platform/runtime/App.hpp"

namespace game {

namespace {

// Moves the game's shared clock on by one second per call, then lets projects, applicants, the
// customer, desk incidents, trade tickets, visitors and the gift box react to the new time in that
// fixed order. The lasting state sits in tower, roster, applicants and figures, and it advances
// whichever window is open; most drawing on top of it is guarded by the current window or a null
// test. Applicants and desk incidents are rolled with TowerDice, while the coming of the customer,
// the spy, the reporter and the gift box is rolled from a seed and the clock. The home badge is
// set after those steps because it sums up their results.
constexpr int32_t kGaugeWidth = 78;
// Seconds the gift box stays; the spy and the reporter go by VisitorRules::STAY instead.
constexpr int32_t kVisitorStay = 180;
constexpr int32_t kStockPeriod = 180;
constexpr int32_t kBackgroundTicks = 180;
// Until this server time a special applicant may turn out to be the summer guest.
constexpr int64_t kSummerGuestUntil = 1437609599;
constexpr const char* kSummerGuestId = "4100";

// A null object is skipped, so callers can pass parts of a screen that may not have been built.
template <typename Ref>
void show(const Ref& object, bool shown) {
    if (object) object->setVisible(shown);
}

void setText(const platform::core::Ref<platform::display::TextField>& field,
             const std::string& text) {
    if (field) field->setText(text);
}

// A gauge of 78 units shows what is left of the whole; empty when there is no whole.
void setGauge(const platform::core::Ref<platform::display::DisplayObject>& gauge, int64_t remain,
              int64_t total) {
    if (!gauge) return;
    // With 30 of 120 seconds left the width is 78 * 30 / 120 = 19.5. The casts keep the division
    // from being cut to a whole number, and a negative remainder gives 0.
    gauge->setWidth(total > 0 ? std::max<double>(0, kGaugeWidth * static_cast<double>(remain) /
                                                        static_cast<double>(total))
                              : 0);
}

// Writes the whole list and flushes at once. The tick calls it only after a flag has changed, so
// quiet seconds cost no write.
void saveFlags(const char* key, const std::vector<int32_t>& flags) {
    auto& save = LocalSaveData::getData();
    save.setList(key, nlohmann::json(flags));
    save.flush();
}

}  // namespace

void Main::gameTimerHandler() {
    const bool onHome = windowRouter.current() == screens::HOME_WINDOW;
    // The tower's gauges count down while home is shown.
    screens::HomeTower* shownTower = onHome ? home->homeTower.get() : nullptr;
    // The steps below that take clock all work with this same second. Countdowns move by exactly
    // one per call, so the handler has to run once a second to keep pace with the server's time.
    const int64_t clock = ++Session::timeStampFromServer;

    campusDesk->tick(clock);

    // Projects, floor by floor.
    int32_t busyFloors = 0;
    bool anyCollectable = false;
    for (int32_t f = 1; f <= tower.currentMaxFloorNum; ++f) {
        bool hasProject = false;
        bool hasDone = false;
        // The cards of the floor shown count down with the tower.
        if (floorRoom->isFloorViewShown(f)) floorRoom->floorView->tick();
        for (int32_t s = 1; s <= 3; ++s) {
            // Projects lie in one flat list, three to a floor, with floors and slots counted from
            // 1: slot 3 of floor 2 is (2 - 1) * 3 + (3 - 1) = 5.
            const int32_t k = (f - 1) * 3 + (s - 1);
            // A start time of -1 marks an empty slot; an index beyond the list is treated the same
            // way.
            if (!inRange(tower.projectStartTimeArray, k) || tower.projectStartTimeArray[k] == -1)
                continue;
            hasProject = true;
            const size_t floorAt = static_cast<size_t>(f - 1);
            if (inRange(tower.projectCompleteArray, k) && tower.projectCompleteArray[k] == 1) {
                hasDone = true;
                // Only the text list is tested for length. The gauge, background and button lists
                // are read with the same index, so they have to hold as many floors.
                if (shownTower && inRange(shownTower->projectRemainTimeArray, f - 1)) {
                    setText(shownTower->projectRemainTimeArray[floorAt],
                            NumberFormat::secondToHour(0));
                    setGauge(shownTower->projectRedGageArray[floorAt], 0, 0);
                }
                // Leaves before the time is worked out, so a project already marked done is not
                // asked to finish again.
                continue;
            }
            // The project's times depend on how many staff the floor has, so they are counted
            // afresh from the roster, whose floor numbers are stored as text.
            int32_t staffOnFloor = 0;
            for (const StaffData& staff : roster.slots)
                if (textToInt(staff.staffFloor) == f) ++staffOnFloor;
            const ProjectTimes times =
                projects->getProjectTimes(projects->getProjectRequireTime(f, s), staffOnFloor, k);
            const int64_t remain = std::max(times.projectRemainTime, 0);
            if (shownTower && inRange(shownTower->projectRemainTimeArray, f - 1)) {
                // The three slots of a floor share one text and one gauge, so what stays on view
                // is the last occupied slot.
                setText(shownTower->projectRemainTimeArray[floorAt],
                        NumberFormat::secondToHour(remain));
                setGauge(shownTower->projectRedGageArray[floorAt], remain,
                         times.projectOriginalTime);
            }
            // Asked again every tick until an answer marks the project done.
            if (remain < 1) projects->projectFinish(k);
        }
        const size_t floorAt = static_cast<size_t>(f - 1);
        if (hasProject) {
            ++busyFloors;
            if (hasDone) anyCollectable = true;
        } else if (inRange(tower.isStaffExistOnFloorArray, f) &&
                   tower.isStaffExistOnFloorArray[f] == 1) {
            // A floor with staff but no project still counts as busy when someone's stress is 100
            // or more, which keeps it out of the idle floors below. One such person is enough, and
            // the break stops the floor from being counted twice. Note that
            // isStaffExistOnFloorArray is read with the floor number itself, not with floor - 1.
            for (const StaffData& staff : roster.slots)
                if (textToInt(staff.staffFloor) == f && textToInt(staff.staffStress) > 99) {
                    ++busyFloors;
                    break;
                }
        }
        if (shownTower && inRange(shownTower->projectRemainTimeArray, f - 1)) {
            // One finished project is enough to swap the floor's gauge for its reward button, even
            // if another slot is still running.
            const bool counting = hasProject && !hasDone;
            show(shownTower->projectGageBackImgArray[floorAt], counting);
            show(shownTower->projectRedGageArray[floorAt], counting);
            show(shownTower->projectRemainTimeArray[floorAt], counting);
            show(shownTower->getRewardBtnArray[floorAt], hasProject && hasDone);
        }
    }

    // Start-all and collect-all, for big towers only.
    if (shownTower && tower.currentMaxFloorNum >= 20) {
        // With 12 staffed floors of which 9 are busy, 3 are idle and start-all is shown; at zero
        // or below it is hidden.
        const int32_t idle = tower.isStaffExistOnFloorNum - busyFloors;
        const auto& work = shownTower->allWorkBtn;
        const double offset =
            shownTower->driveToCampusBtn && shownTower->driveToCampusBtn->visible() ? 90 : 0;
        if (work) {
            // Placed even when it is about to be hidden, because collect-all takes over this
            // position when start-all is not shown. With the campus button visible, start-all
            // stands at 102 and collect-all at 192, or at 102 if start-all is hidden.
            work->setX(12 + offset);
            work->setVisible(idle > 0);
        }
        if (const auto& collect = shownTower->allMoneyGetBtn) {
            collect->setVisible(anyCollectable);
            const bool workShown = work && work->visible();
            collect->setX(workShown ? 102 + offset : (work ? work->x() : 12));
        }
    }

    // Applicants.
    const int32_t lobbyLevel =
        tower.officeUpgradeInfoArray.empty() ? 0 : textToInt(tower.officeUpgradeInfoArray[0]);
    if (applicants.kickApplicantId.empty()) {
        const int32_t interval =
            lobbyLevel == 0 ? Applicants::APPLICANT_TIME_COUNT1 : Applicants::APPLICANT_TIME_COUNT2;
        // An applicant comes only on a second that divides evenly by the interval. If the
        // applicant window is open or the waiting list is full at that moment, the chance is
        // dropped rather than put off to the next tick.
        if (windowRouter.current() != screens::LOBBY_APPLICANT_WINDOW && clock % interval == 0 &&
            static_cast<int32_t>(applicants.keepApplicantIdArray.size()) < home->maxKeepNum) {
            const int32_t grade = TowerDice::applicantGrade(lobbyLevel, TowerDice::roll(100));
            applicants.keepApplicantIdArray.push_back(TowerDice::pickStaffId(grade));
            applicants.saveWaiting();
            // The old picture goes even when home is not shown, since it no longer matches the
            // newest applicant; a new one is made only on home.
            if (home->homeFigures->applicantArt) {
                home->homeFigures->applicantArt->removeFromParent(true);
                home->homeFigures->applicantArt = nullptr;
            }
            if (onHome) {
                home->homeFigures->applicantArt =
                    home->homeFigures->makeApplicantArt(applicants.keepApplicantIdArray.back());
                if (home->homeTower) show(home->homeTower->applicantsListBtn, true);
            }
        }
    } else if (!onHome) {
        // Away from home the applicant being sent off still moves on, as a bare number, 20 units a
        // tick.
        applicants.kickApplicantArtPositionX += 20;
    }

    // The special applicant of a top lobby.
    if (lobbyLevel == 2) {
        const bool lobbyShown = windowRouter.current() == screens::LOBBY_APPLICANT_WINDOW;
        if (applicants.keepSpecialApplicantId.empty()) {
            applicants.keepSpecialApplicantId =
                TowerDice::pickStaffId(TowerDice::specialApplicantGrade(TowerDice::roll(100)));
            // Replaces the pick just made when the roll is 97 or more. The date is tested first,
            // so once it has passed this roll is no longer made.
            if (clock < kSummerGuestUntil && TowerDice::roll(100) > 96)
                applicants.keepSpecialApplicantId = kSummerGuestId;
            applicants.timeStampForSpecialApplicant = clock;
            applicants.saveSpecial();
            if (lobbyShown && lobbyDesk->lobbyWindow) lobbyDesk->lobbyWindow->redraw();
        } else {
            // Taken before the window's own tick, so both judge the applicant by the same clock;
            // the redraw waits until clearSpecial has run.
            const int64_t left = applicants.specialTimeLeft(clock);
            if (lobbyShown && lobbyDesk->lobbyWindow) lobbyDesk->lobbyWindow->tick(clock);
            if (left < 1) {
                applicants.clearSpecial();
                if (lobbyShown && lobbyDesk->lobbyWindow) lobbyDesk->lobbyWindow->redraw();
            }
        }
    }

    // The customer, from the seed the server rolls too.
    if (figures.customerId.empty()) {
        const int32_t dice =
            CustomerRules::roll(figures.visitorSeed, clock, CacheSaveData::vehicle_bonus_business);
        // A floor of 0 or less means that nobody comes this second.
        if (const int32_t floor = CustomerRules::floorOf(dice); floor > 0)
            home->showCustomer(floor, dice);
    } else {
        // The customer stays an hour: one who came at 1000 has 3600 - (4000 - 1000) = 600 seconds
        // left at 4000. The result never drops below 0.
        const int64_t left = std::max<int64_t>(3600 - (clock - figures.timeStampForCustomer), 0);
        setText(home->homeFigures->remainTimeForCustomerText,
                Root::SYS_TXT["REMAIN_TIME"] + NumberFormat::secondToHour(left));
        // The offer ends with its proposal, if that is up.
        if (left < 1) {
            home->homeFigures->closeProposeEventProjectPopup();
            home->homeFigures->sendCustomerAway();
        }
    }

    if (windowRouter.current() == screens::BANK_WINDOW) bankDesk->updateBankData();

    // The floor under construction, on home only.
    if (onHome) towerWorks->refreshNextFloorPanel();

    // The upgrade of the floor shown, on the floor view and the lobby window only.
    towerWorks->refreshOfficeUpgradeArea();

    // Falls on multiples of 180 in server time, not 180 seconds after the session began.
    if (clock % kStockPeriod == 0) topBarLevel->refreshGamerStockPriceFromServer();

    // The share market redraws itself once a period.
    if (windowRouter.current() == screens::STOCK_WINDOW) market->tick(clock);

    // Broken computers and sleepers; a small tower breaks more often.
    const int32_t openDesks = tower.currentMaxFloorNum * 4;
    const int32_t deskThreshold = DeskIncidents::threshold(tower.currentMaxFloorNum);
    if (TowerDice::roll(DeskIncidents::SIDES) > deskThreshold && openDesks > 0) {
        // The roll counts from 1 and the desk lists from 0, hence the minus one. If the desk drawn
        // is already broken, nothing happens and no other is tried.
        const int32_t desk = TowerDice::roll(openDesks) - 1;
        if (inRange(tower.brokenPCArray, desk) &&
            tower.brokenPCArray[static_cast<size_t>(desk)] != 1) {
            tower.brokenPCArray[static_cast<size_t>(desk)] = 1;
            if (onHome && inRange(home->homeFigures->smokeImageArray, desk)) {
                show(home->homeFigures->smokeImageArray[static_cast<size_t>(desk)], true);
                show(home->homeFigures->smokeBtnArray[static_cast<size_t>(desk)], true);
            }
            saveFlags("brokenPCArray", tower.brokenPCArray);
        }
    }
    // A roll of its own against the same threshold, so a breakdown and a sleeper can both turn up
    // in one tick.
    if (TowerDice::roll(DeskIncidents::SIDES) > deskThreshold && openDesks > 0) {
        const int32_t desk = TowerDice::roll(openDesks) - 1;
        if (inRange(tower.sleepingStaffArray, desk) &&
            tower.sleepingStaffArray[static_cast<size_t>(desk)] == 0) {
            // The reverse of the flat desk number, four to a floor: desk 13 is floor 13 / 4 + 1 =
            // 4 and room 13 % 4 + 1 = 2.
            const int32_t floor = desk / 4 + 1;
            const int32_t room = desk % 4 + 1;
            for (size_t slot = 0; slot < roster.slots.size(); ++slot) {
                const StaffData& staff = roster.slots[slot];
                if (textToInt(staff.staffFloor) != floor || textToInt(staff.staffRoom) != room)
                    continue;
                // Only someone whose figure is sitting can fall asleep. An empty desk matches no
                // slot, so it never gets a sleeper.
                if (inRange(figures.staffStateArray, static_cast<int64_t>(slot)) &&
                    figures.staffStateArray[slot] == FigureState::SIT) {
                    tower.sleepingStaffArray[static_cast<size_t>(desk)] = 1;
                    if (onHome && inRange(home->homeFigures->sleepingBubbleArray, desk)) {
                        show(home->homeFigures->sleepingBubbleArray[static_cast<size_t>(desk)],
                             true);
                        // A desk has one button for both its smoke and its sleeping bubble, so a
                        // sleeper shows the smoke button too.
                        show(home->homeFigures->smokeBtnArray[static_cast<size_t>(desk)], true);
                    }
                    saveFlags("sleepingStaffArray", tower.sleepingStaffArray);
                }
                // The first person found at the desk settles the matter, asleep or not.
                break;
            }
        }
    }

    // Trade tickets by the clock during the trading event.
    if (tradingEvent.isUserInSimulation) {
        const int64_t elapsed = clock - tradingEvent.simulationTradeTicketChargedTime;
        if (stores->cubeStore)
            stores->cubeStore->showNextTicketIn(TradeTicketRules::countdown(elapsed));
        // Stands outside the store's null test, so tickets are charged by the clock even when
        // there is no cube store to show the countdown.
        if (TradeTicketRules::isChargeDue(elapsed)) tradeTicketClock->addTradeTicketByTime(1);
    }

    // An app left in the background quits, but never under the block layer.
    if (deviceHomeBtnIsClicked) {
        // The count goes on under the block layer, so an overdue app quits on the first tick after
        // that layer is gone.
        ++backgroundAppCount;
        if (backgroundAppCount > kBackgroundTicks && !Root::toggleBlockLayer() && Root::app)
            Root::app->exit();
    }

    // The spy and the reporter, rolled from the account's seed as the server rolls them.
    const int32_t visitorThreshold = VisitorRules::threshold(tower.currentMaxFloorNum);
    // A row of references into figures, so that one loop body serves both the spy and the
    // reporter. Copying a row copies the references, and writes through it still reach the real
    // fields. The rows below are filled by position, and several neighbours share a type, so their
    // order has to match this one.
    struct Visitor {
        VisitorRules::Visitor who;
        bool& on;
        int32_t& floor;
        int32_t& state;
        int64_t& shownAt;
        int32_t& touched;
        int32_t& dice;
        platform::core::Ref<platform::display::DisplayObject>& art;
        double below;
    };
    for (Visitor v :
         {Visitor{VisitorRules::Visitor::SPY, figures.isSpyOn, figures.spyFloorNum,
                  figures.spyState, figures.spyShowTimestamp, figures.spyTouchedNum,
                  figures.diceForSpy, home->homeFigures->spyArt, 104},
          Visitor{VisitorRules::Visitor::REPORTER, figures.isReporterOn, figures.reporterFloorNum,
                  figures.reporterState, figures.reporterShowTimestamp, figures.reporterTouchedNum,
                  figures.diceForReporter, home->homeFigures->reporterArt, 98}}) {
        if (!v.on) {
            // The dice are stored whether or not they bring a visit.
            v.dice = VisitorRules::roll(figures.visitorSeed, v.who, clock);
            if (v.dice < visitorThreshold && tower.currentMaxFloorNum > 0) {
                v.on = true;
                // The seed settles only whether the visitor comes; the floor is a separate
                // TowerDice roll that is not given the seed.
                v.floor = TowerDice::roll(tower.currentMaxFloorNum);
                v.state = FigureState::MOVE;
                v.shownAt = clock;
                if (v.art) {
                    // Floors are 216 units high and counted from the top: the spy on floor 8 of 10
                    // stands at 216 * (10 + 1 - 8) + 40 + 104 = 792, the reporter six units
                    // higher.
                    v.art->setY(216.0 * (tower.currentMaxFloorNum + 1 - v.floor) + 40 + v.below);
                    v.art->setVisible(true);
                }
            }
        } else if (clock - v.shownAt > VisitorRules::STAY) {
            // The figure goes back to its starting place and scale for the next visit; its height
            // is set again on arrival.
            if (v.art) {
                v.art->setVisible(false);
                v.art->setX(6);
                v.art->setScaleX(6);
            }
            // Opens the way for a new roll, but not before the next tick, as this branch excludes
            // the one above.
            v.on = false;
            v.touched = 0;
            v.shownAt = 0;
        }
    }

    // The gift box comes and goes only while a video can be shown.
    if (rewardedAds->isRewardedVideoReady()) {
        // While no video is ready this whole part is skipped, so a box already on show outstays
        // its time until one is ready again.
        if (!figures.isGiftBoxOn) {
            // The server rolls the same seed to know which boxes it may pay.
            figures.diceForGiftBox = VideoRewards::giftBoxRoll(figures.giftBoxSeed, clock);
            if (figures.diceForGiftBox < 3) {
                figures.isGiftBoxOn = true;
                show(home->homeFigures->giftBoxBtn, true);
                show(home->homeFigures->giftShiningArt, true);
                if (home->homeFigures->giftShiningArt) home->homeFigures->giftShiningArt->play();
                figures.giftBoxShowTimestamp = clock;
            }
        } else if (clock - figures.giftBoxShowTimestamp > kVisitorStay) {
            // A box shown at 1000 is still there at 1180 and goes at 1181, because the test asks
            // for more than 180 seconds.
            show(home->homeFigures->giftBoxBtn, false);
            show(home->homeFigures->giftShiningArt, false);
            if (home->homeFigures->giftShiningArt) {
                home->homeFigures->giftShiningArt->stop();
                home->homeFigures->giftShiningArt->setCurrentFrame(0);
            }
            figures.isGiftBoxOn = false;
            figures.giftBoxShowTimestamp = 0;
        }
    }

    // Comes after the arrivals and departures above, so the badge reflects this second and not the
    // one before.
    if (home->bottomBar)
        home->bottomBar->showHomeBadge(figures.isSpyOn || figures.isReporterOn ||
                                       !figures.customerId.empty() || figures.isGiftBoxOn);

    // The cube store's free video counts down its pause.
    if (stores->cubeStore) stores->cubeStore->tick(clock);
}

}  // namespace game
