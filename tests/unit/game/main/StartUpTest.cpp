/*
 * Checks what a main object takes from the device's save at start, what it writes there, and the
 * sizes and first values of its arrays and records. Tests put values into the shared store through
 * save(), run a start with started(), and compare the object's fields or, through onDevice, what a
 * second store reads from the same folder. The save, the settings and the data folder are global,
 * so the fixture sets and resets them around each test. The GameState tests do without the fixture
 * and look at the player record, the cache and single slots.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/CacheSaveData.hpp"
#include "game/Main.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/app/tables/GameSetting.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/HomeFigures.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

namespace {

using game::GameSetting;
using game::LocalSaveData;
using game::Main;
using nlohmann::json;
using platform::core::makeRef;
using platform::runtime::LocalStore;

// The device's save in a folder of its own, opened afresh as at each start.
class MainStartUp : public ::testing::Test {
protected:
    // The folder is set before the save is reset, so that the store opened next lies in the test's
    // own folder.
    void SetUp() override {
        platform::runtime::DataFolder::set(folder_.path());
        LocalSaveData::reset();
    }
    // Some tests change the tower's floors or the screen height, which are global; resetting them
    // keeps the next test on the usual values.
    void TearDown() override {
        LocalSaveData::reset();
        GameSetting::reset();
        game::AppSettings::reset();
        platform::runtime::DataFolder::reset();
    }

    // The same store the main object uses, so a value set here is seen by the next start even
    // without a flush.
    LocalStore& save() { return LocalSaveData::getData(); }
    // What a later start finds on the device.
    json onDevice(const std::string& key) {
        // A second store on the same folder: it knows what has been written out, not what the
        // first one merely holds in memory.
        LocalStore again("savedData", folder_.path());
        return again.value(key);
    }
    // Each call builds a new object on the same save. For a start that has to read the file again,
    // call LocalSaveData::reset first.
    platform::core::Ref<Main> started() {
        auto main = makeRef<Main>();
        main->initSharedObject();
        return main;
    }

    TempFolder folder_;
};

TEST_F(MainStartUp, FreshDeviceWritesTheStartValues) {
    auto main = started();
    EXPECT_TRUE(main->settings.isBgmOn && main->settings.isEffectOn && main->settings.isPushOn);
    for (const char* flag : {"isBgmOn", "isEffectOn", "isPushOn"})
        EXPECT_EQ(onDevice(flag), json(true)) << flag;
    // The one flag here that starts as off.
    EXPECT_EQ(onDevice("isSimulationInfoOpen2"), json(false));
    for (const char* stamp : {"doNotShowToday", "doNotShowToday3", "doNotShowToday4",
                              "doNotShowToday5", "doNotShowToday6"})
        EXPECT_EQ(onDevice(stamp), json(0)) << stamp;
    EXPECT_FALSE(save().has("doNotShowToday2"));
    for (const char* marks : {"readFloorQuestArray", "readProjectQuestArray", "readStaffQuestArray",
                              "readStockQuestArray", "readOtherQuestArray"})
        EXPECT_EQ(onDevice(marks), json(std::vector<int>(100, 0))) << marks;
    // No old list, so nothing about desks is stored.
    EXPECT_EQ(main->tower.brokenPCArray, std::vector<int32_t>(160, 0));
    EXPECT_FALSE(save().has("brokenPCArray"));
}

TEST_F(MainStartUp, SignedInDeviceRestoresTheGroup) {
    // A stored gamerId marks a device in use: its values are restored instead of the start values
    // being written.
    save().setText("gamerId", "kim01");
    save().setFlag("isBgmOn", false);
    save().setFlag("isEffectOn", true);
    // isPushOn was saved before the key existed: it reads as off.
    save().setFlag("isSimulationInfoOpen2", true);
    // Too large for 32 bits, so the stamp has to be kept in 64 all the way.
    save().setWhole("doNotShowToday4", 1700000000123);
    // Short and mixed on purpose: the text "1" is read as 1, null as 0, and the list is filled up
    // with zeros to 100.
    save().setList("readStockQuestArray", json::array({1, 0, "1", nullptr}));
    // Longer than the 100 marks kept; the last 50 are cut off.
    save().setList("readOtherQuestArray", json(std::vector<int>(150, 1)));
    save().setList("keepApplicantIdArray", json::array({"1002", "2005"}));
    save().setText("keepSpecialApplicantId", "3007");
    save().setText("customerId", "6002");
    save().setWhole("customerFloorNum", 4);
    save().setWhole("timeStampForCustomer", 1700000000);
    save().flush();

    auto main = started();
    EXPECT_FALSE(main->settings.isBgmOn);
    EXPECT_TRUE(main->settings.isEffectOn);
    EXPECT_FALSE(main->settings.isPushOn);
    EXPECT_TRUE(main->tradingEvent.isSimulationInfoOpen2);
    EXPECT_EQ(main->settings.doNotShowToday4, 1700000000123);
    // Never stored on this device, so it reads as 0.
    EXPECT_EQ(main->settings.doNotShowToday, 0);
    ASSERT_EQ(main->questBook.readStockQuestArray.size(), 100u);
    EXPECT_EQ(std::vector<int32_t>(main->questBook.readStockQuestArray.begin(),
                                   main->questBook.readStockQuestArray.begin() + 5),
              (std::vector<int32_t>{1, 0, 1, 0, 0}));
    EXPECT_EQ(main->questBook.readOtherQuestArray, std::vector<int32_t>(100, 1));
    EXPECT_EQ(main->questBook.readFloorQuestArray, std::vector<int32_t>(100, 0));
    EXPECT_EQ(main->applicants.keepApplicantIdArray, (std::vector<std::string>{"1002", "2005"}));
    EXPECT_EQ(main->applicants.keepSpecialApplicantId, "3007");
    EXPECT_EQ(main->applicants.timeStampForSpecialApplicant, 0);
    EXPECT_EQ(main->figures.customerId, "6002");
    EXPECT_EQ(main->figures.customerFloorNum, 4);
    EXPECT_EQ(main->figures.timeStampForCustomer, 1700000000);
    // Restoring writes nothing back.
    EXPECT_FALSE(save().has("isPushOn"));
}

TEST_F(MainStartUp, OldBrokenComputerListIsDroppedOnce) {
    // There is no clearBrokenPCArray1 in the save, which marks this list as the old form. Its
    // entries are not carried over.
    save().setList("brokenPCArray", json::array({1, 1, 0, 1}));
    save().flush();

    auto first = started();
    // Four desks for each of 40 floors, all whole again.
    EXPECT_EQ(first->tower.brokenPCArray, std::vector<int32_t>(160, 0));
    EXPECT_EQ(onDevice("brokenPCArray"), json(std::vector<int>(160, 0)));
    // This flag is what makes the dropping happen once: with it stored, the next start keeps the
    // list.
    EXPECT_EQ(onDevice("clearBrokenPCArray1"), json(true));

    // From now on the list is of the current form and comes back as it was left.
    json broken = json(std::vector<int>(160, 0));
    broken[9] = 1;
    save().setList("brokenPCArray", broken);
    save().flush();
    // Closes the open store, so the second start reads the list from the device and not from
    // memory.
    LocalSaveData::reset();
    EXPECT_EQ(started()->tower.brokenPCArray[9], 1);
}

TEST_F(MainStartUp, CurrentBrokenComputerListIsFittedToTheTower) {
    // Set before the main object is built. With 25 floors the list holds 25 * 4 = 100 desks.
    GameSetting::MAX_AVAIL_FLOOR = GameSetting::TOWER_FLOORS_JA;
    save().setFlag("clearBrokenPCArray1", true);
    save().setList("brokenPCArray", json::array({1, "1", 0}));
    auto shorter = started();
    ASSERT_EQ(shorter->tower.brokenPCArray.size(), 100u);
    // The number 1 and the text "1" both count as broken, which makes 2. The other 98 are the
    // stored 0 and 97 added ones.
    EXPECT_EQ(shorter->tower.brokenPCArray[0] + shorter->tower.brokenPCArray[1], 2);
    EXPECT_EQ(
        std::count(shorter->tower.brokenPCArray.begin(), shorter->tower.brokenPCArray.end(), 0),
        98);

    // A list from a tower of 40 floors is cut to the first 100 desks.
    save().setList("brokenPCArray", json(std::vector<int>(160, 1)));
    auto longer = started();
    EXPECT_EQ(longer->tower.brokenPCArray, std::vector<int32_t>(100, 1));
}

TEST_F(MainStartUp, SwitchesPassToTheNextAccountAfterLogout) {
    save().setText("gamerId", "kim01");
    save().setFlag("isBgmOn", false);
    save().setFlag("isEffectOn", true);
    save().setFlag("isPushOn", true);
    save().setWhole("doNotShowToday", 42);
    save().setList("readFloorQuestArray", json(std::vector<int>(100, 1)));
    auto main = started();

    // Logout empties the save and the marks, not the switches or the stamps.
    save().clear();
    main->questBook.readFloorQuestArray.assign(100, 0);
    // The gamerId is gone with the clear, so this start writes values instead of restoring them.
    // It runs on the same object and writes what that still holds: music off and 42, where a new
    // object would have written true and 0.
    main->initSharedObject();
    EXPECT_EQ(onDevice("isBgmOn"), json(false));
    EXPECT_EQ(onDevice("doNotShowToday"), json(42));
    EXPECT_EQ(onDevice("readFloorQuestArray"), json(std::vector<int>(100, 0)));
}

TEST_F(MainStartUp, ConstructionSizesTheTowerAndTheBanner) {
    struct Case {
        int32_t floors, height, adHeight;
    };
    // The banner heights fit 100 at a height of 1136, scaled and cut to a whole number: 960 * 100
    // / 1136 is 84.5, giving 84, and 1280 gives 112.
    for (auto c : {Case{40, 1136, 100}, Case{25, 960, 84}, Case{40, 1280, 112}}) {
        GameSetting::MAX_AVAIL_FLOOR = c.floors;
        game::AppSettings::height = c.height;
        auto main = makeRef<Main>();
        EXPECT_EQ(game::screens::PlayLayout::AD_HEIGHT, c.adHeight) << c.height;
        // Four places to a floor: 160 for 40 floors, 100 for 25.
        EXPECT_EQ(main->home->homeFigures->smokeBtnArray.size(), size_t(c.floors * 4));
        EXPECT_EQ(main->home->homeFigures->sleepingBubbleArray.size(), size_t(c.floors * 4));
    }
}

TEST_F(MainStartUp, ArraysForTheSlotsAndFloors) {
    GameSetting::MAX_AVAIL_FLOOR = GameSetting::TOWER_FLOORS_JA;
    auto main = makeRef<Main>();
    main->roster.slotLimit = 100;
    // A leftover of the wrong length, to show that initArrays replaces the marks and does not just
    // lengthen them.
    main->roster.newMarks = {3};
    main->initArrays();

    EXPECT_EQ(main->roster.newMarks, std::vector<int32_t>(100, 0));
    EXPECT_EQ(main->tower.sleepingStaffArray, std::vector<int32_t>(100, 0));
    ASSERT_EQ(main->tower.floorOpenInfoArray.size(), 25u);
    // The first floor starts open, with -2 as its build time; the last is closed, with -1.
    EXPECT_EQ(main->tower.floorOpenInfoArray[0].isOfficeOpen, 1);
    EXPECT_EQ(main->tower.floorOpenInfoArray[0].buildStartTime, -2);
    EXPECT_EQ(main->tower.floorOpenInfoArray[24].isOfficeOpen, 0);
    EXPECT_EQ(main->tower.floorOpenInfoArray[24].buildStartTime, -1);
    // One entry more than the 25 floors.
    EXPECT_EQ(main->tower.officeUpgradeStartTime, std::vector<int64_t>(26, -1));
    EXPECT_EQ(main->tower.officeUpgradeComplete, std::vector<int32_t>(26, 0));
}

TEST(GameState, PlayerRecordBeforeTheFirstLoadAndTheCache) {
    auto main = makeRef<Main>();
    ASSERT_TRUE(main->player);
    EXPECT_EQ(main->questBook.otherQuestArray, std::vector<int32_t>(100, 0));
    EXPECT_EQ(main->questBook.readStaffQuestArray, std::vector<int32_t>(100, 0));
    auto& record = *main->player;
    EXPECT_EQ(record.bankLoanStartTime, -1);
    EXPECT_EQ(record.bankInvestComplete, -1);
    EXPECT_EQ(record.money, "");

    record.money = "5000";
    record.bankLoanStartTime = 1700000000000;
    // Brings back the values of a new record, so the money is an empty text again, not "0".
    record.reset();
    EXPECT_EQ(record.money, "");
    EXPECT_EQ(record.bankLoanStartTime, -1);

    game::CacheSaveData::gamerData = main->player;
    game::CacheSaveData::owned_vehicles = {0, 2, 1};
    game::CacheSaveData::vehicle_bonus_business = 16;
    game::CacheSaveData::startTimeFreeAd = 1700000000;
    game::Session::userData = game::UserData("kim01", "pw", 7, 3);
    game::CacheSaveData::init();
    // The cache only lets go of its reference; main still holds the record.
    EXPECT_FALSE(game::CacheSaveData::gamerData);
    // The credentials are the session's: a reload empties the cache and goes on signed in.
    EXPECT_TRUE(game::Session::userData);
    EXPECT_TRUE(game::CacheSaveData::owned_vehicles.empty());
    EXPECT_EQ(game::CacheSaveData::vehicle_bonus_business, 0);
    EXPECT_FALSE(game::CacheSaveData::startTimeFreeAd);
    // Since init leaves the session alone, it is ended here, or later tests would start signed in.
    game::Session::reset();
}

TEST(GameState, SlotCountsAsFilled) {
    struct Case {
        game::ServerText id;
        bool filled;
    };
    // A zero counts as free even with spaces around it, and so does an id that is absent
    // altogether.
    for (const auto& c : {Case{"1002", true}, Case{"", false}, Case{"0", false},
                          Case{std::nullopt, false}, Case{" 0 ", false}}) {
        game::StaffData staff;
        staff.staffId = c.id;
        EXPECT_EQ(staff.isFilled(), c.filled) << c.id.value_or("absent");
    }
}

}  // namespace
