// One window at a time between the bars. Leaving a window means taking down the current one,
// which the router knows; each window's remover is registered with it here.
#include <algorithm>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/IXmlData.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/BankDesk.hpp"
#include "game/screens/BankWindow.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/CampusDesk.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/GridWindow.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/LobbyDesk.hpp"
#include "game/screens/LobbyWindow.hpp"
#include "game/screens/MailWindow.hpp"
#include "game/screens/MarketDesk.hpp"
#include "game/screens/MoreMenu.hpp"
#include "game/screens/ProjectCycle.hpp"
#include "game/screens/QuestWindow.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/StaffWindow.hpp"
#include "game/screens/Stores.hpp"
#include "game/screens/TradingEventEntry.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/tutorial/TutorialProgress.hpp"
#include "platform/display/Stage.hpp"

namespace game {

namespace {

// The offer wall's theme, alpha first.
constexpr uint32_t kOfferWallTheme = 0xFF2F6A9A;

}  // namespace

// The ranking list is no window of its own: it lies over the current one and closes only by its
// own button.
void Main::routeWindows() {
    // Each remover captures only this and looks up home, floorRoom and the rest when it runs, so
    // it acts on whatever the member holds at that moment. An id given to setCurrent needs its
    // remover added here, or takeDown has none registered for it.
    windowRouter.add(screens::HOME_WINDOW, [this] { home->removeHomeWindow(); });
    windowRouter.add(screens::OFFICE_CONTROL_WINDOW,
                     [this] { floorRoom->removeOfficeControlWindow(); });
    // Nothing shows the floor view hidden under the seat picker again: it goes with it.
    windowRouter.add(
        screens::SELECT_STAFF_WINDOW, [this] { staffOffice->removeSelectStaffWindow(); },
        screens::OFFICE_CONTROL_WINDOW);
    windowRouter.add(screens::LOBBY_APPLICANT_WINDOW,
                     [this] { lobbyDesk->removeLobbyApplicantWindow(); });
    windowRouter.add(screens::STAFF_WINDOW, [this] { staffOffice->removeStaffWindow(); });
    windowRouter.add(screens::BANK_WINDOW, [this] { bankDesk->removeBankWindow(); });
    windowRouter.add(screens::STOCK_WINDOW, [this] { market->removeStockWindow(); });
    windowRouter.add(screens::GRID_WINDOW, [this] { moreMenu->removeGridWindow(); });
    windowRouter.add(screens::PARKING_WINDOW, [this] { campusDesk->removeVehicleControlView(); });
    windowRouter.add(screens::TRADE_SHOP_WINDOW, [this] { campusDesk->closeTradeShopHandler(); });
    windowRouter.add(screens::CAMPUS_WINDOW, [this] { campusDesk->removeCampusWindow(); });
}

// Finds the tapped button by comparing the event's target with the known buttons in one chain,
// where the first match wins. Branches that draw a routed window keep one order: take the old
// window down, draw the new one, then tell the router its id. Floors above the lobby, rewards and
// smoke buttons are searched last, once no single button has matched.
void Main::onMainButtonsClick(platform::display::Event& event) {
    // Reset before the target is checked, so a click that matches no button still breaks a run of
    // back presses.
    countBackBtnPressed = 0;
    auto* target = event.target();
    if (!target) return;
    // Matches by identity. A button that has not been made is a null Ref and matches nothing, so
    // the chain can ask about it without a check of its own.
    auto is = [target](const platform::core::Ref<platform::display::Button>& button) {
        return button && button.get() == target;
    };
    // The tab is passed as a pointer to member, so bottomBar is dereferenced only after it is
    // known to exist; isOnTower does the same for homeTower.
    auto isTab = [this,
                  &is](platform::core::Ref<platform::display::Button> screens::BottomBar::*tab) {
        return home->bottomBar && is((*home->bottomBar).*tab);
    };
    auto isOnTower =
        [this, &is](platform::core::Ref<platform::display::Button> screens::HomeTower::*button) {
            return home->homeTower && is((*home->homeTower).*button);
        };
    // Copies: a tap that leaves home takes the tower down.
    const std::vector<platform::core::Ref<platform::display::Button>> floorButtons =
        home->homeTower ? home->homeTower->floorYelloBtnArray
                        : std::vector<platform::core::Ref<platform::display::Button>>{};
    // The copied Refs keep these buttons alive to the end of the handler. Without a tower both
    // lists are empty and no floor or reward can match.
    const std::vector<platform::core::Ref<platform::display::Button>> rewardButtons =
        home->homeTower ? home->homeTower->getRewardBtnArray
                        : std::vector<platform::core::Ref<platform::display::Button>>{};
    // A tab leaves whatever window is current, then enters its own unless it is current.
    auto leaveForTab = [this](int32_t tab) {
        // Callers must test current() again afterwards: it still equals the tab only if that
        // window was already open, and then they neither remove nor redraw it.
        if (windowRouter.current() != tab) windowRouter.takeDown();
    };
    // Blocking is switched on before the tutorial starts, and neither happens when tabStarts
    // refuses, given the session's tutorial flag and this tab's own ended flag.
    auto startTabTutorial = [this](bool ended, int32_t id) {
        if (!TutorialProgress::tabStarts(Session::isTutorialOn, ended)) return;
        tutorialDirector.isBlockAll = true;
        tutorialDirector.tutorialStart(id);
    };

    if (isOnTower(&screens::HomeTower::allMoneyGetBtn)) {
        home->homeTower->allMoneyGetBtn->setAlpha(0.5);
        projects->getAllProjectReward();
    } else if (isOnTower(&screens::HomeTower::lockBtn)) {
        sounds.buttonSoundPlay();
        if (tower.currentMaxFloorNum < GameSetting::MAX_AVAIL_FLOOR) {
            // The row at currentMaxFloorNum holds the price of the floor to be opened next.
            // Without the tables the price is 0 and the question is still asked.
            const int32_t price = xmlData ? xmlData->openOfficeXML()
                                                .row(tower.currentMaxFloorNum)
                                                .int32Value("requireMoney")
                                          : 0;
            // This only puts the question with its price; nothing is paid or built in this branch.
            alertQuestion(Root::SYS_TXT["ALERT_Q_BUILD_OFFICE"], 60, price);
            tutorialDirector.tutorialStep(TutorialSite::FLOOR_LOCK);
        } else {
            dialogs.alert(Root::SYS_TXT["ALERT_PREPARE_UPDATE"]);
        }
    } else if (isOnTower(&screens::HomeTower::buildCompleteBtn)) {
        sounds.buttonSoundPlay();
        const int64_t total =
            xmlData
                ? xmlData->openOfficeXML().row(tower.currentMaxFloorNum).int64Value("requireTime")
                : 0;
        // If the floor has no entry in floorOpenInfoArray, the start falls back to the server's
        // present time. The elapsed time is then 0 and the whole building time is charged.
        const int64_t started =
            tower.currentMaxFloorNum >= 0 &&
                    static_cast<size_t>(tower.currentMaxFloorNum) < tower.floorOpenInfoArray.size()
                ? tower.floorOpenInfoArray[static_cast<size_t>(tower.currentMaxFloorNum)]
                      .buildStartTime
                : Session::timeStampFromServer;
        // Cubes are worked out from the time left, not the full time: with a total of 3600 and a
        // start 600 ago, cubesForTime gets 3000.
        const int32_t cubes = ProjectRules::cubesForTime(
            static_cast<int32_t>(total - (Session::timeStampFromServer - started)));
        alertQuestion(Root::SYS_TXT["CUBE"] + " " + std::to_string(cubes) +
                          Root::SYS_TXT["ALERT_Q_IMM_BUILD_OFFICE"],
                      70, cubes);
        tutorialDirector.tutorialStep(TutorialSite::BUILD_FINISH_NOW);
    } else if (is(topBar.rankingBtn)) {
        // The ranking is not known to the router, so its own pointer tells whether it is open. A
        // second tap returns before the sound and draws no second list.
        if (market->rankingWindow) return;
        sounds.buttonSoundPlay();
        // The list of the window below, to be hidden while the ranking lies over it. It stays null
        // for a window without a case here, such as the lobby applicants or the trade shop, and
        // for one whose view does not exist; the ranking is drawn all the same.
        platform::core::Ref<platform::ui::ScrollContainer> container;
        switch (windowRouter.current()) {
            case screens::HOME_WINDOW:
                container = home->homeTower;
                break;
            case screens::OFFICE_CONTROL_WINDOW:
                if (floorRoom->floorView)
                    container = floorRoom->floorView->officeControlScrollContainer;
                break;
            // The seat picker and the staff window share one case because the list of both is
            // reached through staffWindow.
            case screens::SELECT_STAFF_WINDOW:
            case screens::STAFF_WINDOW:
                if (staffOffice->staffWindow)
                    container = staffOffice->staffWindow->staffListScrollContainer;
                break;
            case screens::BANK_WINDOW:
                if (bankDesk->bankWindow) container = bankDesk->bankWindow->scrollContainer();
                break;
            case screens::STOCK_WINDOW:
                if (market->stockWindow) container = market->stockWindow->scrollContainer();
                break;
            case screens::GRID_WINDOW:
                if (moreMenu->gridWindow) container = moreMenu->gridWindow->scrollContainer();
                break;
            default:
                break;
        }
        // The ranking gets the container before it is hidden. This handler does not show it again,
        // so that is left to the ranking's closing.
        market->drawRankingWindow(container.get());
        if (container) container->setVisible(false);
    } else if (is(topBar.freeBtn)) {
        sounds.buttonSoundPlay();
        // Without a kit the tap only makes its sound. With one, theme and words are set before the
        // wall opens.
        if (Root::offerWallKit) {
            Root::offerWallKit->setOfferWallTheme(kOfferWallTheme);
            const auto& words = Root::SYS_TXT;
            // The words go by position: title, the two offer texts, the close label, then the font
            // name.
            Root::offerWallKit->setOfferWallWords(
                {words["OFFER_WALL_TITLE"], words["OFFER_WALL_OFFER_0"],
                 words["OFFER_WALL_OFFER_1"], words["OFFER_WALL_CLOSE"], AppSettings::fontName});
            Root::offerWallKit->openOfferWall();
        }
    } else if (isTab(&screens::BottomBar::homeBtn) || isTab(&screens::BottomBar::exitBtn)) {
        home->returnToHome();
    } else if (isTab(&screens::BottomBar::staffBtn)) {
        sounds.buttonSoundPlay();
        leaveForTab(screens::STAFF_WINDOW);
        // Each tap on the staff tab lowers the positive marks by one, even when the window is
        // already open: a mark of 2 becomes 1, then 0, and stays there. The loop stops at the
        // shorter of maxStaffNum and the array.
        for (int32_t k = 0;
             k < roster.maxStaffNum && static_cast<size_t>(k) < roster.newMarks.size(); ++k)
            if (roster.newMarks[static_cast<size_t>(k)] > 0)
                --roster.newMarks[static_cast<size_t>(k)];
        if (windowRouter.current() != screens::STAFF_WINDOW) {
            // Sorts the roster itself, not a copy, so a slot index kept from before this line may
            // now mean another person. Being stable, it leaves staff with equal order as they
            // stood.
            std::stable_sort(
                roster.slots.begin(), roster.slots.end(),
                [](const StaffData& a, const StaffData& b) { return a.order < b.order; });
            // The filter and the placement target are cleared before drawing, so a floor or room
            // chosen earlier does not carry over into a window opened from the tab; -1 stands for
            // none.
            staffOffice->staffFilter = {};
            staffOffice->floorNumForPlacement = staffOffice->roomNumForPlacement = -1;
            staffOffice->drawStaffWindow();
            // Set once the window is drawn, so that the next takeDown runs this window's remover.
            // Left out, the router would still go by the id it had before.
            windowRouter.setCurrent(screens::STAFF_WINDOW);
            startTabTutorial(tutorialDirector.isStaffTutorialEnd, 1002);
        }
    } else if (isTab(&screens::BottomBar::bankBtn)) {
        sounds.buttonSoundPlay();
        leaveForTab(screens::BANK_WINDOW);
        // False when the bank was already open, as leaveForTab then left it alone; the tap does no
        // more than play its sound.
        if (windowRouter.current() != screens::BANK_WINDOW) {
            bankDesk->drawBankWindow();
            windowRouter.setCurrent(screens::BANK_WINDOW);
            startTabTutorial(tutorialDirector.isBankTutorialEnd, 1003);
        }
    } else if (isTab(&screens::BottomBar::stockBtn)) {
        sounds.buttonSoundPlay();
        leaveForTab(screens::STOCK_WINDOW);
        if (windowRouter.current() != screens::STOCK_WINDOW) {
            market->drawStockWindow(0);
            windowRouter.setCurrent(screens::STOCK_WINDOW);
            startTabTutorial(tutorialDirector.isStockTutorialEnd, 1004);
        }
    } else if (isTab(&screens::BottomBar::gridBtn)) {
        sounds.buttonSoundPlay();
        // Tapped again it goes back to its main page.
        windowRouter.takeDown();
        // The grid was taken down too if it was open, so every tap builds it afresh. leaveForTab
        // would have kept the open one.
        moreMenu->drawGridWindow();
        windowRouter.setCurrent(screens::GRID_WINDOW);
    } else if (isOnTower(&screens::HomeTower::mailBtn)) {
        sounds.buttonSoundPlay();
        mailWindow->messageMaker();
        // Mail, like the quests, is shown without setCurrent, so the window below stays the
        // router's current one.
        mailWindow->showMailWindow();
    } else if (isOnTower(&screens::HomeTower::questGetBtn)) {
        sounds.buttonSoundPlay();
        questWindow->showQuestWindow();
    } else if (isOnTower(&screens::HomeTower::applicantsListBtn) ||
               (!floorButtons.empty() && is(floorButtons[0]) &&
                !(home->homeTower && home->homeTower->isScrolling()))) {
        sounds.buttonSoundPlay();
        // Reached from the applicants button or from floor button 0, the lobby. A tap on floor 0
        // during a scroll fails the condition above and falls through to the last branch, whose
        // floor search starts at 1, so it opens nothing.
        windowRouter.takeDown();
        lobbyDesk->drawLobbyApplicantsList();
        windowRouter.setCurrent(screens::LOBBY_APPLICANT_WINDOW);
        tutorialDirector.tutorialStep(TutorialSite::LOBBY_APPLICANTS);
    } else if (isOnTower(&screens::HomeTower::eventProjectBtn)) {
        sounds.buttonSoundPlay();
        home->homeFigures->drawProposeEventProjectPopup();
    } else if (is(topBar.moreBtn)) {
        sounds.buttonSoundPlay();
        stores->showMoneyStoreWindow();
    } else if (is(topBar.moreBtn2)) {
        sounds.buttonSoundPlay();
        stores->showCubeStoreWindow();
    } else if (is(topBar.eventInfoBtn)) {
        sounds.buttonSoundPlay();
        tradingEventEntry->showSimulationEventInfoPopup();
    } else if (is(topBar.chipMoreBtn) || is(topBar.chipMoreBtn2)) {
        sounds.buttonSoundPlay();
        // The comparison is strict: with a closing time of 1000 the stores still open at 1000, and
        // from 1001 the alert comes instead. Both chip buttons share this check.
        if (tradingEvent.simulationEventClosingTime3 < Session::timeStampFromServer)
            dialogs.alert(Root::SYS_TXT["ALERT_END_EVENT"]);
        else if (is(topBar.chipMoreBtn))
            stores->showChipStoreWindow();
        else
            stores->showTradeTicketStoreWindow();
    } else if (is(topBar.simulationTradeBtn)) {
        sounds.buttonSoundPlay();
        // A tap while the trade shop is open neither closes nor redraws it.
        if (windowRouter.current() != screens::TRADE_SHOP_WINDOW) {
            windowRouter.takeDown();
            campusDesk->drawTradeShop();
            windowRouter.setCurrent(screens::TRADE_SHOP_WINDOW);
        }
    } else if (isOnTower(&screens::HomeTower::cafeBtn)) {
        sounds.buttonSoundPlay();
        webPageHost.showWebVeiw(AppSettings::CAFE_NOTICE_URL);
    } else if (isOnTower(&screens::HomeTower::eventBtn)) {
        sounds.buttonSoundPlay();
        tradingEventEntry->simulationEventPopup();
    } else {
        // Starts at 1 because button 0 is the lobby, handled above. The index is also the floor
        // number handed to drawOfficeControlView.
        for (size_t i = 1; i < floorButtons.size(); ++i)
            if (is(floorButtons[i])) {
                // A tap made while the tower scrolls is dropped here, before any sound or change
                // of window.
                if (home->homeTower && home->homeTower->isScrolling()) return;
                sounds.buttonSoundPlay();
                // Home is removed directly, not through the router, so setCurrent below has to
                // replace the current id. The copied floorButtons stay valid although the tower
                // may be gone.
                home->removeMain();
                floorRoom->drawOfficeControlView(static_cast<int32_t>(i));
                windowRouter.setCurrent(screens::OFFICE_CONTROL_WINDOW);
                tutorialDirector.tutorialStep(TutorialSite::FLOOR_BUTTON);
                return;
            }
        // Rewards count from 1 while the array counts from 0: button 0 asks for reward 1.
        for (size_t j = 0; j < rewardButtons.size(); ++j)
            if (is(rewardButtons[j]))
                return projects->getProjectReward(static_cast<int32_t>(j) + 1);
        // This walks the live array, not a copy, so it must return straight after the tap and not
        // go on through an array the tap may have changed.
        for (size_t i = 0; i < home->homeFigures->smokeBtnArray.size(); ++i)
            if (is(home->homeFigures->smokeBtnArray[i]))
                return home->homeFigures->deskIncidentTap(static_cast<int32_t>(i));
    }
}

}  // namespace game
