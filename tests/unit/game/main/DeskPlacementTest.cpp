// Seats change on the server's answer only, at the slot, floor and desk the answer names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/net/NetManager.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "game/view/figures/FigureState.hpp"
#include "platform/runtime/AssetManager.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/SoundMixer.hpp"
#include "tests/unit/game/net/RecordingTransport.hpp"

namespace {

using game::Main;
using platform::core::makeRef;

// The game's floor view with its drawings written down instead of run.
class SeatingFloorRoom : public game::screens::FloorRoom {
public:
    explicit SeatingFloorRoom(const FloorRoom& room) : FloorRoom(room) {}
    std::vector<int32_t> floorsDrawn;
    void drawOfficeControlView(int32_t floor) override { floorsDrawn.push_back(floor); }
};

// Gives Main a roster of eight slots and a recording floor room, then sends seat requests whose
// answers each test supplies. A test reads the outcome from the roster, the figure states and
// floorsDrawn.
class DeskPlacement : public ::testing::Test {
protected:
    static constexpr int32_t kSlots = 8;

    void SetUp() override {
        game::Root::netManager = &net_;
        game::Session::userData = game::UserData("kim01", "pw", 77, 5);
        main_ = makeRef<Main>();
        // Can be done only once Main exists, since the copy is taken from its own room. Main must
        // then hold the copy, or redraws would go to the real one.
        floorRoom_ = makeRef<SeatingFloorRoom>(*main_->floorRoom);
        main_->floorRoom = floorRoom_;
        main_->roster.slotLimit = kSlots;
        main_->initArrays();
        main_->roster.slots.resize(kSlots);
        for (int32_t i = 0; i < kSlots; ++i) {
            game::StaffData& s = main_->roster.slots[static_cast<size_t>(i)];
            s.order = i;
            s.staffId = std::to_string(1001 + i);
            // An empty seat is "" and not a missing value, which seat() tells apart.
            s.staffFloor = s.staffRoom = "";
        }
        // Slot 5 is the one seated from the start, on floor 5 at desk 4; the clearing tests empty
        // it, and the refusal test checks that it stays.
        main_->roster.slots[5].staffFloor = "5";
        main_->roster.slots[5].staffRoom = "4";
        // Every figure starts at SIT, so a change to STOP stands out.
        main_->figures.staffStateArray.assign(kSlots, game::FigureState::SIT);
        main_->windowRouter.setCurrent(game::screens::OFFICE_CONTROL_WINDOW);
    }
    void TearDown() override {
        game::Root::netManager = nullptr;
        game::Session::userData.reset();
    }
    // Gives "floor/desk": "5/4" for a taken seat, "/" for an empty one, and "-" in place of a
    // value that is not set at all.
    std::string seat(size_t slot) const {
        const game::StaffData& s = main_->roster.slots[slot];
        return s.staffFloor.value_or("-") + "/" + s.staffRoom.value_or("-");
    }

    platform::runtime::ManualClock clock_{1'800'000'000};
    game::testing::RecordingTransport transport_;
    game::NetManager net_{transport_,
                          clock_,
                          {"http://127.0.0.1:8080/ko/", "http://127.0.0.1:8080/ja/",
                           "http://127.0.0.1:8080", "ko", "1.5.02"}};
    platform::core::Ref<Main> main_;
    platform::core::Ref<SeatingFloorRoom> floorRoom_;
};

TEST_F(DeskPlacement, PlacementSendsTheDeskAndTakesTheAnswersSeat) {
    // Slot 7, floor 1, desk 2, as the three form fields below confirm.
    main_->staffOffice->staffPlacementHandler(7, 1, 2);
    ASSERT_EQ(transport_.sent.size(), 1u);
    const auto& request = transport_.sent[0];
    EXPECT_NE(request.url.find("staffplacement.php"), std::string::npos);
    EXPECT_EQ(request.form.value("inven_staff_order"), "7");
    EXPECT_EQ(request.form.value("placement_floor"), "1");
    EXPECT_EQ(request.form.value("placement_room"), "2");

    // The answer names another floor than the one sent: the answer holds.
    transport_.answer(0, "success=1&randomKey=77&staffOrder=7&staffFloor=3&staffRoom=2");
    // Floor 1 was sent and floor 3 answered, so the seat becomes "3/2", and floor 3 is the one
    // drawn again.
    EXPECT_EQ(seat(7), "3/2");
    EXPECT_EQ(main_->figures.staffStateArray[7], game::FigureState::STOP);
    EXPECT_EQ(floorRoom_->floorsDrawn, std::vector<int32_t>{3});
}

TEST_F(DeskPlacement, ARefusedOrBrokenPlacementLeavesEverySeat) {
    struct Case {
        const char* what;
        const char* answer;
    };
    // The slots run from 0 to 7, so 8 is the first one past the end and -1 lies before the start.
    // Both come with success=1 and must still change nothing.
    for (const Case c : {
             Case{"refused", "success=0&randomKey=77&staffOrder=2&staffFloor=1&staffRoom=2"},
             Case{"no such slot", "success=1&randomKey=77&staffOrder=8&staffFloor=1&staffRoom=2"},
             Case{"negative slot", "success=1&randomKey=77&staffOrder=-1&staffFloor=1&staffRoom=2"},
             Case{"lost on the way", nullptr},
         }) {
        // Emptied for each case, so the new request is number 0 again and the drawings belong to
        // this case alone.
        transport_.sent.clear();
        floorRoom_->floorsDrawn.clear();
        main_->staffOffice->staffPlacementHandler(2, 1, 2);
        if (c.answer)
            transport_.answer(0, c.answer);
        else
            transport_.fail(0, "connection reset");
        // Looks at every slot and not just slot 2, so a seat given to the wrong person would show
        // as well.
        for (size_t slot = 0; slot < kSlots; ++slot)
            EXPECT_EQ(seat(slot), slot == 5 ? "5/4" : "/") << c.what << " slot " << slot;
        EXPECT_EQ(main_->figures.staffStateArray[2], game::FigureState::SIT) << c.what;
        // The floor view that the seat picker hid comes back for the desk's floor.
        EXPECT_EQ(floorRoom_->floorsDrawn, std::vector<int32_t>{1}) << c.what;
    }
}

TEST_F(DeskPlacement, ClearEmptiesTheSeatAndDrawsTheFloorAgain) {
    main_->staffOffice->staffClearHandler(5, 5);
    ASSERT_EQ(transport_.sent.size(), 1u);
    EXPECT_NE(transport_.sent[0].url.find("staffclear.php"), std::string::npos);
    EXPECT_EQ(transport_.sent[0].form.value("inven_staff_order"), "5");
    transport_.answer(0, "success=1&randomKey=77&staffOrder=5");
    EXPECT_EQ(seat(5), "/");
    EXPECT_EQ(main_->figures.staffStateArray[5], game::FigureState::SIT)
        << "the figure keeps its state";
    EXPECT_EQ(floorRoom_->floorsDrawn, std::vector<int32_t>{5});

    // The first half emptied the seat, so it is filled by hand again before the refusal. The sent
    // list was not cleared, which makes this request number 1.
    main_->roster.slots[5].staffFloor = "5";
    main_->roster.slots[5].staffRoom = "4";
    floorRoom_->floorsDrawn.clear();
    main_->staffOffice->staffClearHandler(5, 5);
    transport_.answer(1, "success=0&randomKey=77&staffOrder=5");
    EXPECT_EQ(seat(5), "5/4");
    // A refused clearing draws nothing, unlike a refused placement, which brings the floor view
    // back.
    EXPECT_TRUE(floorRoom_->floorsDrawn.empty());
}

TEST_F(DeskPlacement, TheBusySignGoesWithEveryEndOfARequest) {
    // Local helpers without sound output or loaded pictures, enough for a real busy sign to exist
    // in this test.
    platform::runtime::SoundMixer mixer{clock_, platform::runtime::SoundMixer::Output::Null};
    platform::runtime::AssetManager noPictures{mixer};
    game::Root::assets = &noPictures;
    const auto indicator = makeRef<game::ProcessIndicator>();
    game::Root::loaderMC = indicator.get();
    // The game's own client, which takes the sign down when nobody else can.
    game::NetManager net{
        transport_,
        clock_,
        {"http://127.0.0.1:8080/ko/", "http://127.0.0.1:8080/ja/", "http://127.0.0.1:8080", "ko",
         "1.5.02"},
        {[] { return game::Root::loaderMC->claimWait(); },
         [] { game::Root::loaderMC->setVisible(false); }, nullptr, nullptr, nullptr}};
    // From here requests go through the local client, which has the hooks for the busy sign; the
    // fixture's net_ was built without them.
    game::Root::netManager = &net;
    struct Case {
        const char* what;
        bool clear;
        std::function<void()> end;  // none: the request could not leave
    };
    for (const Case& c : {
             Case{"seated", false,
                  [&] { transport_.answer(0, "success=1&staffOrder=2&staffFloor=1&staffRoom=1"); }},
             Case{"refused", false, [&] { transport_.answer(0, "success=0"); }},
             Case{"cleared", true, [&] { transport_.answer(0, "success=1&staffOrder=5"); }},
             Case{"clear refused", true, [&] { transport_.answer(0, "success=2"); }},
             Case{"broken answer", true, [&] { transport_.answer(0, ""); }},
             Case{"no connection", false, [&] { transport_.fail(0, "reset"); }},
             Case{"never sent", true, nullptr},
         }) {
        transport_.sent.clear();
        // A case without an `end` makes the transport unreachable, so the request fails inside the
        // handler. There is no time in between when the sign could be checked, only the state
        // afterwards.
        transport_.unreachable = !c.end;
        if (c.clear)
            main_->staffOffice->staffClearHandler(5, 5);
        else
            main_->staffOffice->staffPlacementHandler(2, 1, 1);
        if (c.end) {
            // Without this check a sign that was never shown would pass the one below.
            EXPECT_TRUE(indicator->visible()) << c.what;
            c.end();
        }
        EXPECT_FALSE(indicator->visible()) << c.what;
    }
    transport_.unreachable = false;
    // Both globals point at objects of this test, and TearDown does not clear them, so it has to
    // be done before they go out of scope.
    game::Root::loaderMC = nullptr;
    game::Root::assets = nullptr;
}

TEST_F(DeskPlacement, FloorsWithSomebodySeated) {
    struct Case {
        const char* what;
        std::vector<const char*> floors;  // by slot
        std::vector<int32_t> seatedFloors;
    };
    for (const Case& c : {
             // "" and "0" both mean no seat. Floor 41 lies above the top floor and is left out
             // instead of being written past the end of the array.
             Case{"nobody seated", {"", "0", "", "", "", "", "", ""}, {}},
             Case{"two on 3, one on 5", {"3", "", "3", "5", "", "", "", ""}, {3, 5}},
             Case{"above the tower", {"41", "", "", "", "", "", "", ""}, {}},
             Case{"the top floor", {"40", "1", "", "", "", "", "", ""}, {1, 40}},
         }) {
        // Every slot is overwritten, including slot 5, which SetUp seated on floor 5 and which
        // would otherwise turn up in each case.
        for (size_t slot = 0; slot < kSlots; ++slot)
            main_->roster.slots[slot].staffFloor = c.floors[slot];
        main_->tower.checkStaffNumOfPlacement(main_->roster);
        // One place more than there are floors, so a floor's number is its index and place 0
        // stands for no floor.
        ASSERT_EQ(main_->tower.isStaffExistOnFloorArray.size(),
                  static_cast<size_t>(game::GameSetting::MAX_AVAIL_FLOOR) + 1)
            << c.what;
        std::vector<int32_t> seated;
        for (size_t f = 0; f < main_->tower.isStaffExistOnFloorArray.size(); ++f)
            if (main_->tower.isStaffExistOnFloorArray[f] == 1)
                seated.push_back(static_cast<int32_t>(f));
        EXPECT_EQ(seated, c.seatedFloors) << c.what;
        // The number counts floors and not people: two on floor 3 and one on floor 5 make 2.
        EXPECT_EQ(main_->tower.isStaffExistOnFloorNum, static_cast<int32_t>(c.seatedFloors.size()))
            << c.what;
    }
}

}  // namespace
