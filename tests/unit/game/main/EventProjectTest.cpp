// The customer's event project: the rank test, the proposal and what each of its buttons does,
// and the end of the offer while the proposal is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/LanguagePack.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/app/tables/XmlData_KO.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/figures/FigureState.hpp"
#include "platform/display/Image.hpp"
#include "tests/unit/game/main/StandInProjects.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::Main;
using game::ModalStack;
using platform::core::makeRef;

// One recorded request to start a project. Equality is defaulted so that whole lists can be
// compared.
struct Start {
    int32_t floor, slot, workSum, synergy;
    bool operator==(const Start&) const = default;
};

class StartingMain : public Main {
public:
    std::vector<Start> starts;
    StartingMain() {
        game::testing::StandInProjects::Calls calls;
        calls.start = [this](int32_t floor, int32_t slot, int32_t work, int32_t synergy) {
            starts.push_back({floor, slot, work, synergy});
        };
        game::testing::StandInProjects::install(*this, std::move(calls));
    }
};

// One staff member to seat. The defaults describe a rank 0 member in room 1 without stress or
// experience, so a test row names only what matters to it.
struct Member {
    const char* id;
    int32_t rank = 0;
    int32_t room = 1;
    int32_t stress = 0;
    int32_t exp = 0;
    const char* personalityKey = "CHAR_SINCERE";
};

class EventProject : public ::testing::Test {
protected:
    // The fixed server time of the tests; offers are dated relative to it, which makes the
    // remaining time predictable.
    static constexpr int64_t kNow = 1'800'000'000;

    // Tables, texts and server time are in place before Main is built. The home tower, its event
    // button and the customer's picture are made by hand, since the tests check what happens to
    // them without drawing the home screen.
    void SetUp() override {
        ModalStack::reset();
        game::Root::xmlData = &tables_;
        game::Root::SYS_TXT = game::LanguagePack::of("ko");
        game::Session::timeStampFromServer = kNow;
        main_ = makeRef<StartingMain>();
        scene_.stage().addChild(main_);
        // The same number of slots that seat() fills.
        main_->roster.slotLimit = 24;
        main_->initArrays();
        // A start time of -1 means that nothing runs in that project slot; the busy case below
        // replaces one with a real time.
        main_->tower.projectStartTimeArray.assign(120, -1);
        main_->tower.projectCompleteArray.assign(120, 0);
        main_->tower.sumOfWorkArray.assign(120, 0);
        main_->home->homeTower = makeRef<game::screens::HomeTower>(main_->tower, nullptr, 800);
        main_->home->homeTower->eventProjectBtn = makeRef<platform::display::Button>(nullptr);
        main_->home->homeFigures->customerArt = makeRef<platform::display::Sprite>();
        scene_.stage().addChild(main_->home->homeFigures->customerArt);
        // Each test starts with an offer for floor 1 that is 100 seconds old, unless it makes
        // another.
        offer(1, kNow - 100);
    }
    // The proposal and the alert are closed while tables and texts are still there; the pointer to
    // tables_ is then cleared because that member dies with the fixture.
    void TearDown() override {
        main_->home->homeFigures->closeProposeEventProjectPopup();
        main_->dialogs.removeAlert();
        ModalStack::reset();
        game::Root::xmlData = nullptr;
        game::Root::SYS_TXT = {};
        game::Session::timeStampFromServer = 0;
    }

    // Writes the offer both to the running game and to the save, as sending the customer away has
    // to clear it in both.
    void offer(int32_t floor, int64_t arrivedAt) {
        main_->figures.customerId = "6002";
        main_->figures.customerFloorNum = floor;
        main_->figures.timeStampForCustomer = arrivedAt;
        main_->home->homeTower->eventProjectBtn->setVisible(true);
        auto& save = game::LocalSaveData::getData();
        save.setText("customerId", "6002");
        save.setWhole("customerFloorNum", floor);
        save.setWhole("timeStampForCustomer", arrivedAt);
    }
    // Seats the members on `floor`, in slot order; the slot list is kept in another order, as
    // the staff window's sorts leave it.
    void seat(int32_t floor, const std::vector<Member>& members) {
        auto& slots = main_->roster.slots;
        // Starts from empty slots, so members seated by an earlier call are gone.
        slots.assign(24, game::StaffData{});
        for (size_t i = 0; i < slots.size(); ++i) slots[i].order = static_cast<int32_t>(i);
        for (size_t i = 0; i < members.size(); ++i) {
            // Members take slots 1 upward and slot 0 stays empty. Their numbers are stored as
            // text, and the personality as the word in the loaded language, so the texts must be
            // set before this runs.
            game::StaffData& s = slots[i + 1];
            s.staffId = members[i].id;
            s.staffFloor = std::to_string(floor);
            s.staffRoom = std::to_string(members[i].room);
            s.staffRank = std::to_string(members[i].rank);
            s.staffStress = std::to_string(members[i].stress);
            s.staffExp = std::to_string(members[i].exp);
            s.staffPersonal = game::Root::SYS_TXT[members[i].personalityKey];
        }
        // Leaves order 23 first and order 0 last. Code that took the list as it lies, instead of
        // going by order, would see the members backwards.
        std::reverse(slots.begin(), slots.end());
    }
    // Gives an empty text when no alert is up, so a missing alert fails the comparison instead of
    // reading through null.
    std::string alertShown() {
        return main_->dialogs.alertText ? main_->dialogs.alertText->text() : "";
    }
    bool tap(const char* name) { return scene_.harness.tap(name); }
    bool proposalUp() { return main_->home->homeFigures->proposeEventProjectPopup != nullptr; }
    const std::string& text(const char* key) { return game::Root::SYS_TXT[key]; }

    sharedui::SharedUiScene scene_;
    game::XmlData_KO tables_;
    platform::core::Ref<StartingMain> main_;
};

TEST_F(EventProject, RankTestCountsExactRanksOfTheFloorsFirstFourInSlotOrder) {
    // The ranks are listed in slot order. On floor 7, {2,3,3,4,2} fails because only one of its
    // two rank 2 members is among the first four, while {2,2,3,3,4} has both there. On floor 11,
    // {3,3,3,4} has enough of rank 3 but no rank 2. Floors 0 and 21 are never met.
    struct Case {
        int32_t floor;
        std::vector<int32_t> ranks;
        bool met;
    };
    // Floor 1 asks for one rank 0; floor 3 one rank 0 and one rank 1; floor 7 two rank 2;
    // floor 11 one rank 2 and two rank 3.
    for (const Case& c : std::vector<Case>{
             {1, {0}, true},
             {1, {1}, false},  // a higher rank does not stand in for a lower one
             {1, {6, 0}, true},
             {1, {}, false},
             {3, {0, 1}, true},
             {3, {0, 2}, false},
             {3, {1, 1}, false},
             {7, {2, 2}, true},
             {7, {3, 3}, false},
             {11, {3, 3}, false},
             {11, {3, 3, 3, 4}, false},
             {11, {5, 3, 2, 3}, true},
             {7, {2, 3, 3, 4, 2}, false},  // the fifth does not count
             {7, {2, 2, 3, 3, 4}, true},
             {0, {}, false},
             {21, {0}, false},
         }) {
        std::vector<Member> members;
        for (const int32_t rank : c.ranks) members.push_back({"1004", rank});
        seat(c.floor, members);
        EXPECT_EQ(main_->home->homeFigures->checkStaffRankForEventProject(c.floor), c.met)
            << "floor " << c.floor << ", " << c.ranks.size() << " staff";
    }
    // Staff of other floors never count.
    seat(2, {{"1004", 0}});
    // The seated member has just the rank floor 1 asks for, so only the floor can be the reason
    // for the refusal.
    EXPECT_FALSE(main_->home->homeFigures->checkStaffRankForEventProject(1));
}

// Follows one offer from the proposal's texts to the start request. The work is the sum over the
// three desks, 28 + 24 + 22 = 74, and the CEO's matching personality gives the synergy of 10.
TEST_F(EventProject, ProposalShowsTheFloorsProjectAndYesStartsSlotThreeWithItsWork) {
    // A coder at the coding desk: 28. A designer at the design desk: 24. The CEO, level 11,
    // at the creative desk outside his job: 18 + 4, and creative as the floor favours: +10 %.
    seat(1, {{"1004", 0, 1}, {"1002", 0, 2}, {"1001", 6, 3, 0, 6000, "CHAR_CREATIVE"}});
    main_->home->homeFigures->drawProposeEventProjectPopup();
    ASSERT_TRUE(proposalUp());
    EXPECT_TRUE(Main::isWindowOpen());
    auto* title =
        dynamic_cast<platform::display::TextField*>(scene_.harness.find("eventProjectTitle"));
    // The cast gives null for a missing name as well as for another kind of object, so the test
    // stops before reading the text.
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "(1F) " + std::string(tables_.projectXML().row(2).value("title")));
    auto* body =
        dynamic_cast<platform::display::TextField*>(scene_.harness.find("eventProjectBody"));
    ASSERT_NE(body, nullptr);
    const std::string conditions = text("PROPOSE_CONDITION") + " \n" + text("STAFF_RANK_1") + "0" +
                                   text("STAFF_COUNT") + ", " + text("STAFF_RANK_2") + "0" +
                                   text("STAFF_COUNT") + ", ";
    // Compares only the opening of the body; the money lines further down are searched for
    // separately, wherever they stand.
    EXPECT_EQ(body->text().substr(0, conditions.size()), conditions);
    EXPECT_NE(body->text().find(text("MONEY_EQ") + "-112\n\n"), std::string::npos);
    EXPECT_NE(body->text().find(text("MONEY_EQ") + "320" + text("PROPOSE_EXP_TICKET_0")),
              std::string::npos);
    // An offer lasts 3600 seconds. At 100 seconds old, 3500 are left, which is 58 minutes and 20
    // seconds.
    EXPECT_EQ(main_->home->homeFigures->remainTimeForCustomerText->text(),
              text("REMAIN_TIME") + "58m 20s");
    const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
    // The folder is made first so that the picture has somewhere to go; the test also fails if it
    // cannot be saved.
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(scene_.harness.screenshot((shots / "building_event_proposal_ko.png").string()));

    ASSERT_TRUE(tap("yesBtn"));
    // Floor 1, slot 3, work 74, synergy 10.
    EXPECT_EQ(main_->starts, (std::vector<Start>{{1, 3, 74, 10}}));
    EXPECT_FALSE(proposalUp());
    EXPECT_FALSE(Main::isWindowOpen());
    // Only asked for: the offer is used up when the server has started it.
    EXPECT_EQ(main_->figures.customerId, "6002");
    EXPECT_EQ(main_->figures.customerFloorNum, 1);
}

TEST_F(EventProject, RefusedYesKeepsTheOfferWaiting) {
    // Each row breaks one condition and names the alert it should raise. A busySlot of 0 means
    // that no project is running. The last member has the right rank but brings no work, so the
    // refusal cannot come from the rank test.
    struct Case {
        const char* what;
        std::vector<Member> members;
        int32_t busySlot;
        std::string alert;
    };
    for (const Case& c : std::vector<Case>{
             {"ranks", {{"1004", 1}}, 0, text("ALERT_NOT_MATCH_STAFFRANK")},
             {"stress", {{"1004", 0, 1, 100}}, 0, text("ALERT_FULL_STRESS")},
             {"busy", {{"1004", 0}}, 2, "1" + text("ALERT_ALREADY_PROJ_STARTED")},
             {"no work", {{"9999", 0}}, 0, text("ALERT_NOT_SETTED_STAFF")},
         }) {
        seat(1, c.members);
        // Wipes the slot the busy row may have marked, so it cannot refuse the rows after it.
        main_->tower.projectStartTimeArray.assign(120, -1);
        // busySlot counts from 1 and the array from 0, so slot 2 of floor 1 is entry 1. The event
        // project itself would go to slot 3, so a project in another slot of the floor is enough
        // to refuse it.
        if (c.busySlot > 0) main_->tower.projectStartTimeArray[c.busySlot - 1] = kNow - 10;
        main_->home->homeFigures->drawProposeEventProjectPopup();
        ASSERT_TRUE(tap("yesBtn")) << c.what;
        EXPECT_EQ(alertShown(), c.alert) << c.what;
        EXPECT_TRUE(main_->starts.empty()) << c.what;
        EXPECT_EQ(main_->figures.customerId, "6002") << c.what;
        EXPECT_EQ(main_->figures.customerFloorNum, 1) << c.what;
        // Clears the alert so that the next row reads its own and not this one.
        main_->dialogs.removeAlert();
    }
    // At stress 99 the start goes ahead.
    seat(1, {{"1004", 0, 1, 99}});
    main_->home->homeFigures->drawProposeEventProjectPopup();
    ASSERT_TRUE(tap("yesBtn"));
    // One below the refused 100, this marks the exact limit.
    EXPECT_EQ(main_->starts.size(), 1u);
}

// The two ways out differ: close only takes the window down and the customer stays, while no ends
// the offer in the game, on the home screen and in the save.
TEST_F(EventProject, CloseKeepsTheOfferAndNoSendsTheCustomerAway) {
    main_->home->homeFigures->drawProposeEventProjectPopup();
    ASSERT_TRUE(tap("closeBtn"));
    EXPECT_FALSE(proposalUp());
    EXPECT_FALSE(Main::isWindowOpen());
    EXPECT_EQ(main_->figures.customerId, "6002");
    EXPECT_TRUE(main_->home->homeTower->eventProjectBtn->visible());

    // The time left is worked out anew from the arrival when the proposal reopens: 160 seconds
    // gone leave 3440, or 57 minutes and 20 seconds.
    game::Session::timeStampFromServer += 60;
    main_->home->homeFigures->drawProposeEventProjectPopup();
    EXPECT_EQ(main_->home->homeFigures->remainTimeForCustomerText->text(),
              text("REMAIN_TIME") + "57m 20s");
    ASSERT_TRUE(tap("noBtn"));
    EXPECT_FALSE(proposalUp());
    EXPECT_EQ(main_->home->homeFigures->customerArt, nullptr);
    EXPECT_EQ(main_->figures.customerState, game::FigureState::STOP);
    EXPECT_FALSE(main_->home->homeTower->eventProjectBtn->visible());
    EXPECT_EQ(main_->figures.customerId, "");
    // The key stays in the save with an empty text. A missing key would give an empty optional and
    // fail here.
    EXPECT_EQ(game::LocalSaveData::getData().text("customerId"), std::optional<std::string>(""));

    // Without an offer the button proposes nothing.
    main_->home->homeFigures->drawProposeEventProjectPopup();
    EXPECT_FALSE(proposalUp());

    // A proposal that went down with every other modal comes up again on the next tap.
    offer(1, kNow);
    main_->home->homeFigures->drawProposeEventProjectPopup();
    // This takes the window down without going through the proposal's own buttons. proposalUp()
    // looks only at the pointer, so the check after the second tap asks whether a window is really
    // open.
    ModalStack::closeAll();
    main_->home->homeFigures->drawProposeEventProjectPopup();
    EXPECT_TRUE(Main::isWindowOpen());
}

TEST_F(EventProject, TheOfferRunningOutClosesItsProposal) {
    // With 3598 of 3600 seconds gone, two timer ticks remain: the first leaves "1s" on show and
    // the second ends the offer.
    offer(1, kNow - 3598);
    main_->home->homeFigures->drawProposeEventProjectPopup();
    ASSERT_TRUE(proposalUp());
    main_->gameTimerHandler();
    ASSERT_TRUE(proposalUp());
    EXPECT_EQ(main_->home->homeFigures->remainTimeForCustomerText->text(),
              text("REMAIN_TIME") + "1s");
    main_->gameTimerHandler();
    EXPECT_FALSE(proposalUp());
    EXPECT_FALSE(Main::isWindowOpen());
    // The countdown text has to go with its window, since the timer keeps ticking after the
    // proposal is closed.
    EXPECT_EQ(main_->home->homeFigures->remainTimeForCustomerText, nullptr);
    EXPECT_EQ(main_->figures.customerFloorNum, 0);
    EXPECT_FALSE(main_->home->homeTower->eventProjectBtn->visible());
    // No yes button is left on the stage, so an offer that has run out cannot be accepted any
    // more.
    EXPECT_EQ(scene_.harness.find("yesBtn"), nullptr);
}

}  // namespace
