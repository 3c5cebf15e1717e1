/*
 * Opens the game's question alerts by type code, answers them through their real buttons and
 * checks which action was reached with which arguments. RecordingMain swaps the answers' actions
 * for lambdas that write a line of text into one list, which the tests clear and compare whole, so
 * an extra or missing call fails too. Two types go further than the list: the next floor is first
 * asked of the server through a recording transport, and quitting is read from the app itself. The
 * modal stack, session and root pointers are process-wide, so the fixture resets them around each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/QuestionAnswers.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/ModalStack.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/App.hpp"
#include "tests/unit/game/net/RecordingTransport.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"

namespace {

using game::Main;
using game::ModalStack;
using platform::core::makeRef;

// Records which action each answer reached, with its arguments: the answers' actions, and the
// staff card that a decline opens again, written down instead of run.
class RecordingMain : public Main {
public:
    std::vector<std::string> calls;

    // Runs after Main's own constructor, so questionAnswers and staffOffice already exist and only
    // their targets are replaced. The lambdas capture this and write into calls, so they are valid
    // only as long as this object lives.
    RecordingMain() {
        // Must be a reference: assigning to a copy would leave the real actions in place.
        auto& a = questionAnswers->actions;
        a.useCubeForDeposit = [this](int32_t c) { record("useCubeForDeposit", c); };
        a.useCubeForInvest = [this](int32_t c) { record("useCubeForInvest", c); };
        a.usingCubeForProject = [this](int32_t k, int32_t c) {
            record("usingCubeForProject", k, c);
        };
        a.hireApplicant = [this](int32_t cost, const std::string& id, int32_t place) {
            record("hireApplicant", cost, id, place);
        };
        a.usingCubeForSpecialApplicant = [this](int32_t c) {
            record("usingCubeForSpecialApplicant", c);
        };
        // Only the success field of the answer is written down, so a reply of
        // "success=1&randomKey=77" is recorded as buildNextOfficeStartOnServer(1).
        a.buildNextOfficeStartOnServer = [this](const game::ServerAnswer& answer) {
            record("buildNextOfficeStartOnServer", answer.text("success"));
        };
        a.usingCubeForBuild = [this](int32_t c) { record("usingCubeForBuild", c); };
        a.startUpgradeOffice = [this](int32_t f) { record("startUpgradeOffice", f); };
        a.usingCubeForUpgrade = [this](int32_t f, int32_t c) {
            record("usingCubeForUpgrade", f, c);
        };
        a.fireStaff = [this](int32_t s) { record("fireStaff", s); };
        a.promoteStaff = [this](int32_t s, int32_t m) { record("promoteStaff", s, m); };
        a.allStaffStressOut = [this](int32_t m) { record("allStaffStressOut", m); };
        a.buyStaffBox = [this](int32_t c) { record("buyStaffBox", c); };
        // The new office is copied from the one Main built and then takes its place. From here on,
        // what a test sets through staffOffice, such as the floor for placement, lands on the
        // recording copy.
        staffOffice = makeRef<CardOffice>(*staffOffice, *this);
    }

private:
    // The staff office as it is, with the card's opening written down.
    class CardOffice : public game::screens::StaffOffice {
    public:
        // Keeps a plain reference to the main object that owns it, so it must not outlive that
        // object.
        CardOffice(const StaffOffice& office, RecordingMain& main)
            : StaffOffice(office), main_(main) {}
        // Records the staff number and the floor and drops the other two arguments, so the tests
        // say nothing about those.
        void showStaffPopup(int32_t s, int32_t f, int32_t, const std::string&) override {
            main_.record("showStaffPopup", s, f);
        }

    private:
        RecordingMain& main_;
    };

    // Appends each argument with a comma after it, then turns the last comma into the closing
    // bracket. The values 11 and 4 grow into "showStaffPopup(11,4," and end as
    // "showStaffPopup(11,4)". Without arguments the text still ends in "(", so nothing is cut and
    // the result is "name()".
    template <typename... Args>
    void record(const char* name, const Args&... args) {
        std::string call = std::string(name) + "(";
        ((call += toText(args) + ","), ...);
        if (call.back() == ',') call.pop_back();
        calls.push_back(call + ")");
    }
    static std::string toText(int32_t v) { return std::to_string(v); }
    static std::string toText(const std::string& v) { return v; }
};

class Dialogs : public ::testing::Test {
protected:
    // The stack is emptied before Main is built, so a window left by an earlier test cannot count
    // as open here.
    void SetUp() override {
        ModalStack::reset();
        main_ = makeRef<RecordingMain>();
    }
    // Takes down an alert that a failed assertion may have left up. The net manager and the app
    // are locals of the test bodies and already gone, so their pointers must not stay behind.
    void TearDown() override {
        main_->dialogs.removeAlert();
        ModalStack::reset();
        game::Root::netManager = nullptr;
        game::Root::app = nullptr;
        game::Session::userData.reset();
    }

    bool tap(const char* name) { return scene_.harness.tap(name); }
    bool shown(const char* name) { return scene_.harness.find(name) != nullptr; }

    // Declared before main_, so it is destroyed after it.
    sharedui::SharedUiScene scene_{{"graphics", "ui_ko"}, 1280};
    platform::core::Ref<RecordingMain> main_;
};

// Walks the type codes with distinct arguments, so a swapped parameter shows up in the recorded
// text. Type 30 passes param and param3 on as (7,12), while type 40 passes all three, as
// (5000,2005,2).
TEST_F(Dialogs, EveryQuestionTypeReachesItsAction) {
    // The fields after type go to alertQuestion() in this order; reached is the one line expected
    // in calls. A param3 of -1 is just a filler where the action does not take it, but type 40
    // hands it on unchanged.
    struct Case {
        int32_t type, param;
        std::string param2;
        int32_t param3;
        std::string reached;
    };
    const std::vector<Case> cases = {
        {10, 7, "", -1, "useCubeForDeposit(7)"},
        {20, 9, "", -1, "useCubeForInvest(9)"},
        {30, 7, "", 12, "usingCubeForProject(7,12)"},
        {40, 5000, "2005", 2, "hireApplicant(5000,2005,2)"},
        {40, 9000, "3007", -1, "hireApplicant(9000,3007,-1)"},
        {50, 3, "", -1, "usingCubeForSpecialApplicant(3)"},
        {70, 4, "", -1, "usingCubeForBuild(4)"},
        {80, 0, "", -1, "startUpgradeOffice(0)"},
        {90, 3, "", 6, "usingCubeForUpgrade(3,6)"},
        {100, 11, "", -1, "fireStaff(11)"},
        {110, 11, "", 3000, "promoteStaff(11,3000)"},
        {130, 240, "", -1, "allStaffStressOut(240)"},
        {140, 4, "", -1, "buyStaffBox(4)"},
    };
    for (const Case& c : cases) {
        // Emptied for each row, since the comparison below is with a list of exactly one call.
        main_->calls.clear();
        main_->alertQuestion("?", c.type, c.param, c.param2, c.param3);
        ASSERT_TRUE(tap("yesBtn")) << c.type;
        EXPECT_EQ(main_->calls, std::vector<std::string>{c.reached}) << c.type;
        // The alert must also be gone, otherwise the next row would open on top of it.
        EXPECT_FALSE(Main::isWindowOpen()) << c.type;
    }

    // Unknown codes, and the callback types without a callback, only close.
    for (int32_t type : {0, 15, 150, 160, 999}) {
        main_->calls.clear();
        main_->alertQuestion("?", type);
        ASSERT_TRUE(tap("yesBtn"));
        EXPECT_TRUE(main_->calls.empty()) << type;
        EXPECT_FALSE(Main::isWindowOpen());
    }
    for (int32_t type : {150, 160}) {
        int called = 0;
        // The callback counts by reference, which holds because the tap comes within the same pass
        // of the loop.
        main_->alertQuestion("?", type, 0, "", 1, [&] { ++called; });
        ASSERT_TRUE(tap("yesBtn"));
        EXPECT_EQ(called, 1) << type;
    }
}

// Type 60 takes two steps: yes only sends the request, and the action is reached with the server's
// answer.
TEST_F(Dialogs, BuildingTheNextFloorAsksTheServer) {
    game::testing::RecordingTransport transport;
    game::NetManager net(transport, scene_.harness.clock(),
                         {"http://127.0.0.1:8080/ko/", "http://127.0.0.1:8080/ja/",
                          "http://127.0.0.1:8080", "ko", "1.5.02"});
    game::Root::netManager = &net;
    game::Session::userData = game::UserData("kim01", "pw", 77, 5);
    // The request asks for the floor after the highest one, so 3 here becomes "4" in the form; the
    // price is the question's param.
    main_->tower.currentMaxFloorNum = 3;

    main_->alertQuestion("?", 60, 250000);
    ASSERT_TRUE(tap("yesBtn"));
    // Stops the test here if nothing was sent, because the lines below index the first request.
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_NE(transport.sent[0].url.find("nextoffice.php"), std::string::npos);
    EXPECT_EQ(transport.sent[0].form.value("next_office_price"), "250000");
    EXPECT_EQ(transport.sent[0].form.value("next_office_floor"), "4");
    transport.answer(0, "success=1&randomKey=77");
    EXPECT_EQ(main_->calls, std::vector<std::string>{"buildNextOfficeStartOnServer(1)"});
}

TEST_F(Dialogs, QuitQuestionEndsTheAppOrIsDeclined) {
    platform::runtime::App app({}, scene_.harness.clock());
    game::Root::app = &app;
    // Raised by hand so that the decline has something to lower.
    main_->isOpenAlertQuestionForQuitGame = true;
    main_->alertQuestion("?", 120);
    ASSERT_TRUE(tap("noBtn"));
    EXPECT_FALSE(main_->isOpenAlertQuestionForQuitGame);
    EXPECT_FALSE(app.exitRequested());

    main_->alertQuestion("?", 120);
    ASSERT_TRUE(tap("yesBtn"));
    EXPECT_TRUE(app.exitRequested());
}

// Types 100 and 110 share the same way back: the card opens for the staff number given as param,
// on the floor kept in floorNumForPlacement, hence (11,4).
TEST_F(Dialogs, DecliningFireOrPromoteReopensTheCard) {
    for (int32_t type : {100, 110}) {
        main_->calls.clear();
        main_->staffOffice->floorNumForPlacement = 4;
        main_->staffOffice->staffBlocker.lay();
        // Makes sure the blocker really is on the main object, so finding none after the decline
        // proves that it was lifted.
        ASSERT_NE(main_->getChildByName("staffBlockQuad"), nullptr);
        main_->alertQuestion("?", type, 11);
        ASSERT_TRUE(tap("noBtn"));
        EXPECT_EQ(main_->calls, std::vector<std::string>{"showStaffPopup(11,4)"}) << type;
        EXPECT_EQ(main_->getChildByName("staffBlockQuad"), nullptr) << type;
    }
    // Without a blocker up, declining still reopens the card.
    main_->calls.clear();
    main_->alertQuestion("?", 100, 2);
    // The back key counts as a no. The floor is still 4 from the loop above, which gives (2,4).
    ASSERT_TRUE(scene_.harness.pressBack());
    EXPECT_EQ(main_->calls, (std::vector<std::string>{"showStaffPopup(2,4)"}));
}

TEST_F(Dialogs, DecliningSetsTheBackKeyCountByWindow) {
    for (auto [window, count] :
         {std::pair{game::screens::HOME_WINDOW, 1}, {game::screens::STAFF_WINDOW, 0}}) {
        main_->windowRouter.setCurrent(window);
        // Starts from 5, which is neither expected result, so both 1 for the home window and 0 for
        // the staff window prove that the decline wrote the count.
        main_->countBackBtnPressed = 5;
        main_->alertQuestion("?", 30, 1, "", 2);
        ASSERT_TRUE(tap("noBtn"));
        EXPECT_EQ(main_->countBackBtnPressed, count) << window;
        EXPECT_TRUE(main_->calls.empty());
    }
}

}  // namespace
