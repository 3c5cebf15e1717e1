// Every built screen, in both editions and on three phone shapes, as a player sees it: each is
// written as a screenshot under the build folder (screenshots/screens/<edition>/<shape>/) and
// read back from the display tree: no text is cut by its box or wrapped in a one-line box, no
// control lies under another that takes its taps or out of its screen's reach, no picture is
// missing, and the top bar shows through each window's own veils alone, none of the window's
// controls on its own.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/app/LocalSaveData.hpp"
#include "game/screens/BottomBar.hpp"
#include "game/screens/CampusDesk.hpp"
#include "game/screens/CampusScreen.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/MailList.hpp"
#include "game/screens/MailWindow.hpp"
#include "game/screens/RatingPrompt.hpp"
#include "game/screens/StartUpNotices.hpp"
#include "game/screens/Stores.hpp"
#include "game/screens/StoryTeller.hpp"
#include "game/screens/TopBarLevel.hpp"
#include "game/screens/TradingEventEntry.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/ModalStack.hpp"
#include "game/view/campus/CampusView.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/display/Button.hpp"
#include "platform/testing/Picture.hpp"
#include "platform/ui/SkinnedButton.hpp"
#include "server/Database.hpp"
#include "server/Edition.hpp"
#include "tests/scene/GameScene.hpp"
#include "tests/scene/screens/BareStage.hpp"
#include "tests/scene/screens/ControlsInView.hpp"
#include "tests/scene/screens/ScreenInspection.hpp"
#include "tests/scene/screens/TextContrast.hpp"
#include "tests/scene/screens/TextRoom.hpp"
#include "tests/scene/screens/TopBarLight.hpp"

namespace scene {
namespace {

using platform::display::Button;
using platform::display::DisplayObject;
using platform::display::Sprite;

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{640, 1136}, {1536, 2048}, {1080, 2340}};

// A screen and the taps that reach it from home; "tower bottom" scrolls the tower to its foot.
struct Screen {
    const char* name;
    std::vector<const char*> taps;
    // It lies over the game and keeps the controls under it from taps on purpose.
    bool coversTheGame = false;
    // The share of the top bar's light that its layers let through (a window's own veil at
    // 30 % lets 0.7 through, the pop-up overlay 0.2).
    double topBarLight = 1;
    // What opens it after the taps, for a window that no tap of this player reaches.
    void (*then)(game::Main&) = nullptr;
};
constexpr double kOwnVeil = 0.7;
constexpr double kPopUpOverlay = 0.2;

const std::vector<Screen> kGameScreens = {
    {"home", {}},
    {"home-foot", {"tower bottom"}},
    {"floor-running", {"floorBtn1"}},
    {"floor-idle", {"floorBtn2"}},
    {"seat-picker", {"floorBtn2", "officeDesk1"}},
    {"staff-card-on-desk", {"floorBtn2", "officeDesk2"}, false, kOwnVeil},
    {"alert-over-floor", {"floorBtn1", "officeDesk1"}, false, kOwnVeil},
    {"lobby", {"lobbySignBtn"}},
    {"staff-window", {"staffBtn"}},
    {"staff-card", {"staffBtn", "staffBox1"}, false, kOwnVeil},
    {"education", {"staffBtn", "staffBox1", "educationBtn"}, false, kOwnVeil},
    {"vacation", {"staffBtn", "staffBox3", "vacationBtn"}, false, kOwnVeil},
    {"recruit", {"staffBtn", "staffRecruitBtn"}, false, kOwnVeil},
    {"more-menu", {"gridBtn"}},
    {"settings", {"gridBtn", "settingBtn"}},
    {"help", {"gridBtn", "helpBtn"}},
    {"staff-book", {"gridBtn", "collectBookBtn"}},
    {"staff-book-card", {"gridBtn", "collectBookBtn", "pictureBook1001"}, false, kOwnVeil},
    {"item-store", {"gridBtn", "itemStoreBtn"}, false, kOwnVeil},
    {"rename", {}, false, kOwnVeil, [](game::Main& m) { m.stores->drawCompanyNameChangePopup(); }},
    {"money-store", {"moreBtn"}, false, kOwnVeil},
    {"cube-store", {"moreBtn2"}, false, kOwnVeil},
    {"bank", {"bankBtn"}},
    {"share-market", {"stockBtn"}},
    {"company-detail", {"stockBtn", "stockNameBtn"}, false, kOwnVeil},
    {"ranking", {"rankingBtn"}},
    {"mail", {"mailBtn"}, false, kOwnVeil},
    {"quests", {"questBtn"}, false, kOwnVeil},
    {"parking", {"tower bottom", "parkingLotBtn"}},
    {"community-page", {"cafeBtn"}, true},
    {"cube-sale-notice",
     {},
     false,
     kOwnVeil,
     [](game::Main& m) { m.startUpNotices->showEventPopup(); }},
    {"trading-event-notice",
     {},
     false,
     kOwnVeil,
     [](game::Main& m) { m.tradingEventEntry->simulationEventPopup(); }},
    {"rating",
     {},
     false,
     kPopUpOverlay,
     [](game::Main& m) { m.ratingPrompt->showRateBoxDialog(1e9); }},
};

// How many points of a screenshot show the title's lettering, drawn in its own cream.
size_t letteringPoints(const std::string& shot) {
    constexpr uint32_t kLettering = 0xFFF0C8;
    const platform::testing::Picture picture(shot);
    size_t found = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) found += picture.rgb(x, y) == kLettering;
    return found;
}

// A player of ten floors: the second to the tenth open besides the first.
void openTenFloors(server::Database& db, int64_t account) {
    for (int32_t f = 2; f <= 10; ++f)
        db.prepare("INSERT INTO floors VALUES (?1, ?2, 1, -1)").bind(1, account).bind(2, f).run();
}

class ScreensOnEveryShape : public GameScene,
                            public ::testing::WithParamInterface<std::tuple<const char*, Shape>> {
protected:
    const std::string language() const { return std::get<0>(GetParam()); }
    const Shape& shape() const { return std::get<1>(GetParam()); }
    std::string shapeName() const {
        return std::to_string(shape().width) + "x" + std::to_string(shape().height);
    }

    void SetUp() override {
        device_.screenWidth = shape().width;
        device_.screenHeight = shape().height;
    }

    // Until answers are in and the tower stands still (a scrolling tower ignores taps).
    void settle() {
        runUntil(
            [this] {
                const auto* m = main();
                return !busy() && !(m && m->home->homeTower && m->home->homeTower->isScrolling());
            },
            300);
        harness().frame();
    }
    bool open(const std::vector<const char*>& taps) {
        for (const std::string name : taps) {
            if (name == "tower bottom") {
                auto& tower = *main()->home->homeTower;
                tower.setVerticalScrollPosition(tower.maxVerticalScrollPosition());
                harness().frame();
            } else {
                showInTower(name);
                if (!harness().tap(name)) return false;
            }
            settle();
        }
        return true;
    }
    // A tower object scrolled into the middle of the view, as a player would drag it there (a
    // short tablet screen shows fewer floors).
    void showInTower(const std::string& name) {
        auto* tower = main() ? main()->home->homeTower.get() : nullptr;
        auto* target = harness().find(name);
        if (!tower || !target || !tower->isAncestorOf(*target)) return;
        const double y = target->bounds(&tower->content()).y - tower->height() / 3;
        tower->setVerticalScrollPosition(std::clamp(y, 0.0, tower->maxVerticalScrollPosition()));
        harness().frame();
    }
    // Something named as a close or a No button that a finger reaches now.
    bool tapAClose() {
        std::function<DisplayObject*(DisplayObject&)> find =
            [&](DisplayObject& o) -> DisplayObject* {
            if (!o.visible()) return nullptr;
            if (auto* sprite = dynamic_cast<Sprite*>(&o))
                for (int i = sprite->numChildren() - 1; i >= 0; --i)
                    if (auto* hit = find(*sprite->getChildAt(i))) return hit;
            std::string name = o.name();
            std::transform(name.begin(), name.end(), name.begin(), ::tolower);
            const bool closes =
                name.find("close") != std::string::npos || name.find("nobtn") != std::string::npos;
            const bool button =
                dynamic_cast<Button*>(&o) || dynamic_cast<platform::ui::SkinnedButton*>(&o);
            return button && closes ? &o : nullptr;
        };
        DisplayObject* close = find(harness().stage());
        return close && tapOn(close);
    }
    // The back key while a dialog is up, then a close button, then the bar's home button.
    void backHome() {
        for (int i = 0; i < 4 && game::ModalStack::isWindowOpen(); ++i) {
            harness().pressBack();
            settle();
        }
        for (int i = 0; i < 3 && !tapOn(main()->home->bottomBar->homeBtn.get()); ++i) {
            if (!tapAClose()) break;
            settle();
        }
        ASSERT_FALSE(game::ModalStack::isWindowOpen()) << "a dialog stays up";
        settle();
        ASSERT_EQ(main()->windowRouter.current(), game::screens::HOME_WINDOW);
    }

    std::string shotFile(const std::string& name) const {
        const auto folder = std::filesystem::path(TB_BINARY_DIR) / "screenshots" / "screens" /
                            language() / shapeName();
        std::filesystem::create_directories(folder);
        return (folder / (name + ".png")).string();
    }
    // The top bar shows through a window's own veil: the window's controls keep off its own.
    std::vector<std::string> controlsOnTheTopBar() {
        std::vector<std::string> found;
        DisplayObject* bar = harness().find("topBar");
        if (!bar) return found;
        for (const auto& layer : harness().stage().children())
            if (!layer->isAncestorOf(*bar))
                for (const auto& meeting : controlsMeeting(harness().stage(), *layer, *bar))
                    found.push_back(meeting);
        return found;
    }
    // A window the top bar shows beside: looked at, and its controls keep off the bar's.
    void lookAtAWindow(const std::string& name, bool coversTheGame = false) {
        look(name, coversTheGame);
        EXPECT_EQ(controlsOnTheTopBar(), std::vector<std::string>{}) << name;
    }
    // The tower stands on the bottom bar: no stage shows in the band just above it.
    void standsOnTheBar(const std::string& name) {
        const int bar = static_cast<int>(main()->home->bottomBar->y());
        EXPECT_EQ(bareStagePoints(shotFile(name), harness().stage().color(), bar - 16, bar),
                  std::vector<std::string>{})
            << name;
    }
    // Writes the screen and checks what it shows.
    void look(const std::string& name, bool coversTheGame = false) {
        EXPECT_EQ(controlsOutOfView(harness().stage()), std::vector<std::string>{});
        SCOPED_TRACE(name);
        const std::string shot = shotFile(name);
        EXPECT_TRUE(harness().screenshot(shot));
        const ScreenInspection seen = ScreenInspection::of(harness().stage());
        EXPECT_EQ(faintTexts(harness().stage(), seen.texts, shot), std::vector<std::string>{});
        EXPECT_EQ(crowdedTexts(harness().stage(), seen.texts), std::vector<std::string>{});
        EXPECT_EQ(seen.cutTexts, std::vector<std::string>{});
        EXPECT_EQ(seen.wrappedOneLiners, std::vector<std::string>{});
        if (!coversTheGame) {
            EXPECT_EQ(seen.coveredButtons, std::vector<std::string>{});
        }
        EXPECT_EQ(seen.missingPictures, std::vector<std::string>{});
    }
};

TEST_P(ScreensOnEveryShape, TheTitleAndItsForms) {
    launch(language());
    ASSERT_TRUE(runUntilTitle());
    look("title");
    EXPECT_EQ(bareStagePoints(shotFile("title"), harness().stage().color()),
              std::vector<std::string>{})
        << "the backdrop";
    ASSERT_TRUE(touchTitle());
    look("title-buttons");
    ASSERT_TRUE(harness().tap("newUserBtn"));
    harness().frame();
    look("sign-up");
    // The form lies between the title's lettering and the explanation strip, covering neither.
    EXPECT_EQ(letteringPoints(shotFile("sign-up")), letteringPoints(shotFile("title")));
    const auto* form = harness().find("contRegisterWindow");
    const auto* strip = harness().find("contExplainBanner");
    ASSERT_TRUE(form && strip);
    EXPECT_TRUE(
        form->bounds(&harness().stage()).intersected(strip->bounds(&harness().stage())).isEmpty());
    // A form sent with its fields left empty.
    ASSERT_TRUE(harness().tap("registerBtn"));
    settle();
    look("sign-up-missing");
    ASSERT_TRUE(harness().tap("closeBtn"));
    harness().frame();
    ASSERT_TRUE(harness().tap("loginBtn"));
    harness().frame();
    look("sign-in");
}

TEST_P(ScreensOnEveryShape, EveryGameScreen) {
    // A company name of the longest kind, staff on two floors and the first floor's project
    // running.
    ASSERT_TRUE(returningPlayer(language(), [](server::Database& db, int64_t account) {
        db.prepare(
              "UPDATE accounts SET money = 987654321, cube = 30, company_name = "
              "'Brookworks Trade' WHERE idx = ?1")
            .bind(1, account)
            .run();
        openTenFloors(db, account);
        for (const auto& [slot, id, floor, room] :
             {std::tuple{1, 1002, 1, 2}, std::tuple{2, 3040, 2, 2}, std::tuple{3, 4020, 0, 0}})
            db.prepare("INSERT INTO staff VALUES (?1, ?2, ?3, 1200, ?4, ?5, 0, 40)")
                .bind(1, account)
                .bind(2, slot)
                .bind(3, id)
                .bind(4, floor)
                .bind(5, room)
                .run();
        db.prepare("INSERT INTO projects VALUES (?1, 0, 99, ?2, 0)")
            .bind(1, account)
            .bind(2, game::Session::timeStampFromServer - 100)
            .run();
    }));
    settle();
    for (const Screen& screen : kGameScreens) {
        SCOPED_TRACE(screen.name);
        const TopBarLight topBar(harness());
        ASSERT_TRUE(open(screen.taps));
        if (screen.then) {
            screen.then(*main());
            settle();
        }
        if (screen.coversTheGame)
            look(screen.name, true);
        else
            lookAtAWindow(screen.name);
        if (std::string(screen.name).starts_with("home")) standsOnTheBar(screen.name);
        // A page over the whole game lays no veil for the top bar to show through.
        if (!screen.coversTheGame) {
            EXPECT_NEAR(topBar.now(), screen.topBarLight, 0.03) << "the veils over the top bar";
        }
        backHome();
    }
    // A scene of the story over home; told through, it leaves home as it was.
    const TopBarLight topBar(harness());
    main()->storyTeller->storyHandler(2012);
    harness().frame();
    look("story", true);
    EXPECT_NEAR(topBar.now(), kOwnVeil, 0.03);
    ASSERT_TRUE(tellStoryThrough());
    // The window a level-up brings, over its veil at half.
    main()->topBarLevel->showLevelUpWindow(2);
    harness().frame();
    lookAtAWindow("level-up");
    EXPECT_NEAR(topBar.now(), 0.5, 0.03);
}

TEST_P(ScreensOnEveryShape, ATowerOfOneFloor) {
    ASSERT_TRUE(returningPlayer(language(), [](server::Database&, int64_t) {}));
    settle();
    auto& tower = *main()->home->homeTower;
    look("small-tower");
    standsOnTheBar("small-tower");
    tower.setVerticalScrollPosition(0);
    harness().frame();
    look("small-tower-top");
    standsOnTheBar("small-tower-top");
    tower.setVerticalScrollPosition(tower.maxVerticalScrollPosition());
    harness().frame();
    look("small-tower-foot");
    standsOnTheBar("small-tower-foot");

    // The beginner's hour box lies over home and over the ranking list, on none of their
    // controls.
    {
        // The server holds his hour open again, so its box stays up.
        server::Database db((dataFolder_ / "server.db").string());
        db.prepare("UPDATE beginners_wings SET start_time = ?1")
            .bind(1, serverClock().epochSeconds())
            .run();
    }
    game::LocalSaveData::endTimeBeginnersWings(0);
    main()->home->homeFigures->showBeginnersWings();
    ASSERT_TRUE(main()->home->homeFigures->beginnersWings);
    for (const auto& [name, taps] :
         {std::pair{"beginners-hour", std::vector<const char*>{}},
          std::pair{"beginners-hour-ranking", std::vector<const char*>{"rankingBtn"}}}) {
        SCOPED_TRACE(name);
        tower.setVerticalScrollPosition(game::TowerGeometry::floorTop(1, 1));
        ASSERT_TRUE(open(taps));
        look(name);
        ASSERT_TRUE(main()->home->homeFigures->beginnersWings);
        EXPECT_EQ(controlsUnder(harness().stage(), *main()->home->homeFigures->beginnersWings),
                  std::vector<std::string>{});
    }
}

TEST_P(ScreensOnEveryShape, NoticesMailTheCampusAndTheTradingEvent) {
    // A week-long trading event the player has entered, a cube sale, two mails, a campus with a
    // building and a parked scooter.
    const int64_t now = serverClock().epochSeconds();
    ASSERT_TRUE(returningPlayer(language(), [&](server::Database& db, int64_t account) {
        db.prepare("UPDATE accounts SET money = 987654321, cube = 300 WHERE idx = ?1")
            .bind(1, account)
            .run();
        openTenFloors(db, account);
        db.prepare("INSERT INTO vehicles (account, vehicle, state) VALUES (?1, 5, 2)")
            .bind(1, account)
            .run();
        for (const auto& [area, btype] : {std::pair{2, 301}, std::pair{3, 121}})
            db.prepare("INSERT INTO campus_plots VALUES (?1, ?2, ?3, 0, 2, 0, -1, 0)")
                .bind(1, account)
                .bind(2, area)
                .bind(3, btype)
                .run();
        for (const auto& [title, type, amount] :
             {std::tuple{"Welcome gift", "money", 150000}, std::tuple{"Notice", "notice", 0}})
            db.prepare(
                  "INSERT INTO mails (account, sender_kind, sender, title, content, made_at, "
                  "type, amount) VALUES (?1, 'company', 'Dunmarrow', ?2, 'From all of us.', "
                  "?3, ?4, ?5)")
                .bind(1, account)
                .bind(2, title)
                .bind(3, now - 3600)
                .bind(4, type)
                .bind(5, amount)
                .run();
        db.prepare("INSERT INTO trading_events VALUES (?1, '12/20 - 12/27', ?2)")
            .bind(1, language())
            .bind(2, now + 7 * 86400)
            .run();
        db.prepare(
              "INSERT INTO event_entries (account, charged_time, event_closing_time) VALUES "
              "(?1, ?2, ?3)")
            .bind(1, account)
            .bind(2, now)
            .bind(3, now + 7 * 86400)
            .run();
        db.prepare(
              "INSERT INTO event_wallets (account, chips, trade_tickets) VALUES (?1, "
              "3000000000, 3)")
            .bind(1, account)
            .run();
        localServer().game().setCubeSale(server::Edition::fromLocation(language()), true);
    }));
    settle();
    game::Main& m = *main();

    // The start-up notices, the upper one first.
    ASSERT_EQ(m.startUpNotices->notices.size(), 2u);
    lookAtAWindow("notice-trading-event", true);
    m.startUpNotices->closeStartUpNotice(m.startUpNotices->notices.back().get());
    harness().frame();
    lookAtAWindow("notice-cube-sale", true);
    m.startUpNotices->closeStartUpNotice(m.startUpNotices->notices.back().get());
    settle();

    // The mailbox with its mail, and one mail open.
    ASSERT_TRUE(tapOn(m.home->homeTower->mailBtn.get()));
    ASSERT_TRUE(runUntil([&] {
        return m.mailWindow->mailList && !busy() && m.mailWindow->mailList->popup()->rows() > 0;
    }));
    lookAtAWindow("mailbox", true);
    auto* row = dynamic_cast<Sprite*>(harness().find("mailRow0"));
    ASSERT_TRUE(row && tapOn(row->getChildByName("confirmBtn")));
    settle();
    // Not "mail", which the mailbox of a player with none already is.
    lookAtAWindow("mail-open", true);
    backHome();

    // The offer wall and the staff window's filter opened.
    ASSERT_TRUE(tapOn(m.topBar.freeBtn.get()));
    harness().frame();
    look("offer-wall", true);
    ASSERT_TRUE(harness().tap("offerWallClose"));
    settle();
    ASSERT_TRUE(open({"staffBtn", "staffSpinnerBtn0"}));
    // Its open list lies over the staff list on purpose.
    look("staff-filter", true);
    backHome();

    // The campus, a building picked, its information, and the catalogue in build mode; the
    // campus lies over the bottom bar.
    game::LocalSaveData::isCampusTutorialEnd(true);
    ASSERT_TRUE(open({"btn_campus"}));
    ASSERT_TRUE(runUntil([&] {
        auto* campus = m.campusDesk->campusScreen ? m.campusDesk->campusScreen->view() : nullptr;
        return campus && campus->isLoadedData() && !busy();
    }));
    look("campus", true);
    auto* campus = m.campusDesk->campusScreen->view();
    ASSERT_TRUE(tapOn(campus->plot(3)));
    harness().frame();
    look("campus-picked", true);
    ASSERT_TRUE(harness().tap("campus_btnInfo"));
    settle();
    look("campus-info", true);
    ASSERT_TRUE(tapAClose());
    settle();
    ASSERT_TRUE(harness().tap("campus_btnBuild"));
    harness().frame();
    look("campus-catalogue", true);
    backHome();

    // The trading event: its information on entry, its market, the trade shop; then the
    // information over home.
    ASSERT_TRUE(open({"simulationBtn", "yesBtn"}));
    ASSERT_TRUE(m.tradingEventEntry->popups->infoPopup());
    lookAtAWindow("trading-event-info", true);
    ASSERT_TRUE(harness().tap("closeBtn"));
    settle();
    // The event's bars take the place of the game's own.
    look("event-market", true);
    ASSERT_TRUE(open({"simulationTradeBtn"}));
    look("trade-shop", true);
    for (int i = 0; i < 3 && m.windowRouter.current() != game::screens::HOME_WINDOW; ++i)
        ASSERT_TRUE(open({"exitBtn"}));
    m.tradingEventEntry->showSimulationEventInfoPopup();
    settle();
    lookAtAWindow("trading-event-info-home", true);
    ASSERT_TRUE(harness().tap("closeBtn"));
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ScreensOnEveryShape,
                         ::testing::Combine(::testing::Values("ko", "ja"),
                                            ::testing::ValuesIn(kShapes)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, Shape>>& info) {
                             const Shape& s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

}  // namespace
}  // namespace scene
