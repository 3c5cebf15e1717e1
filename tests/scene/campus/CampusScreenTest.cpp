// The campus opened from home against the local server: a building placed, waited out,
// collected, upgraded and finished with cubes, an old house demolished, and the plots as the
// server holds them after leaving and coming back; its citizens and car leak nothing.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/CampusRules.hpp"
#include "game/app/tables/ProjectRules.hpp"
#include "game/campus/CampusData.hpp"
#include "game/screens/CampusDesk.hpp"
#include "game/screens/CampusScreen.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/utils/NumberFormat.hpp"
#include "game/view/campus/CampusView.hpp"
#include "game/view/campus/ConstructItemRenderer.hpp"
#include "game/view/campus/ConstructList.hpp"
#include "game/view/campus/InfoDialog.hpp"
#include "game/view/component/ConfirmDialog.hpp"
#include "platform/runtime/Random.hpp"
#include "tests/scene/GameScene.hpp"
#include "tests/scene/LineScene.hpp"

namespace scene {
namespace {

using game::BuildingAreaObject;
using game::CampusRules;
using game::CampusView;
using game::Main;

constexpr int64_t kStart = 1'900'000'000;
constexpr int64_t kMoney = 10'000'000;
constexpr int64_t kCubes = 100;

class CampusScene : public GameScene {
protected:
    CampusScene() { useServerClock(kStart); }
    ~CampusScene() override {
        game::InfoDialog::reset();
        game::ConstructList::reset();
        game::CampusData::reset();
        game::Session::isTutorialOn = 0;
        platform::runtime::Random::reset();
    }

    // A returning player with ten open floors and the scooter (vehicle 5) parked.
    // With `decoration`, the server already holds one on plot 2: the player has a campus.
    void homeWithVehicle(const std::string& language = "ja", bool decoration = false) {
        ASSERT_TRUE(returningPlayer(language, [&](server::Database& db, int64_t account) {
            if (decoration)
                db.prepare("INSERT INTO campus_plots VALUES (?1, 2, 301, 0, 2, 0, -1, 0)")
                    .bind(1, account)
                    .run();
            db.prepare("UPDATE accounts SET money = ?2, cube = ?3 WHERE idx = ?1")
                .bind(1, account)
                .bind(2, kMoney)
                .bind(3, kCubes)
                .run();
            for (int32_t f = 2; f <= 10; ++f)
                db.prepare("INSERT INTO floors VALUES (?1, ?2, 1, -1)")
                    .bind(1, account)
                    .bind(2, f)
                    .run();
            db.prepare("INSERT INTO vehicles (account, vehicle, state) VALUES (?1, 5, 2)")
                .bind(1, account)
                .run();
        }));
        ASSERT_TRUE(settled());
    }
    void openCampus() {
        // A player past the campus tutorial, unless the test plays it.
        if (!campusTutorial_) game::LocalSaveData::isCampusTutorialEnd(true);
        ASSERT_TRUE(harness().tap("btn_campus"));
        ASSERT_EQ(main()->windowRouter.current(), game::screens::CAMPUS_WINDOW);
        ASSERT_TRUE(runUntil([this] { return campus() && campus()->isLoadedData() && !busy(); }));
    }
    CampusView* campus() {
        return main()->campusDesk->campusScreen ? main()->campusDesk->campusScreen->view()
                                                : nullptr;
    }
    bool campusTutorial_ = false;
    BuildingAreaObject& plot(int32_t areaId) { return *campus()->plot(areaId); }
    bool settled() {
        return runUntil([this] { return !busy(); });
    }
    bool tapObject(platform::display::DisplayObject& object) {
        const auto box = object.bounds(&harness().stage());
        return harness().tap({box.x + box.width / 2, box.y + box.height / 2}) != nullptr;
    }
    // Both clocks jump, then the last seconds run tick by tick.
    void passSeconds(int64_t seconds) {
        ASSERT_TRUE(allAnswered());
        const int64_t jump = seconds > 5 ? seconds - 5 : 0;
        serverClock().advance(static_cast<double>(jump));
        game::Session::timeStampFromServer += jump;
        for (int64_t i = jump; i < seconds; ++i) {
            serverClock().advance(1);
            harness().advance(1);
        }
        ASSERT_TRUE(settled());
    }
    int64_t server(const std::string& column, int32_t areaId) {
        return serverValue("SELECT " + column +
                           " FROM campus_plots WHERE area_id = " + std::to_string(areaId));
    }
    int64_t serverMoney() { return serverValue("SELECT money FROM accounts"); }
    int64_t serverCube() { return serverValue("SELECT cube FROM accounts"); }
    std::string text(const char* key) { return game::Root::SYS_TXT[key]; }
    // From the catalogue's first tab, its row of `btype`; the plots that take it are marked.
    void choose(int32_t btype) {
        ASSERT_TRUE(harness().tap("campus_btnBuild"));
        harness().frame();
        auto* row = dynamic_cast<game::ConstructItemRenderer*>(
            harness().find("constructItem" + std::to_string(btype)));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(tapObject(*row->constructButton()));
        ASSERT_TRUE(campus()->isConstructionMode());
    }
    // The row of `btype` chosen, then plot `areaId` picked for it.
    void place(int32_t btype, int32_t areaId) {
        choose(btype);
        ASSERT_TRUE(tapObject(plot(areaId)));
    }
    void answerYes() {
        ASSERT_TRUE(harness().tap("yesBtn"));
        ASSERT_TRUE(settled());
    }
    void screenshots(const std::string& language);
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        harness().frame();
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(CampusScene, ABuildingIsBuiltCollectedUpgradedFinishedAndTheCampusComesBackAsStored) {
    homeWithVehicle();
    openCampus();
    // A new campus: the five old houses and twenty citizens.
    for (int32_t k = 0; k < 5; ++k)
        EXPECT_EQ(plot(CampusRules::defaultDestructibleBuildingsArea[k]).buildType(), 400 + k);
    EXPECT_EQ(campus()->citizenCount(), 20u);

    // Building 121 on plot 1, charged the price the catalogue showed.
    place(121, 1);
    const int64_t price = CampusRules::changeConstructPrice(
        52000, game::ConstructList::lastServerTimeStamp().value());
    ASSERT_TRUE(harness().tap("campus_btnConfirm"));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(campus()->isConstructionMode());
    EXPECT_EQ(plot(1).status(), CampusRules::ON_CONSTRUCT);
    EXPECT_EQ(server("status", 1), 1);
    EXPECT_EQ(serverMoney(), kMoney - price);
    EXPECT_EQ(main()->topBar.moneyNumText->text(), game::NumberFormat::style1(kMoney - price));

    // Waited out: an hour, then the completion goes by itself.
    passSeconds(3600);
    EXPECT_EQ(plot(1).status(), CampusRules::COMPLETED_CONSTRUCT);
    EXPECT_EQ(server("status", 1), 2);

    // Two hours on the reward is due one second after its term; collected once.
    passSeconds(7200);
    EXPECT_FALSE(plot(1).isRewardCharged());
    passSeconds(1);
    ASSERT_TRUE(plot(1).isRewardCharged());
    ASSERT_TRUE(tapObject(plot(1)));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(plot(1).isRewardCharged());
    EXPECT_EQ(serverMoney(), kMoney - price + 600);
    // A second tap selects the building; nothing more is paid.
    ASSERT_TRUE(tapObject(plot(1)));
    ASSERT_TRUE(settled());
    EXPECT_EQ(campus()->selectedPlot(), &plot(1));
    EXPECT_EQ(serverMoney(), kMoney - price + 600);

    // The upgrade question names the money it costs: 10 % of the table's price.
    ASSERT_TRUE(harness().tap("campus_btnInfo"));
    ASSERT_TRUE(harness().tap("upgradeBtn"));
    EXPECT_TRUE(showsText(text("MONEY") + " 5,200" + text("ALERT_Q_UPGRADE_BUILDING")));
    answerYes();
    EXPECT_EQ(plot(1).status(), CampusRules::ON_CONSTRUCT);
    EXPECT_EQ(plot(1).grade(), 1);
    EXPECT_EQ(serverMoney(), kMoney - price + 600 - 5200);
    EXPECT_EQ(serverCube(), kCubes);

    // Finished with cubes: the popup's finish, its question, then the completion.
    passSeconds(60);
    ASSERT_TRUE(tapObject(plot(1)));
    ASSERT_TRUE(harness().tap("campus_btnInfo"));
    ASSERT_TRUE(harness().tap("immediateCompleteBtn"));
    const int32_t cubes = game::ProjectRules::cubesForTime(3960 - 60);
    EXPECT_TRUE(
        showsText(text("CUBE") + " " + std::to_string(cubes) + text("ALERT_Q_IMM_CONSTRUCT")));
    ASSERT_TRUE(harness().tap("yesBtn"));
    ASSERT_TRUE(runUntil([this] { return plot(1).status() == CampusRules::COMPLETED_CONSTRUCT; }));
    EXPECT_EQ(serverCube(), kCubes - cubes);
    EXPECT_EQ(main()->topBar.cubeNumText->text(), std::to_string(kCubes - cubes));
    EXPECT_EQ(server("grade", 1), 1);

    // Old house 400 on plot 3 comes down for 2,600.
    const int64_t before = serverMoney();
    ASSERT_TRUE(tapObject(plot(3)));
    ASSERT_TRUE(harness().tap("campus_btnDelete"));
    EXPECT_TRUE(showsText(text("ALERT_Q_REMOVE_BUILDING") + "\n\n(" + text("CAMPUS_REMOVE_COST") +
                          " : 2,600)"));
    answerYes();
    EXPECT_FALSE(plot(3).data().has_value());
    EXPECT_EQ(server("status", 3), -1);
    EXPECT_EQ(serverMoney(), before - 2600);

    // Leaving and coming back: the plots as the server holds them.
    ASSERT_TRUE(harness().tap("campus_btnBack"));
    EXPECT_EQ(main()->windowRouter.current(), game::screens::HOME_WINDOW);
    EXPECT_EQ(main()->campusDesk->campusScreen, nullptr);
    EXPECT_FALSE(main()->sounds.citySoundChannel && main()->sounds.citySoundChannel->playing());
    openCampus();
    EXPECT_EQ(plot(1).buildType(), 121);
    EXPECT_EQ(plot(1).grade(), 1);
    EXPECT_EQ(plot(1).status(), CampusRules::COMPLETED_CONSTRUCT);
    EXPECT_FALSE(plot(3).data().has_value()) << "no old house on a demolished plot";
    EXPECT_EQ(plot(4).buildType(), 401);
    EXPECT_EQ(campus()->citizenCount(), 22u);
}

// A completion the server refuses (the game's clock ran ahead of the server's) is not asked
// for again each second: only after the campus's next answer, or at its next opening.
TEST_F(CampusScene, ARefusedCompletionWaitsForANewAnswerOrANewOpening) {
    homeWithVehicle();
    openCampus();
    place(121, 1);
    ASSERT_TRUE(harness().tap("campus_btnConfirm"));
    ASSERT_TRUE(settled());
    game::Session::timeStampFromServer += 3600;
    harness().advance(1);
    ASSERT_TRUE(settled());
    EXPECT_EQ(plot(1).startTime(), 0) << "refused: waiting";
    EXPECT_EQ(plot(1).status(), CampusRules::ON_CONSTRUCT);
    // The server's time comes; seconds alone send nothing.
    serverClock().advance(3601);
    for (int second = 0; second < 5; ++second) harness().advance(1);
    ASSERT_TRUE(settled());
    EXPECT_EQ(server("status", 1), 1) << "not asked again each second";
    EXPECT_EQ(plot(1).status(), CampusRules::ON_CONSTRUCT);

    // An old house's demolition brings the campus an answer: the next second asks again.
    ASSERT_TRUE(tapObject(plot(3)));
    ASSERT_TRUE(harness().tap("campus_btnDelete"));
    answerYes();
    harness().advance(1);
    ASSERT_TRUE(runUntil([this] { return plot(1).status() == CampusRules::COMPLETED_CONSTRUCT; }));
    EXPECT_EQ(server("status", 1), 2);

    // The same wait, for its upgrade, ends with the campus opened anew.
    ASSERT_TRUE(tapObject(plot(1)));
    ASSERT_TRUE(harness().tap("campus_btnInfo"));
    ASSERT_TRUE(harness().tap("upgradeBtn"));
    answerYes();
    game::Session::timeStampFromServer += 7200;
    harness().advance(1);
    ASSERT_TRUE(settled());
    serverClock().advance(7201);
    for (int second = 0; second < 5; ++second) harness().advance(1);
    ASSERT_TRUE(settled());
    EXPECT_EQ(server("status", 1), 1);
    ASSERT_TRUE(harness().tap("campus_btnBack"));
    openCampus();
    harness().advance(1);
    ASSERT_TRUE(runUntil([this] { return plot(1).status() == CampusRules::COMPLETED_CONSTRUCT; }));
    EXPECT_EQ(server("status", 1), 2);
    EXPECT_EQ(server("grade", 1), 1);
}

class LostCompletionScene : public OnBadLine<CampusScene> {};

// A completion lost on its way is sent again at each next second, and the building completes
// once the line carries it.
TEST_F(LostCompletionScene, ALostCompletionIsSentAgainAtTheNextSecond) {
    homeWithVehicle();
    openCampus();
    place(121, 1);
    ASSERT_TRUE(harness().tap("campus_btnConfirm"));
    ASSERT_TRUE(settled());
    line_.fail(std::string(game::NetManager::CONSTRUCT_COMPLETE), Fault::Drop);
    passSeconds(3600);
    for (int second = 0; second < 2; ++second) {
        harness().advance(1);
        ASSERT_TRUE(settled());
    }
    EXPECT_EQ(plot(1).status(), CampusRules::ON_CONSTRUCT);
    EXPECT_EQ(line_.dropped(), 3) << "sent again at each second after the first was lost";
    EXPECT_EQ(server("status", 1), 1);
    line_.mend();
    harness().advance(1);
    ASSERT_TRUE(runUntil([this] { return plot(1).status() == CampusRules::COMPLETED_CONSTRUCT; }));
    EXPECT_EQ(server("status", 1), 2);
}

// The player lingers over a picked plot until the catalogue's price is no longer the server's:
// nothing is charged, the catalogue comes back with the price in effect, and that one builds.
TEST_F(CampusScene, APriceThatMovedOnBringsTheCatalogueBackWithThePriceInEffect) {
    homeWithVehicle();
    openCampus();
    place(121, 1);
    const int64_t shown = game::ConstructList::lastServerTimeStamp().value();
    passSeconds(5000);
    ASSERT_TRUE(harness().tap("campus_btnConfirm"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(serverMoney(), kMoney) << "nothing charged";
    EXPECT_EQ(server("status", 1), -1) << "nothing built";
    EXPECT_FALSE(showsText(text("ALERT_ERR_WRONG_ACCESS")));
    ASSERT_NE(campus()->constructList(), nullptr) << "the catalogue is back";
    EXPECT_FALSE(plot(1).data().has_value()) << "the picked plot is let go";
    const int64_t now = game::ConstructList::lastServerTimeStamp().value();
    EXPECT_EQ(now, shown + 5000) << "priced at the server's time";
    const int64_t price = CampusRules::changeConstructPrice(52000, now);

    auto* row = dynamic_cast<game::ConstructItemRenderer*>(harness().find("constructItem121"));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tapObject(*row->constructButton()));
    ASSERT_TRUE(tapObject(plot(1)));
    ASSERT_TRUE(harness().tap("campus_btnConfirm"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(server("status", 1), 1);
    EXPECT_EQ(serverMoney(), kMoney - price);
}

TEST_F(CampusScene, APlayerWithACampusGetsNoTutorialAndTheBackKeyLeavesIt) {
    campusTutorial_ = true;
    game::LocalSaveData::isCampusTutorialEnd(false);
    homeWithVehicle("ja", true);
    openCampus();
    EXPECT_TRUE(game::LocalSaveData::isCampusTutorialEnd());
    EXPECT_EQ(game::Session::isTutorialOn, 0);
    EXPECT_EQ(plot(2).buildType(), 301);
    EXPECT_EQ(campus()->citizenCount(), 21u) << "twenty and one per plot the server listed";
    ASSERT_TRUE(main()->sounds.citySoundChannel && main()->sounds.citySoundChannel->playing());
    ASSERT_TRUE(harness().pressBack());
    EXPECT_EQ(main()->windowRouter.current(), game::screens::HOME_WINDOW);
    EXPECT_EQ(main()->campusDesk->campusScreen, nullptr);
    EXPECT_FALSE(main()->sounds.citySoundChannel->playing());
    EXPECT_NE(harness().find("btn_campus"), nullptr);
}

TEST_F(CampusScene, ANewCampusLeavesTheBackKeyWorking) {
    campusTutorial_ = true;
    game::LocalSaveData::isCampusTutorialEnd(false);
    homeWithVehicle("ja", false);
    openCampus();
    // The campus tutorial holds the key while it runs; its end gives the key back.
    EXPECT_EQ(game::Session::isTutorialOn, 2);
    EXPECT_NE(harness().find("tutorialBlockQuad"), nullptr);
    harness().pressBack();
    EXPECT_EQ(main()->windowRouter.current(), game::screens::CAMPUS_WINDOW);
    main()->tutorialDirector.removeTutorialFinger();
    main()->tutorialDirector.endTutorial(CampusView::CAMPUS_TUTORIAL);
    EXPECT_EQ(harness().find("tutorialBlockQuad"), nullptr);
    EXPECT_EQ(game::Session::isTutorialOn, 0);
    EXPECT_TRUE(game::LocalSaveData::isCampusTutorialEnd());
    ASSERT_TRUE(harness().pressBack());
    EXPECT_EQ(main()->windowRouter.current(), game::screens::HOME_WINDOW);
    EXPECT_EQ(main()->campusDesk->campusScreen, nullptr);
}

TEST_F(CampusScene, TheCitizensRoamAndTheCarSlidesInWithoutLeaking) {
    // One roll for every die, so that the tower's chance visitors come alike on both visits.
    platform::runtime::Random::install(
        std::make_unique<platform::runtime::SequenceRandom>(std::vector<double>{0.5}));
    homeWithVehicle();
    // A first visit makes the shared popups; the second must leave the count as it found it.
    openCampus();
    passSeconds(4);
    ASSERT_TRUE(harness().tap("campus_btnBack"));
    ASSERT_TRUE(settled());
    const long live = platform::core::RefCounted::liveCount();

    openCampus();
    const double carStart = campus()->car()->x();
    EXPECT_GT(carStart, 600) << "the car is only coming in";
    std::vector<platform::display::Point> places;
    for (const auto& child : campus()->map()->content().children())
        if (child->name().starts_with("citizen")) places.push_back({child->x(), child->y()});
    ASSERT_EQ(places.size(), 20u);
    passSeconds(4);
    EXPECT_DOUBLE_EQ(campus()->car()->x(), 135) << "the scooter stops beside the tower";
    // The CEO has got out.
    const auto& rider = campus()->car()->children().back();
    EXPECT_EQ(rider->name(), "staff" + main()->roster.slots[0].staffId.value() + "Sit_01");
    EXPECT_FALSE(rider->visible());
    size_t moved = 0, at = 0;
    for (const auto& child : campus()->map()->content().children())
        if (child->name().starts_with("citizen")) {
            const auto& was = places[at++];
            if (child->x() != was.x || child->y() != was.y) ++moved;
        }
    EXPECT_GT(moved, 15u);

    ASSERT_TRUE(harness().tap("campus_btnBack"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(platform::core::RefCounted::liveCount(), live);
}

// A building selected in normal mode; the marks of a choice in build mode, with its preview.
void CampusScene::screenshots(const std::string& language) {
    homeWithVehicle(language);
    openCampus();
    passSeconds(4);
    ASSERT_TRUE(tapObject(plot(3)));
    screenshot("campus_" + language + "_normal.png");
    choose(121);
    EXPECT_TRUE(plot(5).areaMark()->visible());
    EXPECT_FALSE(plot(0).areaMark()->visible()) << "a landmark plot";
    screenshot("campus_" + language + "_build.png");
    ASSERT_TRUE(tapObject(plot(5)));
    screenshot("campus_" + language + "_build_picked.png");
    ASSERT_TRUE(harness().tap("campus_btnClose"));
    EXPECT_FALSE(campus()->isConstructionMode());
    EXPECT_FALSE(plot(5).data().has_value());
}

TEST_F(CampusScene, ScreenshotsJapanese) {
    screenshots("ja");
}

TEST_F(CampusScene, ScreenshotsKorean) {
    screenshots("ko");
}

}  // namespace
}  // namespace scene
