// The garage under the parking floor: the twenty vehicles, the choice of the one in use that
// the server hears when the garage is left, and purchases for money and cubes.
#include <filesystem>
#include <string>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/screens/CampusDesk.hpp"
#include "game/screens/GarageScreen.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/screens/WindowIds.hpp"
#include "game/view/parking/VehicleControlView.hpp"
#include "game/view/parking/VehicleListRenderer.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::VehicleControlView;

// Expected texts are written out from these two sums, so a change here moves literals such as
// "4,350,000" and "80". A hundred cubes cover vehicle 5 at 20 but not vehicle 19 at 270, so one
// balance serves both the purchase and the refusal.
constexpr int64_t kMoney = 4'500'000;
constexpr int64_t kCubes = 100;

class GarageScene : public GameScene {
protected:
    // A returning player with ten open floors and vehicles as `state` (vehicle, state) pairs.
    void homeWith(const std::string& language,
                  std::initializer_list<std::pair<int, int>> vehicles) {
        ASSERT_TRUE(returningPlayer(language, [&](server::Database& db, int64_t account) {
            db.prepare("UPDATE accounts SET money = ?2, cube = ?3 WHERE idx = ?1")
                .bind(1, account)
                .bind(2, kMoney)
                .bind(3, kCubes)
                .run();
            // Nine rows, floors 2 to 10; floor 1 gets no row here and makes the tenth.
            for (int32_t f = 2; f <= 10; ++f)
                db.prepare("INSERT INTO floors VALUES (?1, ?2, 1, -1)")
                    .bind(1, account)
                    .bind(2, f)
                    .run();
            // State 1 is owned and 2 is in use. A vehicle not owned gets no row, so an empty list
            // means no vehicles at all.
            for (const auto& [vehicle, state] : vehicles)
                db.prepare("INSERT INTO vehicles (account, vehicle, state) VALUES (?1, ?2, ?3)")
                    .bind(1, account)
                    .bind(2, vehicle)
                    .bind(3, state)
                    .run();
        }));
        harness().frame();
    }
    // The parking floor's garage button, with the floor scrolled into view.
    void openGarage() {
        // The frame after the scroll lets the new position take effect before the tap looks for
        // the button. The half second at the end gives the opened garage time to settle.
        auto& tower = *main()->home->homeTower;
        tower.setVerticalScrollPosition(tower.maxVerticalScrollPosition());
        harness().frame();
        ASSERT_TRUE(harness().tap("parkingLotBtn"));
        ASSERT_EQ(main()->windowRouter.current(), game::screens::PARKING_WINDOW);
        ASSERT_NE(garage(), nullptr);
        harness().advance(0.5);
    }
    // Null until the garage screen exists. The view is looked up again at each call, so a test
    // need not hold a pointer to it after leaving.
    VehicleControlView* garage() {
        return main()->campusDesk->garageScreen ? main()->campusDesk->garageScreen->view()
                                                : nullptr;
    }
    // The device's own record: 0 not owned, 1 owned, 2 in use. It may differ from serverState
    // while the garage is open.
    int32_t owned(int32_t vehicle) { return game::CacheSaveData::owned_vehicles.at(vehicle); }
    int64_t serverState(int vehicle) {
        return serverValue("SELECT state FROM vehicles WHERE vehicle = " + std::to_string(vehicle));
    }
    // Scrolls the garage to the tile's row and taps it.
    bool tapTile(int32_t vehicle) {
        auto* tile = garage()->tile(vehicle);
        if (!tile) return false;
        auto& scroller = garage()->scroller();
        // Puts the tile 200 below the top of the view: a list at 300 with a tile at 500 in it
        // scrolls to 600.
        scroller.setVerticalScrollPosition(garage()->list().y() + tile->y() - 200);
        harness().frame();
        return harness().tap("vehicleTile" + std::to_string(vehicle));
    }
    // With no alert text the result is empty, so comparing with "" checks that no alert came.
    std::string alertShown() {
        return main()->dialogs.alertText ? main()->dialogs.alertText->text() : "";
    }
    // Taps a tile, then the popup's buy button, and waits for the answer.
    void buy(int32_t vehicle) {
        ASSERT_TRUE(tapTile(vehicle));
        ASSERT_NE(harness().find("vehiclePopUpContainer"), nullptr);
        ASSERT_TRUE(harness().tap("buyBtn"));
        EXPECT_EQ(harness().find("vehiclePopUpContainer"), nullptr);
        // Waits for the request to end, not to succeed, so refused and failed purchases pass
        // through here too. Callers check the alert and the ownership themselves.
        ASSERT_TRUE(runUntil([&] { return !busy(); }));
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(GarageScene, VehiclesAreBoughtForMoneyAndForCubesTheFirstWithACongratulation) {
    homeWith("ja", {});
    openGarage();
    // With nothing owned, no tile is selected and the bonus stands at zero.
    EXPECT_EQ(garage()->list().selectedIndex(), -1);
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["AVILITY_VOVOR"] + " +0"));

    ASSERT_TRUE(tapTile(2));
    // The garage view hides while the popup is open and must come back on closing.
    EXPECT_FALSE(garage()->visible());
    EXPECT_TRUE(showsText("150,000"));
    EXPECT_NE(harness().find("priceMoneyIcon"), nullptr);
    // Closing sends nothing and leaves the garage as it was.
    ASSERT_TRUE(harness().tap("closeBtn"));
    EXPECT_TRUE(garage()->visible());
    EXPECT_EQ(owned(2), 0);

    // A bought vehicle goes straight into use, state 2, and its bonus counts at once.
    buy(2);
    EXPECT_EQ(alertShown(), game::Root::SYS_TXT["ALERT_CONGRATE_BUY_VEHICLE"]);
    EXPECT_EQ(owned(2), 2);
    EXPECT_EQ(garage()->vehicleShown(), 2);
    EXPECT_TRUE(showsText(game::Root::SYS_TXT["AVILITY_VOVOR"] + " +3"));
    EXPECT_EQ(main()->topBar.moneyNumText->text(), "4,350,000");
    EXPECT_EQ(serverValue("SELECT money FROM accounts"), kMoney - 150'000);
    // Closed first, so that the empty alert text after the next purchase shows that no second
    // congratulation came.
    ASSERT_TRUE(harness().tap("closeBtnOnAlert"));

    buy(5);  // 20 cubes
    EXPECT_EQ(alertShown(), "");
    EXPECT_EQ(owned(5), 2);
    // One vehicle is in use at a time: buying 5 drops 2 from state 2 to 1.
    EXPECT_EQ(owned(2), 1);
    EXPECT_EQ(main()->topBar.cubeNumText->text(), "80");
    EXPECT_EQ(main()->topBar.moneyNumText->text(), "4,350,000");
    EXPECT_EQ(serverValue("SELECT cube FROM accounts"), kCubes - 20);
    // The server keeps them owned until the garage is left.
    EXPECT_EQ(serverState(5), 1);
    ASSERT_TRUE(harness().tap("homeBtn"));
    // Leaving sends the choice, and the server's record changes some time later, hence the wait.
    ASSERT_TRUE(runUntil([&] { return serverState(5) == 2; }));
    EXPECT_EQ(serverState(2), 1);
}

TEST_F(GarageScene, RefusedOrFailedPurchasesChangeNothingAndTakeTheWaitDown) {
    homeWith("ko", {{0, 2}, {3, 1}});
    // The device lost track of vehicle 3: the server still has it.
    game::CacheSaveData::owned_vehicles[3] = 0;
    openGarage();
    struct Case {
        int32_t vehicle;
        const char* message;
    };
    // Vehicle 19 costs more than the 100 cubes held. Vehicle 3 reads as not owned on the device,
    // so its tile opens the popup instead of putting it in use, and the refusal comes from the
    // server.
    for (const Case& c : {Case{19, "ALERT_NOT_ENOUGH_CUBE"}, Case{3, "ALERT_ALREADY_PURCHASED"}}) {
        buy(c.vehicle);
        EXPECT_EQ(alertShown(), game::Root::SYS_TXT[c.message]) << c.vehicle;
        // The "already purchased" answer does not restore vehicle 3 on the device: it still reads
        // 0.
        EXPECT_EQ(owned(c.vehicle), 0);
        EXPECT_EQ(garage()->vehicleShown(), 0);
        ASSERT_TRUE(harness().tap("closeBtnOnAlert"));
    }
    EXPECT_EQ(main()->topBar.cubeNumText->text(), "100");

    // A server that is gone: the wait ends and the garage stays as it was.
    server_.reset();
    buy(1);
    EXPECT_EQ(alertShown(), game::Root::SYS_TXT["ALERT_ERR_RETRY"]);
    EXPECT_TRUE(garage()->visible());
    EXPECT_EQ(owned(1), 0);
    EXPECT_EQ(main()->topBar.moneyNumText->text(), "4,500,000");
}

TEST_F(GarageScene, TheVehicleChosenIsTheServersOnceTheGarageIsLeft) {
    homeWith("ja", {{2, 2}, {4, 1}, {7, 1}});
    openGarage();
    EXPECT_EQ(garage()->vehicleShown(), 2);
    // Owned tiles open no popup; a tap puts them in use. Vehicle 7 goes to 2 and back to 1 when 4
    // is tapped.
    ASSERT_TRUE(tapTile(7));
    ASSERT_TRUE(tapTile(4));
    EXPECT_EQ(owned(2), 1);
    EXPECT_EQ(owned(7), 1);
    EXPECT_EQ(owned(4), 2);
    EXPECT_EQ(serverState(2), 2) << "the choice stays on the device while the garage is open";

    ASSERT_TRUE(harness().tap("homeBtn"));
    EXPECT_EQ(main()->windowRouter.current(), game::screens::HOME_WINDOW);
    // Home shows the new vehicle straight away, before the wait for the server's record.
    EXPECT_EQ(main()->home->homeFigures->floorParking->vehicle(), 4);
    ASSERT_TRUE(runUntil([&] { return serverState(4) == 2; }));
    EXPECT_EQ(serverState(2), 1);

    // A fresh load brings the server's vehicle and its coding bonus (vehicle 4: coding 2).
    relaunch("ja");
    ASSERT_TRUE(runUntilTitle() && touchTitle() && runUntilHome());
    EXPECT_EQ(main()->home->homeFigures->floorParking->vehicle(), 4);
    EXPECT_EQ(game::CacheSaveData::vehicle_bonus_coding, 2);
    EXPECT_EQ(game::CacheSaveData::vehicle_bonus_business, 3);
}

TEST_F(GarageScene, LeavingTheGarageLeavesNothingOfItBehind) {
    homeWith("ja", {{0, 2}, {1, 1}});
    // Covers both kinds of tap: vehicle 1 is owned and gets chosen, vehicle 6 is not and opens the
    // popup.
    auto visit = [&] {
        openGarage();
        ASSERT_TRUE(tapTile(1));
        ASSERT_TRUE(tapTile(6));
        ASSERT_TRUE(harness().tap("closeBtn"));
        ASSERT_TRUE(harness().tap("homeBtn"));
        harness().advance(0.5);
    };
    visit();
    // Counted after a first visit, so objects that are made once and kept do not look like
    // leftovers. The second visit must end on the same count.
    const long live = platform::core::RefCounted::liveCount();
    visit();
    EXPECT_EQ(platform::core::RefCounted::liveCount(), live);
}

TEST_F(GarageScene, TilesScrollAndTakeTheirPicturesOnceTheScrollingStops) {
    homeWith("ja", {{0, 2}});
    auto& tower = *main()->home->homeTower;
    // The steps of openGarage without its closing half second, in which the pictures could load
    // before the drag.
    tower.setVerticalScrollPosition(tower.maxVerticalScrollPosition());
    harness().frame();
    ASSERT_TRUE(harness().tap("parkingLotBtn"));
    auto& scroller = garage()->scroller();
    // A throw up at once, before any tile had its picture.
    harness().drag({320, 900}, {320, 400}, 6);
    ASSERT_TRUE(scroller.isScrolling());
    int framesScrolling = 0;
    // The limit of 600 frames turns a scroll that never ends into a failed check below instead of
    // a hang.
    while (scroller.isScrolling() && framesScrolling < 600) {
        for (int32_t id = 0; id < 20; ++id)
            if (auto* tile = garage()->tile(id)) {
                ASSERT_FALSE(tile->isPictureLoaded()) << id << " while scrolling";
            }
        harness().frame();
        ++framesScrolling;
    }
    ASSERT_FALSE(scroller.isScrolling());
    EXPECT_GT(scroller.verticalScrollPosition(), 0);
    harness().frame();
    for (int32_t id = 0; id < 20; ++id) {
        auto* tile = garage()->tile(id);
        ASSERT_NE(tile, nullptr) << id;
        EXPECT_TRUE(tile->isPictureLoaded()) << id;
    }
    // The last tile is reached by scrolling, and opens its popup.
    scroller.setVerticalScrollPosition(scroller.maxVerticalScrollPosition());
    harness().frame();
    ASSERT_TRUE(tapTile(19));
    // The popup shows the price even though 270 cubes are more than the player has.
    EXPECT_TRUE(showsText("270"));
}

class GarageEditions : public GarageScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(GarageEditions, GarageAndBuyPopupScreenshots) {
    const std::string language = GetParam();
    // Vehicles 5 and 3 are left out so that their tiles open the popup, one priced in cubes and
    // one in money.
    homeWith(language, {{0, 1}, {4, 2}, {6, 1}});
    openGarage();
    screenshot("garage_" + language + ".png");
    ASSERT_TRUE(tapTile(5));
    harness().frame();
    screenshot("garage_buy_cube_" + language + ".png");
    ASSERT_TRUE(harness().tap("closeBtn"));
    ASSERT_TRUE(tapTile(3));
    harness().frame();
    screenshot("garage_buy_money_" + language + ".png");
}

INSTANTIATE_TEST_SUITE_P(BothEditions, GarageEditions, ::testing::Values("ko", "ja"));

}  // namespace
}  // namespace scene
