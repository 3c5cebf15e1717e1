// The parking floor under the lobby: from ten open floors, with the vehicle in use and the CEO
// aboard, and its drives paid for and rewarded on the local server.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "game/CacheSaveData.hpp"
#include "game/Root.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "game/screens/HomeTower.hpp"
#include "game/view/component/ConfirmDialog.hpp"
#include "game/view/tower/TowerGeometry.hpp"
#include "platform/runtime/Random.hpp"
#include "tests/scene/GameScene.hpp"

namespace scene {
namespace {

using game::FloorParkingLot;
using game::TowerGeometry;

// Builds a tower of nine or ten floors with a chosen vehicle and balance, then checks the parking
// floor's place, its pictures and the money its drives cost and earn. homeWith() comes first in
// each test, boardAndShow() seats the CEO and scrolls the floor into reach of a tap, and
// rollsGive() fixes the dice before a drive begins. A drive takes the gas first and pays its
// reward at the end, so the tests compare the server's balance with the one in the top bar at both
// moments.
constexpr int64_t kMoney = 4'500'000;

class ParkingScene : public GameScene {
protected:
    // The generator installed by rollsGive() is global to the process; without the reset its fixed
    // value would leak into the next test.
    ~ParkingScene() override { platform::runtime::Random::reset(); }

    // A returning player with `floors` open floors and `vehicle` in use (-1 none).
    void homeWith(int32_t floors, int vehicle, int64_t money = kMoney) {
        ASSERT_TRUE(returningPlayer("ja", [&](server::Database& db, int64_t account) {
            db.prepare("UPDATE accounts SET money = ?2 WHERE idx = ?1")
                .bind(1, account)
                .bind(2, money)
                .run();
            // Starts at 2 because the account already has its first floor; inserting from 1 would
            // give it that floor twice.
            for (int32_t f = 2; f <= floors; ++f)
                db.prepare("INSERT INTO floors VALUES (?1, ?2, 1, -1)")
                    .bind(1, account)
                    .bind(2, f)
                    .run();
            if (vehicle >= 0)
                db.prepare("INSERT INTO vehicles (account, vehicle, state) VALUES (?1, ?2, 2)")
                    .bind(1, account)
                    .bind(2, vehicle)
                    .run();
        }));
        harness().frame();
    }
    // Dereferences the pointer, so it may be called only with a parking floor built. With nine
    // floors the pointer is null and the test looks at floorParking itself.
    FloorParkingLot& floor() { return *main()->home->homeFigures->floorParking; }
    std::string ceo() { return main()->roster.slots.at(0).staffId.value_or(""); }
    // The CEO gets in, and the floor is scrolled into view above the bottom bar.
    void boardAndShow() {
        floor().toggleVovorInVehicle(ceo());
        auto& tower = *main()->home->homeTower;
        // Leaves 300 units of tower above the parking floor, held within the scroll range. The 10
        // is the floor count, so this fits just the homes built with ten floors.
        tower.setVerticalScrollPosition(std::clamp(TowerGeometry::parkingTop(10) - 300, 0.0,
                                                   tower.maxVerticalScrollPosition()));
        harness().frame();
    }
    int64_t serverMoney() {
        // Opens the server's database file on its own connection, so the figure is what was really
        // stored and not what the game believes. It returns -1 when the account has no row.
        server::Database db((dataFolder_ / "server.db").string());
        auto st = db.prepare("SELECT money FROM accounts WHERE gamer_id = 'returner1'");
        return st.step() ? st.integer(0) : -1;
    }
    std::string topBarMoney() { return main()->topBar.moneyNumText->text(); }
    // Every roll of the server's drives, and of the game's lines, gives `value`.
    void rollsGive(double value) {
        // Game and server draw from separate generators, so both must be set for the spoken line
        // and the reward to be predictable.
        platform::runtime::Random::install(
            std::make_unique<platform::runtime::SequenceRandom>(std::vector<double>{value}));
        localServer().game().setRandom(
            std::make_unique<platform::runtime::SequenceRandom>(std::vector<double>{value}));
    }
    void screenshot(const std::string& name) {
        const auto shots = std::filesystem::path(TB_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(harness().screenshot((shots / name).string()));
    }
};

TEST_F(ParkingScene, NineOpenFloorsHaveNoParkingFloor) {
    homeWith(9, 2);
    EXPECT_EQ(main()->home->homeFigures->floorParking, nullptr);
    EXPECT_EQ(harness().find("floorParking"), nullptr);
    EXPECT_EQ(game::CacheSaveData::vehicle_bonus_coding, 0);
    // Home built again sets no bonus either: only a parking floor does.
    game::CacheSaveData::vehicle_bonus_coding = 7;
    main()->home->removeMain();
    main()->home->createMainAgain();
    EXPECT_EQ(main()->home->homeFigures->floorParking, nullptr);
    EXPECT_EQ(harness().find("floorParking"), nullptr);
    EXPECT_EQ(game::CacheSaveData::vehicle_bonus_coding, 7);
}

TEST_F(ParkingScene, TenOpenFloorsParkTheVehicleInUseUnderTheLobby) {
    homeWith(10, 4);  // ability coding 2, business 3
    ASSERT_NE(main()->home->homeFigures->floorParking, nullptr);
    // One floor height below the lobby's top, which puts the parking floor directly under the
    // lobby.
    EXPECT_DOUBLE_EQ(floor().y(), TowerGeometry::lobbyTop(10) + TowerGeometry::FLOOR_HEIGHT);
    EXPECT_EQ(floor().vehicle(), 4);
    EXPECT_EQ(game::CacheSaveData::vehicle_bonus_coding, 2);
    EXPECT_EQ(game::CacheSaveData::vehicle_bonus_business, 3);
    EXPECT_NE(harness().find("parkingLotBtn"), nullptr);

    // The CEO left aboard is aboard again when home is built anew.
    floor().toggleVovorInVehicle(ceo());
    main()->home->removeMain();
    main()->home->createMainAgain();
    EXPECT_TRUE(game::LocalSaveData::isVovorInVehicle());
    EXPECT_NE(harness().find("staff" + ceo() + "Sit_01"), nullptr);
    boardAndShow();
    screenshot("home_ja_10_parking.png");
}

TEST_F(ParkingScene, WithNoVehicleInUseTheFloorIsEmptyAndTheCeoStaysOut) {
    homeWith(10, -1);
    ASSERT_NE(main()->home->homeFigures->floorParking, nullptr);
    EXPECT_FALSE(floor().isVehicleOnParkingLot());
    // The stored flag is forced on although there is no vehicle to sit in; building home again has
    // to clear it.
    game::LocalSaveData::isVovorInVehicle(true);
    main()->home->removeMain();
    main()->home->createMainAgain();
    EXPECT_FALSE(game::LocalSaveData::isVovorInVehicle());
    EXPECT_EQ(harness().find("curVehicleBtn"), nullptr);
}

TEST_F(ParkingScene, TheCeoSitsOnTwoWheelsAndShowsHisFaceInACar) {
    homeWith(10, 5);
    struct Case {
        int32_t vehicle;
        std::string picture;
        double x, y;
        bool mirrored;
    };
    // The first character of the staff id chooses the face picture, which counts from one lower:
    // an id beginning with '1' gives "owner_face0". The cast is needed because grade - 1 is an
    // int.
    const char grade = ceo().at(0);
    const Case cases[] = {{5, "staff" + ceo() + "Sit_01", 140, 0, true},
                          {6, std::string("owner_face") + char(grade - 1), 70, 30, false}};
    for (const Case& c : cases) {
        floor().setVehicle(c.vehicle);
        floor().toggleVovorInVehicle(ceo());
        auto* picture = harness().find(c.picture);
        ASSERT_NE(picture, nullptr) << c.vehicle;
        EXPECT_EQ(picture->parent()->name(), "containerDrive");
        EXPECT_DOUBLE_EQ(picture->x(), c.x) << c.vehicle;
        EXPECT_DOUBLE_EQ(picture->y(), c.y) << c.vehicle;
        // A negative horizontal scale is how the picture is mirrored: the seated figure on vehicle
        // 5 is turned round, the face in vehicle 6 is not.
        EXPECT_EQ(picture->scaleX() < 0, c.mirrored) << c.vehicle;
    }
    floor().toggleVovorInVehicle("");
    EXPECT_EQ(harness().find("owner_face" + std::string(1, char(grade - 1))), nullptr);
    EXPECT_FALSE(game::LocalSaveData::isVovorInVehicle());
}

// The garage button and the floor's sign stand at the floor's top: no vehicle nor its rider
// reaches up onto them.
TEST_F(ParkingScene, EveryVehicleAndItsRiderKeepUnderTheGarageButtonAndTheSign) {
    homeWith(10, 0);
    boardAndShow();
    auto& stage = harness().stage();
    auto* garage = harness().find("parkingLotBtn");
    auto* sign = harness().find("txt_b1");
    ASSERT_TRUE(garage && sign);
    for (int32_t vehicle = 0; vehicle < 20; ++vehicle) {
        floor().setVehicle(vehicle);
        // The rider is seated again after each change of vehicle, as his picture depends on the
        // vehicle he is in.
        floor().toggleVovorInVehicle(ceo());
        auto* rider = harness().find(FloorParkingLot::vovorPictureName(vehicle, ceo()));
        auto* car = harness().find("curVehicleBtn");
        ASSERT_TRUE(rider && car) << vehicle;
        // The four objects may have different parents, so their bounds are all taken in stage
        // coordinates. Twenty vehicles with two pairs of two make 80 comparisons.
        for (const auto* top : {garage, sign})
            for (const auto* below : {rider, car})
                EXPECT_TRUE(below->bounds(&stage).intersected(top->bounds(&stage)).isEmpty())
                    << "vehicle " << vehicle << ": " << below->name() << " on " << top->name();
    }
    floor().setVehicle(0);
    floor().toggleVovorInVehicle(ceo());
    EXPECT_TRUE(harness().screenshot(std::string(TB_BINARY_DIR) + "/screenshots/parking/bike.png"));
}

TEST_F(ParkingScene, ADrivePaysGasThenItsRewardSevenPointSevenSecondsLater) {
    homeWith(10, 2);  // gas 150
    boardAndShow();
    rollsGive(0.9995);  // roll 1000: the last line and 20 times the gas
    ASSERT_TRUE(harness().tap("curVehicleBtn"));
    ASSERT_TRUE(runUntil([&] { return floor().isDriving(); }));
    // The gas is gone as soon as the drive begins: 4,500,000 - 150 = 4,499,850, on the server and
    // in the top bar alike.
    EXPECT_EQ(serverMoney(), kMoney - 150);
    EXPECT_EQ(topBarMoney(), "4,499,850");
    EXPECT_TRUE(showsText("- 150"));

    const double started = harness().clock().now();
    // Stops a tenth of a second short of the full drive, so that the last frame does not run past
    // the end and meet the speech bubble that is due then.
    while (harness().clock().now() - started < FloorParkingLot::DRIVE_SECONDS - 0.1) {
        harness().frame();
        ASSERT_EQ(harness().find("speechBubble"), nullptr);
    }
    // A tap while the vehicle is out is not taken.
    harness().tap("curVehicleBtn");
    ASSERT_TRUE(runUntil([&] { return !floor().isDriving(); }, 30));
    EXPECT_NE(harness().find("speechBubble"), nullptr);
    // Row 33 is the line that roll 1000 picks; the reward shown after it is 20 × 150 = 3,000.
    const std::string line(game::Root::xmlData->vehicleDialogXML().row(33).text());
    EXPECT_TRUE(showsText(line + "  [" + game::Root::SYS_TXT["MONEY"] + " 3,000 " +
                          game::Root::SYS_TXT["GET_REWARD"] + "]"));
    EXPECT_TRUE(showsText("+3,000"));
    ASSERT_TRUE(runUntil([&] { return topBarMoney() == "4,502,850"; }));
    // 4,500,000 - 150 + 3,000 = 4,502,850. A second drive started by the tap in mid-drive would
    // have cost another 150 and broken this sum.
    EXPECT_EQ(serverMoney(), kMoney - 150 + 3000);
}

TEST_F(ParkingScene, HomeTornDownMidDriveStillPaysTheDrive) {
    homeWith(10, 2);
    boardAndShow();
    rollsGive(0.5);  // roll 501: a common line and 1.2 times the gas
    ASSERT_TRUE(harness().tap("curVehicleBtn"));
    ASSERT_TRUE(runUntil([&] { return floor().isDriving(); }));
    // Sixty frames put the vehicle well on its way, so home is torn down during the drive and not
    // at its start.
    for (int i = 0; i < 60; ++i) harness().frame();
    ASSERT_TRUE(harness().tap("parkingLotBtn"));  // the garage takes home down
    EXPECT_EQ(main()->home->homeTower, nullptr);
    // The floor object outlives the tower: homeFigures still holds it, which is why floor() works
    // here although it is off the stage.
    EXPECT_EQ(floor().stage(), nullptr);
    EXPECT_FALSE(showsText("- 150"));
    // The reward is 1.2 × 150 = 180, so the server must reach 4,500,030. The long limit leaves
    // room for the rest of the drive.
    ASSERT_TRUE(runUntil([&] { return serverMoney() == kMoney - 150 + 180; }, 480));
    EXPECT_FALSE(floor().isDriving());
    // The reward reaches the balance though the floor is gone.
    ASSERT_TRUE(runUntil([&] { return topBarMoney() == "4,500,030"; }));
    // The player's own figure is a plain string of digits, while the top bar groups them with
    // commas.
    EXPECT_EQ(main()->player->money, "4500030");
}

TEST_F(ParkingScene, TwoTapsDuringOneGasCheckPayTheGasOnce) {
    homeWith(10, 2);  // gas 150
    boardAndShow();
    rollsGive(0.1);  // a drive that pays nothing
    ASSERT_TRUE(harness().tap("curVehicleBtn"));
    // No frame is awaited between the taps, so the second arrives while the first one's gas check
    // is still open.
    ASSERT_TRUE(harness().tap("curVehicleBtn"));
    ASSERT_TRUE(runUntil([&] { return floor().isDriving(); }));
    ASSERT_TRUE(runUntil([&] { return !floor().isDriving(); }, 600));
    // The extra frames give a late second charge time to arrive; two payments would leave
    // 4,499,700.
    for (int i = 0; i < 30; ++i) harness().frame();
    EXPECT_EQ(serverMoney(), kMoney - 150);
    EXPECT_EQ(topBarMoney(), "4,499,850");
}

TEST_F(ParkingScene, GasThePlayerCannotPayStartsNoDrive) {
    // One short of the price, which tests the boundary itself.
    homeWith(10, 3, 299);  // gas 300
    boardAndShow();
    ASSERT_TRUE(harness().tap("curVehicleBtn"));
    ASSERT_TRUE(runUntil([&] { return showsText(game::Root::SYS_TXT["ALERT_NOT_ENOUGH_MONEY"]); }));
    EXPECT_FALSE(floor().isDriving());
    EXPECT_EQ(serverMoney(), 299);
    EXPECT_FALSE(showsText("- 300"));
    // The dialog is a shared instance, so it is closed here and not left up for the next test.
    game::ConfirmDialog::getInstance().terminate();
}

}  // namespace
}  // namespace scene
