// The more-menu: its entries, the help pages, the settings switches, the staff book and the
// company-name check.
#include <functional>
#include <string>
#include <vector>

#include "game/app/AppSettings.hpp"
#include "game/app/tables/XmlData_KO.hpp"
#include "game/screens/CompanyRename.hpp"
#include "game/screens/DeviceReminders.hpp"
#include "game/screens/GridWindow.hpp"
#include "game/screens/MoreMenu.hpp"
#include "game/screens/Stores.hpp"
#include "game/screens/WebPage.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/view/grid/PictureBookItem.hpp"
#include "tests/unit/game/main/MainScene.hpp"

namespace {

using game::LocalSaveData;
using game::Main;
using platform::core::makeRef;

// The fixture points the table lookups at its own tables, replaces the menu's outward calls with
// notes in calls_, and opens the window on its main page. Tests reopen it on the page they need,
// tap objects by display name, then compare calls_, the window router and the fields of the
// current page.
class GridWindow : public mainscene::MainScene<> {
protected:
    GridWindow() {
        // What the menu sets off outside it, written down instead of run.
        game::screens::GridWindow::Wiring& wiring = main_->moreMenu->wiring;
        wiring.visited = [this](const std::string& event) { calls_.push_back(event); };
        wiring.openItemStore = [this] { calls_.push_back("itemStore"); };
        // The row index becomes part of the note, so picking row 0 reads "card 0".
        wiring.bookRowPicked = [this](int32_t index) {
            calls_.push_back("card " + std::to_string(index));
        };
        // The static pointer and Main's own one must name the same tables, because the tests also
        // take their expected texts and row counts from tables_.
        game::Root::xmlData = &tables_;
        main_->xmlData = &tables_;
        game::AppSettings::TUTOR_URL = "https://example.org/tutor";
        open(-1);
    }
    // The static pointer would outlive tables_, so it is cleared here, before the members are
    // destroyed.
    ~GridWindow() override { game::Root::xmlData = nullptr; }

    // Page -1 is the main page, 0 the staff book, 1 the help and 2 the settings. The old window is
    // removed first, so a second call within one test starts from a new window and not from the
    // state the last one was left in.
    void open(int32_t page) {
        main_->moreMenu->removeGridWindow();
        main_->windowRouter.setCurrent(game::screens::GRID_WINDOW);
        main_->moreMenu->drawGridWindow(page);
    }
    bool tap(const char* name) { return scene_.harness.tap(name); }
    // This tells only that the harness finds an object by that name; tests that care about
    // visible() ask the object itself.
    bool shown(const char* name) { return scene_.harness.find(name) != nullptr; }
    std::string helpText() { return main_->moreMenu->gridWindow->page().helpText->text(); }
    std::string helpRow(int row) { return std::string(tables_.helpXML().row(row).text()); }

    game::XmlData_KO tables_;
    std::vector<std::string> calls_;
};

// Every case starts from a newly drawn main page, and the router must still name the grid window
// afterwards, even with a web page on top. The item store leaves the main page showing because its
// opener is only a note here.
TEST_F(GridWindow, EachEntryOfTheMainPageLeadsWhereItSays) {
    struct Case {
        const char* entry;
        // What shows afterwards, and what was called.
        const char* shows;
        // The whole list is compared, so a call too many fails as surely as a missing one.
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"collectBookBtn", "pictureBookList", {"collectBook"}},
        {"itemStoreBtn", "collectBookBtn", {"itemStore"}},
        {"helpBtn", "helpText", {"help"}},
        {"settingBtn", "logoutBtn", {}},
        {"tutorBtn", "webViewBar", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A web page left from an earlier pass would satisfy the next check. The tutor case has to
        // stay last, since the checks after the loop need its page still open.
        main_->webPageHost.closeWebView();
        calls_.clear();
        open(-1);
        ASSERT_TRUE(tap(c.entry));
        EXPECT_TRUE(shown(c.shows));
        EXPECT_EQ(calls_, c.calls);
        EXPECT_EQ(main_->windowRouter.current(), game::screens::GRID_WINDOW);
    }
    ASSERT_TRUE(main_->webPageHost.webPage);
    EXPECT_EQ(main_->webPageHost.webPage->view().url(), "https://example.org/tutor");
}

TEST_F(GridWindow, ATapWhileTheMenuScrollsDoesNothing) {
    // The scroll is animated, so one frame later it is still under way; the assertion below makes
    // sure of that before the tap is sent.
    main_->moreMenu->gridWindow->scrollContainer()->scrollToPosition(0, 100, 1);
    scene_.harness.frame();
    ASSERT_TRUE(main_->moreMenu->gridWindow->scrollContainer()->isScrolling());
    // The event goes straight to the button instead of through the harness, so the result depends
    // on the menu ignoring a trigger and not on where a touch lands.
    platform::display::Event tapped(platform::display::Event::TRIGGERED, true);
    main_->moreMenu->gridWindow->page().settingBtn->dispatchEvent(tapped);
    EXPECT_TRUE(shown("collectBookBtn"));
    EXPECT_FALSE(shown("logoutBtn"));
}

TEST_F(GridWindow, HelpPagesStopAtBothEndsAndStartAtTheFirst) {
    const int last = tables_.helpXML().rowCount() - 1;
    // Three rows at least are needed, so that the page before the last differs from the first:
    // with last = 2, stepping back shows row 1.
    ASSERT_GT(last, 1);
    open(1);
    ASSERT_TRUE(tap("prevBtn"));
    EXPECT_EQ(main_->moreMenu->gridWindow->helpPage(), 0);
    EXPECT_EQ(helpText(), helpRow(0));
    // Starting at page 0, exactly last taps reach the final row; the next tap after that must
    // change nothing.
    for (int page = 1; page <= last; ++page) ASSERT_TRUE(tap("nextBtn"));
    EXPECT_EQ(helpText(), helpRow(last));
    ASSERT_TRUE(tap("nextBtn"));
    EXPECT_EQ(main_->moreMenu->gridWindow->helpPage(), last);
    EXPECT_EQ(helpText(), helpRow(last));
    ASSERT_TRUE(tap("prevBtn"));
    EXPECT_EQ(helpText(), helpRow(last - 1));
    // The window was left on the page before the last, so this shows that reopening does not
    // resume there.
    open(1);
    EXPECT_EQ(main_->moreMenu->gridWindow->helpPage(), 0);
    EXPECT_EQ(helpText(), helpRow(0));
}

// Each switch is tapped off and on again, and after each tap the setting, its check mark and the
// saved flag must agree. All three settings have to start on, because the first tap is expected to
// give false.
TEST_F(GridWindow, TheSwitchesActAtOnceAndAreKept) {
    // Both sounds are started first because the checks below read the volume of their channels.
    main_->sounds.bgmSoundPlay();
    main_->sounds.keyboardSoundPlay();
    ASSERT_TRUE(main_->deviceReminders->localNotifications);
    open(2);
    struct Case {
        const char* tapArea;
        const char* key;
        // The member pointers let one loop reach a different setting and check mark for each case;
        // key, setting and mark of a row must belong together.
        bool game::Settings::*setting;
        platform::core::Ref<platform::display::DisplayObject> game::GridPage::*mark;
        // What is heard or scheduled after each of two taps.
        std::function<void(bool on)> heard;
    };
    const Case cases[] = {
        {"checkBtnForBgm", "isBgmOn", &game::Settings::isBgmOn, &game::GridPage::checkIconForBgm,
         [&](bool on) {
             // Switching the music off mutes the channel and does not stop it: it keeps playing at
             // volume 0 and returns to 0.5.
             EXPECT_TRUE(main_->sounds.bgmSoundChannel->playing());
             EXPECT_EQ(main_->sounds.bgmSoundChannel->volume(), on ? 0.5 : 0);
         }},
        {"checkBtnForEffect", "isEffectOn", &game::Settings::isEffectOn,
         &game::GridPage::checkIconForEffect,
         // Nobody sits at a desk: the clatter stays silent either way.
         [&](bool) { EXPECT_EQ(main_->sounds.keyboardSoundChannel->volume(), 0); }},
        {"checkBtnForPush", "isPushOn", &game::Settings::isPushOn,
         &game::GridPage::checkIconForPush,
         // Off cancels what was scheduled; on brings nothing back.
         [&](bool) {
             EXPECT_TRUE(main_->deviceReminders->localNotifications->scheduled().empty());
         }},
    };
    // One reminder is scheduled beforehand, as an empty list after switching off would otherwise
    // prove nothing.
    main_->deviceReminders->localNotifications->schedule(1003, 600, "t", "m", "a");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapArea);
        for (bool expected : {false, true}) {
            ASSERT_TRUE(tap(c.tapArea));
            EXPECT_EQ(main_->settings.*c.setting, expected);
            EXPECT_EQ((main_->moreMenu->gridWindow->page().*c.mark)->visible(), expected);
            EXPECT_EQ(LocalSaveData::getData().flag(c.key), expected);
            c.heard(expected);
        }
    }
    // Effects on with staff at their desks: the clatter sounds at once.
    main_->figures.countSittingStaff = 3;
    // The loop left effects on, so the first tap turns them off and the second on again. With
    // three staff seated the volume is now 0.5, where it was 0 with none.
    ASSERT_TRUE(tap("checkBtnForEffect"));
    ASSERT_TRUE(tap("checkBtnForEffect"));
    EXPECT_EQ(main_->sounds.keyboardSoundChannel->volume(), 0.5);
    // Kept on the device: a fresh read of the save sees the last values.
    LocalSaveData::reset();
    EXPECT_TRUE(LocalSaveData::getData().flag("isBgmOn"));
    EXPECT_TRUE(LocalSaveData::getData().flag("isPushOn"));
}

// The first tap only registers the device and leaves the setting, and its mark, off. The second
// finds it registered, turns the setting on and saves it.
TEST_F(GridWindow, OnIOSTheNotificationSwitchWaitsForLeave) {
    game::AppSettings::isIOS = true;
    // A device of its own, which has not been asked yet.
    const auto device = platform::runtime::DataFolder::get() / "ios";
    std::filesystem::create_directories(device);
    // This replaces the notifications the scene came with and keeps its data in the new folder, so
    // no earlier registration is found.
    main_->deviceReminders->localNotifications =
        makeRef<platform::ext::LocalNotifications>(scene_.stage(), app_.timers(), true, device);
    // The setting is off before the page is drawn, so both taps are attempts to switch it on.
    main_->settings.isPushOn = false;
    open(2);
    ASSERT_TRUE(tap("checkBtnForPush"));
    EXPECT_FALSE(main_->settings.isPushOn);
    EXPECT_FALSE(main_->moreMenu->gridWindow->page().checkIconForPush->visible());
    EXPECT_TRUE(main_->deviceReminders->localNotifications->isRegistered());
    ASSERT_TRUE(tap("checkBtnForPush"));
    EXPECT_TRUE(main_->settings.isPushOn);
    EXPECT_TRUE(LocalSaveData::getData().flag("isPushOn"));
}

TEST_F(GridWindow, TheStaffBookListsEveryStaffRowAndOpensOnlyCollectedOnes) {
    // Each list belongs to a grade and each place in it to a staff number: "1" is 1001, "0" is
    // 1002 and the empty text is 1003. In the second list "0" is 2001 and "2" is 2002. Anything
    // but a positive count leaves the card disabled.
    main_->staffBook.lists[0] = {"1", "0", ""};
    main_->staffBook.lists[1] = {"0", "2"};
    open(0);
    const auto& items = main_->moreMenu->gridWindow->page().pictureBookList->dataProvider();
    // Uncollected staff are listed too, so the length follows the table and not the lists above.
    ASSERT_EQ(static_cast<int>(items.size()), tables_.staffXML().rowCount());
    struct Case {
        const char* id;
        bool isEnabled;
    };
    for (const Case c : {Case{"1001", true}, Case{"1002", false}, Case{"1003", false},
                         Case{"1004", false},  // past the end of its grade's list
                         Case{"2001", false}, Case{"2002", true}}) {
        // Items are stored as std::any, and the cast throws if an item holds another type, which
        // fails the test.
        const auto found = std::find_if(items.begin(), items.end(), [&](const std::any& item) {
            return std::any_cast<game::PictureBookItem>(item).id == c.id;
        });
        // This has to stop the test, since the next line dereferences the iterator.
        ASSERT_NE(found, items.end()) << c.id;
        EXPECT_EQ(std::any_cast<game::PictureBookItem>(*found).isEnabled, c.isEnabled) << c.id;
    }
    EXPECT_EQ(std::any_cast<game::PictureBookItem>(items.front()).id,
              std::string(tables_.staffXML().row(0).value("id")));
    // The note carries the position in the list, 0, and not the id 1001 that was tapped.
    ASSERT_TRUE(tap("pictureBook1001"));
    EXPECT_EQ(calls_, std::vector<std::string>{"card 0"});
}

// Answers 1 and 3 show the free line, 2 and 4 ask for a name, and 5 says it is taken.
TEST_F(GridWindow, TheNameCheckShowsOneLineByTheAnswer) {
    signIn();
    main_->stores->drawCompanyNameChangePopup();
    ASSERT_TRUE(main_->stores->companyRename);
    // One popup serves all the answers, so each must also hide the line left by the one before, as
    // when "2" follows "3".
    const game::CompanyRenamePopup& popup = *main_->stores->companyRename->popup();
    struct Case {
        const char* success;
        // Taken, enter a name, free.
        std::vector<bool> visible;
    };
    for (const Case& c : {Case{"1", {false, false, true}}, Case{"3", {false, false, true}},
                          Case{"2", {false, true, false}}, Case{"4", {false, true, false}},
                          Case{"5", {true, false, false}}}) {
        main_->stores->companyRename->checkName("NewName");
        EXPECT_EQ(lastOperation(), "company_name_check");
        EXPECT_EQ(lastField("company_name"), "NewName");
        // The scene is busy from the request until its answer arrives, so both sides of answerLast
        // are checked.
        EXPECT_TRUE(busy());
        answerLast(std::string("success=") + c.success);
        EXPECT_FALSE(busy());
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::vector<bool>{popup.takenLine()->visible(), popup.enterNameLine()->visible(),
                                     popup.freeLine()->visible()}),
                  c.visible)
            << c.success;
    }
}

}  // namespace
