// The staff window in both of its modes, on a headless stage with the game's pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/CacheSaveData.hpp"
#include "game/Main.hpp"
#include "game/Root.hpp"
#include "game/screens/FloorRoom.hpp"
#include "game/screens/FloorView.hpp"
#include "game/screens/StaffOffice.hpp"
#include "game/screens/StaffWindow.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/IntroScreen.hpp"
#include "game/view/staff/StaffPopup.hpp"
#include "platform/display/Image.hpp"
#include "tests/unit/game/utils/SharedUiScene.hpp"
#include "tests/unit/game/view/staff/StaffTables.hpp"

namespace {

using game::Main;
using platform::core::makeRef;

// The main object whose staff office writes down the cards it is asked to open.
class CardOpeningMain : public Main {
public:
    // One entry per card asked for, as "slot,floor,room,why". A press on slot 1 in the plain list
    // leaves "1,-1,-1,none".
    std::vector<std::string> cards;
    // Main's own constructor has run by now, so there is an office to copy. The copy takes its
    // place with a reference to cards, and windows drawn through staffOffice reach the override
    // below.
    CardOpeningMain() { staffOffice = makeRef<CardOffice>(*staffOffice, cards); }

private:
    class CardOffice : public game::screens::StaffOffice {
    public:
        CardOffice(const StaffOffice& office, std::vector<std::string>& cards)
            : StaffOffice(office), cards_(cards) {}
        // The base method is not called, so a test sees the request for a card while no card is
        // built.
        void showStaffPopup(int32_t slot, int32_t floor, int32_t room,
                            const std::string& why) override {
            cards_.push_back(std::to_string(slot) + "," + std::to_string(floor) + "," +
                             std::to_string(room) + "," + why);
        }

    private:
        std::vector<std::string>& cards_;
    };
};

// The visible pictures under `o` that stand in for a missing one.
int missingPictures(const platform::display::DisplayObject& o) {
    // A hidden object hides all below it, so the walk stops here and its children are not counted
    // either.
    if (!o.visible()) return 0;
    int found = 0;
    // An image without a texture adds nothing; only a placeholder texture counts as missing.
    if (auto* image = dynamic_cast<const platform::display::Image*>(&o))
        found += image->texture() && image->texture()->isPlaceholder();
    if (auto* sprite = dynamic_cast<const platform::display::Sprite*>(&o))
        for (const auto& child : sprite->children()) found += missingPictures(*child);
    return found;
}

// The objects under `o` by that name.
int named(const platform::display::DisplayObject& o, const std::string& name) {
    // The object itself counts, and hidden ones do too, unlike in missingPictures. A window left
    // behind but made invisible would still be found.
    int found = o.name() == name;
    if (auto* sprite = dynamic_cast<const platform::display::Sprite*>(&o))
        for (const auto& child : sprite->children()) found += named(*child, name);
    return found;
}

// Sixty slots, of which the first three hold members: slot 0 seated on floor 1, slot 1 seated
// nowhere, slot 2 seated on floor 2. Each differs from the others in rank, personality and job, so
// a filter can pick out exactly one of them.
class StaffWindow : public ::testing::Test {
protected:
    void SetUp() override {
        game::ModalStack::reset();
        // The tables and texts are reached through globals, so they are set before the main object
        // is built and cleared again in TearDown.
        game::Root::xmlData = &tables_;
        game::Root::SYS_TXT = game::LanguagePack::of("ko");
        main_ = makeRef<CardOpeningMain>();
        scene_.stage().addChild(main_);
        // The title screen goes as a finished load takes it; its pictures are not loaded here.
        for (int i = main_->numChildren() - 1; i >= 0; --i)
            if (dynamic_cast<game::IntroScreen*>(main_->getChildAt(i)))
                main_->getChildAt(i)->removeFromParent(true);
        main_->playLayout.topbarHeight = 100;
        main_->playLayout.gamerScreenHeight = 1040;
        main_->roster.slotLimit = 60;
        // Gives the "/24" of the header, and puts the buy box at position 24 of the grid, after
        // the filled and the free places.
        main_->roster.maxStaffNum = 24;
        main_->tower.currentMaxFloorNum = 3;
        // Refills the new marks with zeros, so the mark for slot 1 further down has to be set
        // after this call.
        main_->initArrays();
        main_->roster.slots.resize(60);
        for (int32_t i = 0; i < 60; ++i) {
            main_->roster.slots[static_cast<size_t>(i)].order = i;
            // An empty id makes a slot count as free; hire fills the first three afterwards.
            main_->roster.slots[static_cast<size_t>(i)].staffId = "";
        }
        // Experience of 0, 600 and 5400 puts the three at levels 1, 2 and 10, with salaries of 5,
        // 10 and 50. The second has no floor and the lowest rank, "0".
        hire(0, "1001", "1", "6", "0", "성실한", "coding");
        hire(1, "1002", "", "0", "600", "친화적인", "design");
        hire(2, "2002", "2", "1", "5400", "예민한", "creative");
        // Any mark but zero should bring the picture for a new member; slot 0 keeps its zero for
        // comparison.
        main_->roster.newMarks[1] = 5;
    }
    // Runs while main_ and tables_ still live. The global pointer to tables_ has to be cleared
    // here, before the fixture's members are destroyed.
    void TearDown() override {
        main_->dialogs.removeAlert();
        game::ModalStack::reset();
        game::Root::xmlData = nullptr;
        game::Root::SYS_TXT = {};
    }
    // An empty floor means the member sits nowhere; the room is then left empty too, so that floor
    // and room agree. Stress is the same for everybody.
    void hire(size_t slot, const char* id, const char* floor, const char* rank, const char* exp,
              const char* personality, const char* job) {
        game::StaffData& s = main_->roster.slots[slot];
        s.staffId = id;
        s.staffFloor = floor;
        s.staffRoom = std::string(floor).empty() ? "" : "1";
        s.staffRank = rank;
        s.staffExp = exp;
        s.staffStress = "20";
        s.staffPersonal = personality;
        s.staffClass = job;
    }
    // A floor of -1 asks for the list. The numbers are set first because drawStaffWindow takes the
    // mode from them, and the router is told separately which window is current.
    void openList() {
        main_->staffOffice->floorNumForPlacement = main_->staffOffice->roomNumForPlacement = -1;
        main_->staffOffice->drawStaffWindow();
        main_->windowRouter.setCurrent(game::screens::STAFF_WINDOW);
    }
    // Floor and room name the seat to be filled; they come back in the request for the card.
    void openPicker(int32_t floor, int32_t room) {
        main_->staffOffice->floorNumForPlacement = floor;
        main_->staffOffice->roomNumForPlacement = room;
        main_->staffOffice->drawStaffWindow();
        main_->windowRouter.setCurrent(game::screens::SELECT_STAFF_WINDOW);
    }
    // Slot numbers of the tap areas, index for index: with {1}, the tap area at 0 opens slot 1. A
    // window has to be standing when this is called.
    std::vector<int32_t> tappable() const {
        return main_->staffOffice->staffWindow->staffBoxTapSlots;
    }
    // Sends the event to the button itself rather than touching a point on the stage, so it works
    // wherever the button has been scrolled to.
    void press(platform::display::DisplayObject* button) {
        platform::display::Event e(platform::display::Event::TRIGGERED, true);
        button->dispatchEvent(e);
    }
    // A null result means either that no window stands or that its scroll container has no such
    // child. Tests that expect null therefore also check something that needs the window.
    platform::display::DisplayObject* child(const char* name) {
        return main_->staffOffice->staffWindow
                   ? main_->staffOffice->staffWindow->staffListScrollContainer->getChildByName(name)
                   : nullptr;
    }
    // Matches a whole text, from quote to quote, anywhere on the stage: "3/24" alone would not be
    // found while the label reads with its caption in front.
    bool shows(const std::string& text) {
        return scene_.harness.dump().find("text=\"" + text + "\"") != std::string::npos;
    }
    // A frame is run first so that the latest changes are drawn. A failed ASSERT here leaves only
    // this helper; the calling test carries on.
    void screenshot(const std::string& file) {
        const std::string folder = std::string(TB_BINARY_DIR) + "/screenshots/";
        std::filesystem::create_directories(folder);
        scene_.harness.frame();
        ASSERT_TRUE(scene_.harness.screenshot(folder + file));
        EXPECT_EQ(missingPictures(scene_.stage()), 0) << file;
    }

    // Members are destroyed from the last to the first, so main_ lets go of its object before the
    // tables and the scene it was built on disappear.
    sharedui::SharedUiScene scene_{{"graphics", "ui_ko"}, 1136};
    staff_test::StaffTables tables_;
    platform::core::Ref<CardOpeningMain> main_;
};

TEST_F(StaffWindow, TheListShowsEveryMemberInSlotOrderThenFreeSlotsAndTheBuyBox) {
    openList();
    // Free places are drawn but get no tap area, so only the three filled slots appear.
    EXPECT_EQ(tappable(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(shows(game::Root::SYS_TXT["TOTAL_STAFF_EQ"] + "3/24"));
    // 5 + 10 + 50 for levels 1, 2 and 10.
    EXPECT_TRUE(shows(game::Root::SYS_TXT["TOTAL_STAFF_SALARY_EQ"] + "65"));
    EXPECT_NE(child("staffRecruitBtn"), nullptr);
    EXPECT_NE(child("allVacationBtn"), nullptr);
    // Only the picker has a close button.
    EXPECT_EQ(child("closeBtn"), nullptr);
    // A reference into the window, good only until the press at the end takes the window down.
    const auto& boxes = main_->staffOffice->staffWindow->staffBoxTapAreas;
    // Boxes step by 146 both ways from (36, 266), four to a row, so slot 2 lies at x 36 + 292 =
    // 328.
    EXPECT_EQ(boxes[0].get()->x(), 36);
    EXPECT_EQ(boxes[0].get()->y(), 266);
    EXPECT_EQ(boxes[2].get()->x(), 36 + 2 * 146);
    // Position 24 is row 6, column 0.
    ASSERT_NE(main_->staffOffice->staffWindow->staffBoxBuyBtn.get(), nullptr);
    EXPECT_EQ(main_->staffOffice->staffWindow->staffBoxBuyBtn.get()->x(), 36);
    EXPECT_EQ(main_->staffOffice->staffWindow->staffBoxBuyBtn.get()->y(), 266 + 6 * 146);
    EXPECT_EQ(main_->staffOffice->staffWindow->newImgArray[1] != nullptr, true);
    EXPECT_EQ(main_->staffOffice->staffWindow->newImgArray[0], nullptr);
    screenshot("staff_window.png");

    press(boxes[1].get());
    // The two -1 are the placement numbers set by openList: the card is opened for no particular
    // seat.
    EXPECT_EQ(main_->cards, std::vector<std::string>{"1,-1,-1,none"});
    EXPECT_EQ(main_->staffOffice->staffWindow, nullptr) << "the card comes instead of the list";
}

TEST_F(StaffWindow, ATapWhileTheGridStillScrollsOpensNothing) {
    openList();
    scene_.harness.drag({320, 1000}, {320, 600}, 2);
    // Guards the premise: if the grid had already come to rest, the press below would prove
    // nothing.
    ASSERT_TRUE(main_->staffOffice->staffWindow->staffListScrollContainer->isScrolling());
    press(main_->staffOffice->staffWindow->staffBoxTapAreas[1].get());
    EXPECT_TRUE(main_->cards.empty());
    // Lets the glide run out, so that the same press on the same box now counts.
    scene_.harness.advance(5);
    ASSERT_FALSE(main_->staffOffice->staffWindow->staffListScrollContainer->isScrolling());
    // Read before the press, because the press replaces the window, and its scroll container, with
    // the card.
    const double scrolled =
        main_->staffOffice->staffWindow->staffListScrollContainer->verticalScrollPosition();
    EXPECT_GT(scrolled, 0);
    press(main_->staffOffice->staffWindow->staffBoxTapAreas[1].get());
    EXPECT_EQ(main_->cards.size(), 1u);
    // The card's close brings the grid back where it was.
    EXPECT_DOUBLE_EQ(main_->staffOffice->selectStaffPositionY, scrolled);
}

// In every filter 0 means no restriction. The floor list has "not seated" at 1, so floor 2 is
// chosen by 3; rank 1 stands for the stored rank "0", and job 3 matches the "creative" of slot 2.
TEST_F(StaffWindow, AnyFilterShowsOnlyItsMatchesPackedWithoutFreeSlots) {
    struct Case {
        const char* what;
        int32_t floor, personality, job, rank;
        std::vector<int32_t> shown;
    };
    // No window is opened beforehand: the first refreshStaffListOnSort draws one, and later rounds
    // replace it.
    for (const Case& c : {
             Case{"not seated", 1, 0, 0, 0, {1}},
             Case{"floor 2", 3, 0, 0, 0, {2}},
             Case{"sincere", 0, 1, 0, 0, {0}},
             Case{"planning", 0, 0, 3, 0, {2}},
             Case{"lowest rank", 0, 0, 0, 1, {1}},
         }) {
        // All four choices are written each round, so nothing from the case before narrows the
        // next one.
        main_->staffOffice->staffFilter.floor = c.floor;
        main_->staffOffice->staffFilter.personality = c.personality;
        main_->staffOffice->staffFilter.job = c.job;
        main_->staffOffice->staffFilter.rank = c.rank;
        // The -1 is the floor for placement, which keeps the window in list mode.
        main_->staffOffice->refreshStaffListOnSort(-1);
        EXPECT_EQ(tappable(), c.shown) << c.what;
        // With a filter on, the grid ends at the last match: no free places and no buy box.
        EXPECT_EQ(main_->staffOffice->staffWindow->staffBoxBuyBtn.get(), nullptr) << c.what;
        // A match moves up to the first place. Slot 2, at x 328 in the full list, stands at 36
        // here.
        EXPECT_EQ(main_->staffOffice->staffWindow->staffBoxTapAreas[0].get()->x(), 36) << c.what;
        EXPECT_EQ(main_->staffOffice->staffWindow->staffBoxTapAreas[0].get()->y(), 266) << c.what;
        // The bar shows the stored choice.
        EXPECT_EQ(main_->staffOffice->staffWindow->staffSpinnerBar.get()->selectedIndexes(),
                  (std::vector<int32_t>{c.floor, c.personality, c.job, c.rank}))
            << c.what;
    }
}

TEST_F(StaffWindow, AChoiceInTheBarDrawsTheWindowAgainUnderIt) {
    openList();
    // The job list opened over the grid.
    ASSERT_TRUE(scene_.harness.tap("staffSpinnerBtn2"));
    screenshot("staff_filter_open.png");
    // A weak reference does not keep the container alive, so it turns null only if the old window
    // is really destroyed and not just taken off the stage.
    platform::core::Weak<platform::ui::ScrollContainer> before(
        main_->staffOffice->staffWindow->staffListScrollContainer);
    // Setting the index stands in for a tap on the entry: the change alone has to store the filter
    // and redraw. Job 1 matches the "design" of slot 1.
    main_->staffOffice->staffWindow->staffSpinnerBar.get()
        ->lists[game::StaffSpinnerBar::TYPE_CLASS]
        ->setSelectedIndex(1);
    EXPECT_EQ(before.get(), nullptr) << "the old window is gone";
    ASSERT_NE(main_->staffOffice->staffWindow, nullptr);
    EXPECT_NE(main_->staffOffice->staffWindow->staffListScrollContainer, nullptr);
    EXPECT_EQ(main_->staffOffice->staffFilter.job, 1);
    EXPECT_EQ(tappable(), std::vector<int32_t>{1});
    EXPECT_EQ(main_->windowRouter.current(), game::screens::STAFF_WINDOW);
}

TEST_F(StaffWindow, ThePickerOffersOnlyMembersWhoSitNowhere) {
    // The picker is opened from a floor's office control view. Its quad is hidden by hand here, so
    // that the close button at the end has something to bring back.
    main_->floorRoom->drawOfficeControlView(2);
    main_->floorRoom->floorView->officeControlQuad->setVisible(false);
    openPicker(2, 3);
    EXPECT_EQ(tappable(), std::vector<int32_t>{1}) << "the CEO and the floor-2 member are covered";
    EXPECT_NE(child("closeBtn"), nullptr);
    EXPECT_EQ(child("allVacationBtn"), nullptr);
    EXPECT_EQ(main_->staffOffice->staffWindow->staffBoxBuyBtn.get(), nullptr);
    // The picker's grid begins 80 higher than the list's, at 186 instead of 266.
    EXPECT_EQ(main_->staffOffice->staffWindow->staffBoxTapAreas[0].get()->y(), 186 + 0 * 146);
    EXPECT_EQ(main_->staffOffice->staffWindow->staffSpinnerBar.get()->y(), 100);
    screenshot("staff_seat_picker.png");

    press(main_->staffOffice->staffWindow->staffBoxTapAreas[0].get());
    // Box 0 holds slot 1, and the seat of openPicker goes along: floor 2, room 3, with "placement"
    // as the reason.
    EXPECT_EQ(main_->cards, std::vector<std::string>{"1,2,3,placement"});
    EXPECT_EQ(main_->staffOffice->staffWindow, nullptr);

    // A filter chosen in the staff list holds in the picker, its bar showing the choice.
    main_->staffOffice->staffFilter.personality = 2;
    openPicker(2, 3);
    // Personality 2 fits slot 1, who is also unseated, so the member passes both tests.
    EXPECT_EQ(tappable(), std::vector<int32_t>{1});
    EXPECT_EQ(main_->staffOffice->staffWindow->staffSpinnerBar.get()->selectedIndexes(),
              (std::vector<int32_t>{0, 2, 0, 0}));
    // Personality 1 fits only slot 0, who has a seat. Filter and free seat must both hold, so
    // nobody is left.
    main_->staffOffice->staffFilter.personality = 1;
    main_->staffOffice->refreshStaffListOnSort(2);
    EXPECT_TRUE(tappable().empty()) << "the sincere CEO sits at a desk";
    // The refresh is given only the floor; the room set by openPicker has to survive it, or the
    // seat would be lost.
    EXPECT_EQ(main_->staffOffice->roomNumForPlacement, 3);
    press(child("closeBtn"));
    EXPECT_EQ(main_->windowRouter.current(), game::screens::OFFICE_CONTROL_WINDOW);
    EXPECT_TRUE(main_->floorRoom->floorView->officeControlQuad->visible());
    EXPECT_EQ(main_->staffOffice->staffWindow, nullptr);
}

// No window is cleared between the cases, so from the second case on even the first draw replaces
// a standing window.
TEST_F(StaffWindow, DrawnAgainWhileItStandsTheWindowTakesThePlaceOfTheOldOne) {
    struct Case {
        const char* what;
        int32_t firstFloor, thenFloor;
    };
    for (const Case& c : {Case{"list over list", -1, -1}, Case{"picker over picker", 2, 2},
                          Case{"list over picker", 2, -1}, Case{"picker over list", -1, 2}}) {
        main_->staffOffice->floorNumForPlacement = c.firstFloor;
        // The room stays 3 in every case, so the floor alone decides the mode: -1 gives the list,
        // anything else the picker with its close button.
        main_->staffOffice->roomNumForPlacement = 3;
        main_->staffOffice->drawStaffWindow();
        main_->staffOffice->floorNumForPlacement = c.thenFloor;
        main_->staffOffice->drawStaffWindow();
        // Counted through the whole main object, hidden parts included; an old window left under
        // the new one would make it 2.
        EXPECT_EQ(named(*main_, "staffListScrollContainer"), 1) << c.what;
        EXPECT_EQ(child("closeBtn") != nullptr, c.thenFloor != -1) << c.what;
    }
}

TEST_F(StaffWindow, HeaderQuestionsNameTheirCosts) {
    openList();
    press(child("allVacationBtn"));
    // Levels 1, 2 and 10: salaries 5 + 10 + 50, twice over, in plain digits.
    EXPECT_TRUE(
        shows(game::Root::SYS_TXT["MONEY"] + " 130" + game::Root::SYS_TXT["ALERT_ALL_VACATION"]));
    main_->dialogs.removeAlert();
    game::ModalStack::reset();
}

TEST_F(StaffWindow, ARecruitDuringACubeSaleShowsItsEventButton) {
    // Set before the window is drawn, as the drawing chooses between the two recruit buttons.
    main_->settings.cubeSaleEvent = 1;
    openList();
    EXPECT_NE(child("staffRecruitEventBtn"), nullptr);
    EXPECT_EQ(child("staffRecruitBtn"), nullptr);
}

TEST_F(StaffWindow, ACardOnTheStage) {
    // TearDown does not touch this cache, so the test empties it itself with init at the end.
    game::CacheSaveData::gamerData = makeRef<game::PlayerState>();
    game::CacheSaveData::gamerData->ceoName = "김대표";
    // Black at half strength over the whole 640 by 1136 stage, as the dimmed game behind the card.
    auto backdrop = makeRef<platform::display::Quad>(640, 1136, 0x000000);
    backdrop->setAlpha(0.5);
    scene_.stage().addChild(backdrop);
    auto card =
        makeRef<game::StaffPopup>(game::StaffPopup::MODE_FLOOR, main_->roster.slots[2], 2, false);
    card->setY(200);
    scene_.stage().addChild(card);
    screenshot("staff_card.png");
    // The card's frame and white inside over the dimmed game, and the member's own portrait.
    const double left = card->x();
    // The card's top is at y 200. Two pixels in from its corner lies the frame, nine pixels in the
    // white inside, and four pixels left of it the dark backdrop.
    EXPECT_EQ(scene_.harness.pixel({left + 2, 202}), 0xCCC6B3u);
    EXPECT_EQ(scene_.harness.pixel({left + 9, 209}), 0xFFFFFFu);
    EXPECT_EQ(scene_.harness.pixel({left - 4, 202}), 0x000000u);
    // The portrait's name carries the staff id of slot 2, "2002"; a width above 0 shows that it
    // has a size on the card.
    auto* portrait = scene_.harness.find("staff2002_01");
    ASSERT_NE(portrait, nullptr);
    EXPECT_GT(portrait->width(), 0);
    game::CacheSaveData::init();
}

}  // namespace
