/*
 * Drives one game and one in-process server for a test, both living under a folder of their own.
 * Construction points the process at that folder, seeds chance and starts the server; launch then
 * builds the harness and the game that talks to it over loopback. Waiting is done by running
 * frames until a condition holds, and between frames the game blocks on its open requests. Helpers
 * that shape a player write straight to the server's database file, so the game sees those changes
 * only at its next load unless the helper changes the device's state too. Teardown runs from the
 * game back to the server, because each layer uses the one beneath it.
 */
#include "tests/scene/GameScene.hpp"

#include <random>

#include "game/Root.hpp"
#include "game/app/AppSettings.hpp"
#include "game/app/LocalSaveData.hpp"
#include "game/program/SeededChance.hpp"
#include "game/screens/Home.hpp"
#include "game/screens/StoryTeller.hpp"
#include "game/utils/ProcessIndicator.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ext/AdAnalytics.hpp"
#include "platform/ext/RewardedVideo.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/testing/Picture.hpp"

namespace scene {

namespace {

// Every scene plays the same rolls, on the game's side and the server's, on every run.
constexpr uint64_t kSeed = 1;
// A morning, halfway through a share price step.
constexpr int64_t kServerStart = 1'767'260'430;
// Longer than any answer of the local server takes, short of a test that hangs.
constexpr int kAnswerWaitMilliseconds = 10'000;

// Two random numbers in the name keep scenes that run at the same time in separate processes from
// sharing a save or a database.
std::filesystem::path freshFolder() {
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() /
                  ("tb_scene_" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
}

// Settings and process state outlive the game object, so both launch and quit clear them;
// otherwise a relaunch in the same process would inherit what a real restart loses.
void resetProcess() {
    game::AppSettings::reset();
    game::GameProcess::forgetProcessState();
}

}  // namespace

// The data folder has to be set before useServerClock at the end, which starts the server on a
// database inside it.
GameScene::GameScene() : dataFolder_(freshFolder()) {
    platform::runtime::DataFolder::set(dataFolder_);
    // Fonts as a new process finds them: none registered.
    platform::display::FontRegistry::reset();
    game::SeededChance::install(kSeed);
    // The server's time stands still until the test moves it, so no countdown or stamp
    // follows the wall clock.
    useServerClock(kServerStart);
}

// The providers go first because they hold the old server's game. The database file stays, so
// accounts survive a restart, while the seeded rolls begin again from the start of their sequence.
// The clock is borrowed and must outlive the server.
void GameScene::startServer(const platform::runtime::Clock* clock) {
    offerWallProvider_.reset();
    videoProvider_.reset();
    server_.reset();
    server::LocalServer::Options options;
    options.databasePath = (dataFolder_ / "server.db").string();
    options.passwordCost = server::PasswordHasher::Cost::Minimum;
    options.clock = clock;
    server_ = std::make_unique<server::LocalServer>(options);
    server_->game().setRandom(std::make_unique<platform::runtime::SeededRandom>(kSeed));
    offerWallProvider_ = std::make_unique<server::OfferWallProvider>(
        server_->game(), platform::ext::AdAnalytics::setProviderBackEnd);
    videoProvider_ = std::make_unique<server::RewardedVideoProvider>(
        server_->game(), platform::ext::RewardedVideo::setProviderBackEnd);
}

// The game goes before the server it talks to, and the server before the folder that holds its
// database. The error code keeps a failed removal from throwing out of a destructor.
GameScene::~GameScene() {
    quit();
    offerWallProvider_.reset();
    videoProvider_.reset();
    server_.reset();
    platform::runtime::Random::reset();
    platform::runtime::DataFolder::reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

// The registry is cleared only in the constructor, so the families listed here cover each launch
// the test made.
void GameScene::TearDown() {
    EXPECT_EQ(platform::display::FontRegistry::missingFamilies(), std::vector<std::string>{})
        << "texts named font families that were not registered";
}

// Expects no game to be running: the harness is replaced before the game, which would be left
// holding the old stage and clock. The server's port is read here, so a server started later is
// reached only after a relaunch.
void GameScene::launch(const std::string& language) {
    resetProcess();
    game::AppSettings::useLocalServer(serverOrigin_.empty()
                                          ? "http://127.0.0.1:" + std::to_string(server_->port())
                                          : serverOrigin_);
    // These come after useLocalServer so that a host given by the test replaces the local one. The
    // arguments are laid out as a command line, program name first, hence the count of 3; nullopt
    // means the option was accepted.
    for (const auto& [option, value] :
         {std::pair{"--settings-host", settingsHost_}, std::pair{"--server-ko", serverRoot_}}) {
        if (value.empty()) continue;
        const char* args[] = {"tallowbrook", option, value.c_str()};
        ASSERT_EQ(game::AppSettings::configure(3, args, nullptr), std::nullopt);
    }
    harness_ = std::make_unique<platform::testing::Harness>();
    game::GameProcess::Device device;
    device.config = device_;
    device.config.language = language;
    device.config.openUrlsOutside = false;
    device.assetFolders = std::filesystem::path(TB_BINARY_DIR) / "assets";
    device.builtinPictures = std::filesystem::path(TB_BINARY_DIR) / "builtin";
    game_ = std::make_unique<game::GameProcess>(harness_->stage(), harness_->clock(), device);
    // Answers come from the server's threads: between frames the game waits for them all, so
    // each lands in the same frame on every run however busy the machine is.
    harness_->onFrame([this](double) {
        // When a test holds answers back, the full wait would stall a frame for up to ten seconds,
        // so that case takes the short wait and lets frames go on with the request still open.
        if (!game_->http().pending()) return;
        if (answersHeldBack_)
            game_->http().waitForActivity(20);
        else
            game_->http().waitForAnswers(kAnswerWaitMilliseconds);
    });
}

// The data folder and the server are left alone, so the new launch finds the save and the account
// of the one before.
void GameScene::relaunch(const std::string& language) {
    quit();
    launch(language);
}

// The game refers to the harness's stage and clock, so it is destroyed first. Calling this with
// nothing running does no more than the reset, which lets the destructor call it after a test that
// has already quit.
void GameScene::quit() {
    game_.reset();
    harness_.reset();
    resetProcess();
}

// The condition is tested before each frame and once more after the last: with 900 frames it is
// asked up to 901 times, and one that already holds costs no frame.
bool GameScene::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        harness_->frame();
    }
    return done();
}

bool GameScene::allAnswered() {
    return runUntil([this] { return !game_->http().pending(); });
}

bool GameScene::runUntilTitle() {
    return runUntil([this] { return harness_->find("touchthescreen") != nullptr && !busy(); });
}

bool GameScene::touchTitle() {
    harness_->tap({320, 300});
    return runUntil([this] { return !busy(); });
}

// Returns void because a fatal gtest assertion needs it. A failed tap leaves only this method, so
// signUp still goes on to its next field, with the test already marked as failed.
void GameScene::typeInto(const std::string& inputName, const std::string& text) {
    ASSERT_TRUE(harness_->tap(inputName));
    harness_->type(text);
}

// True means the form was sent and the loader has gone, not that the server accepted the account;
// runUntilHome shows that.
bool GameScene::signUp(const std::string& id, const std::string& password,
                       const std::string& company, const std::string& ceo) {
    if (!harness_->tap("newUserBtn")) return false;
    typeInto("gamerIdTextBox", id);
    typeInto("gamerPasswordTextBox", password);
    typeInto("gamerCompanyTextBox", company);
    typeInto("gamerCEOTextBox", ceo);
    if (!harness_->tap("registerBtn")) return false;
    return runUntil([this] { return !busy(); });
}

// Replaces the clock object, so a reference taken earlier from serverClock() is no longer valid.
void GameScene::useServerClock(int64_t start) {
    server_.reset();  // before the clock it reads goes
    serverClock_ = std::make_unique<platform::runtime::ManualClock>(start);
    startServer(serverClock_.get());
}

// Opens its own connection to the database file for this one query. Some columns hold -1
// themselves, as the rows of openFloors do, and then `missing` needs another value to tell the two
// apart.
int64_t GameScene::serverValue(const std::string& sql, int64_t missing) {
    server::Database db((dataFolder_ / "server.db").string());
    auto st = db.prepare(sql);
    return st.step() ? st.integer(0) : missing;
}

// The checks run in the order things come into being, so none reaches through a pointer that is
// still null.
bool GameScene::runUntilHome() {
    const bool home = runUntil([this] {
        return main() && main()->loadAnswer().has_value() && main()->home->homeTower && !busy();
    });
    if (home && !beginnersRoad_) leaveBeginnersRoad();
    return home;
}

// Works once per sign-up: it moves the stored end time from -2 to -1, so a later call, or a
// returning player's load, leaves at the first check.
void GameScene::leaveBeginnersRoad() {
    // Only a sign-up's load leaves the beginner's hour waiting for the first tutorial's end.
    if (game::LocalSaveData::endTimeBeginnersWings() != -2) return;
    if (harness_->find("skipBtn")) harness_->tap("skipBtn");
    game::Main& game = *main();
    game.tutorialDirector.removeTutorialDialogBox();
    game.tutorialDirector.removeTutorialFinger();
    game::Session::isTutorialOn = 0;
    game.tutorialDirector.isStaffTutorialEnd = game.tutorialDirector.isBankTutorialEnd =
        game.tutorialDirector.isStockTutorialEnd = true;
    game::LocalSaveData::endTimeBeginnersWings(-1);
    seatFounder();
}

// The seat is written twice, in the server's row and in the loaded roster, because the game will
// not load again here and the two would otherwise disagree. The floor = 0 condition keeps the
// server from moving a founder who already has a desk.
void GameScene::seatFounder() {
    game::Main& game = *main();
    if (game.roster.slots.empty() || !game::Session::userData) return;
    {
        server::Database db((dataFolder_ / "server.db").string());
        db.prepare(
              "UPDATE staff SET floor = 1, room = 1 WHERE slot = 0 AND floor = 0 AND account = "
              "(SELECT idx FROM accounts WHERE gamer_id = ?1)")
            .bind(1, game::Session::userData->gamerId)
            .run();
    }
    // What the seat's answer does on the device.
    game::StaffData& founder = game.roster.slots[0];
    founder.staffFloor = "1";
    founder.staffRoom = "1";
    game.tower.checkStaffNumOfPlacement(game.roster);
}

bool GameScene::tellStoryThrough() {
    if (!main() || !main()->storyTeller->storyBox) return false;
    // No scene of the story runs longer than this.
    for (int tap = 0; tap < 50 && main()->storyTeller->storyBox; ++tap)
        if (!harness_->tap("storyBlockQuad")) return false;
    return !main()->storyTeller->storyBox;
}

// Plays two launches: a real sign-up, so that the server writes the account's own rows, then a
// relaunch whose load brings the changed records. False at any step means the player never reached
// home.
bool GameScene::returningPlayer(
    const std::string& language,
    const std::function<void(server::Database&, int64_t account)>& seed) {
    launch(language);
    if (!runUntilTitle() || !touchTitle()) return false;
    if (!signUp("returner1", "secret1", "Brookworks", "Dana") || !runUntilHome()) return false;
    {
        server::Database db((dataFolder_ / "server.db").string());
        auto account = db.prepare("SELECT idx FROM accounts WHERE gamer_id = 'returner1'");
        if (!account.step()) return false;
        // Past the beginner's road, he comes back after his beginner's hour.
        if (!beginnersRoad_)
            db.prepare("UPDATE beginners_wings SET start_time = 0 WHERE account = ?1")
                .bind(1, account.integer(0))
                .run();
        // Runs after the beginner's hour is ended, so a seed may set that row differently, and
        // before the relaunch, which is what loads it.
        seed(db, account.integer(0));
    }
    relaunch(language);
    return runUntilTitle() && touchTitle() && runUntilHome();
}

// A box at (100, 50) sized 40 by 20 is tapped at (120, 60). The object that took the tap must be
// the target itself; a child of it counts as something else.
bool GameScene::tapOn(const platform::display::DisplayObject* target) {
    if (!target) return false;
    const auto box = target->bounds(&harness_->stage());
    const auto hit = harness_->tap({box.x + box.width / 2, box.y + box.height / 2});
    return hit && hit.get() == target;
}

// With floors = 4, the floors table gains rows 2, 3 and 4, while floor_upgrades gains rows 0 to 4
// with the values 0, 1, 2, 0, 1.
void GameScene::openFloors(server::Database& db, int64_t account, int32_t floors) {
    db.prepare("UPDATE accounts SET money = 4500000 WHERE idx = ?1").bind(1, account).run();
    for (int32_t f = 0; f <= floors; ++f) {
        if (f >= 2)
            db.prepare("INSERT INTO floors VALUES (?1, ?2, 1, -1)")
                .bind(1, account)
                .bind(2, f)
                .run();
        db.prepare("INSERT INTO floor_upgrades VALUES (?1, ?2, ?3, -1, 0)")
            .bind(1, account)
            .bind(2, f)
            .bind(3, f % 3)
            .run();
    }
}

// An empty string stands both for no alert and for an alert without text.
std::string GameScene::alertText() {
    auto* line = dynamic_cast<platform::display::TextField*>(harness_->find("tfalertBox"));
    return line ? line->text() : "";
}

// Walks the tree depth first and stops at a hidden object, so a visible field inside a hidden
// parent does not count. The std::function lets the lambda call itself.
bool GameScene::showsText(const std::string& text) {
    std::function<bool(const platform::display::DisplayObject&)> shows =
        [&](const platform::display::DisplayObject& o) {
            if (!o.visible()) return false;
            if (auto* field = dynamic_cast<const platform::display::TextField*>(&o))
                if (field->text() == text) return true;
            if (auto* sprite = dynamic_cast<const platform::display::Sprite*>(&o))
                for (const auto& child : sprite->children())
                    if (shows(*child)) return true;
            return false;
        };
    return shows(harness_->stage());
}

// Boxes are read from the stage as it is now, not as it was when the picture was taken, so call
// this before another frame moves anything. A missing name fails the test but the loop goes on, so
// one run reports them all.
void GameScene::expectDrawn(const std::string& png, std::initializer_list<std::string_view> names) {
    const platform::testing::Picture picture(png);
    ASSERT_TRUE(picture.loaded()) << png;
    for (std::string_view name : names) {
        const auto* object = harness_->find(name);
        if (!object) {
            ADD_FAILURE() << png << ": nothing visible is named " << name;
            continue;
        }
        const auto box = object->bounds(&harness_->stage());
        EXPECT_GT(picture.coloursIn(box), 1u)
            << png << ": " << name << " at (" << box.x << ", " << box.y << ") is not drawn";
    }
}

// Before the loader exists this is false, so callers also check for what they wait for.
bool GameScene::busy() const {
    return game::Root::loaderMC && game::Root::loaderMC->visible();
}

// Null before launch, after quit and while the root has no game yet. The pointer dies with the
// game, so fetch it again after a relaunch.
game::Main* GameScene::main() {
    return game_ ? game_->game().root().game() : nullptr;
}

}  // namespace scene
