#pragma once
// The real game in a headless harness on a manual clock, against an in-process local server
// with a fresh database, in a temporary data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "game/GameProcess.hpp"
#include "game/Main.hpp"
#include "game/view/IntroScreen.hpp"
#include "platform/testing/Harness.hpp"
#include "server/Database.hpp"
#include "server/LocalServer.hpp"
#include "server/OfferWallProvider.hpp"
#include "server/RewardedVideoProvider.hpp"

namespace scene {

class GameScene : public ::testing::Test {
protected:
    GameScene();
    ~GameScene() override;
    // A text that asked for a font family its edition never registers fails the test.
    void TearDown() override;

    // Starts the app as a launch on a device set to `language` does.
    void launch(const std::string& language = "ko");
    // Ends the app and starts it again on the same device.
    void relaunch(const std::string& language = "ko");
    void quit();

    // Frames until `done` holds; false when it still does not after `maxFrames`.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 900);
    // Until the title screen waits for its first touch.
    bool runUntilTitle();
    // Touches the title screen and waits for the settings check to end.
    bool touchTitle();
    // Taps an input and types into it.
    void typeInto(const std::string& inputName, const std::string& text);
    bool signUp(const std::string& id, const std::string& password, const std::string& company,
                const std::string& ceo);
    // Until the load has built the home screen. After a sign-up's load the new player is then
    // put past the beginner's road (unless `beginnersRoad_`), as a player who skipped the intro,
    // left the tutorial and whose beginner's hour is over would be.
    bool runUntilHome();
    // A player who signed up once (on `language`) and comes back: `seed` shapes the server's
    // records of the account in between, the canned state the returning load brings.
    bool returningPlayer(const std::string& language,
                         const std::function<void(server::Database&, int64_t account)>& seed);
    // The account's floors 1 to `floors` open, every third one upgraded, and money to spare.
    static void openFloors(server::Database& db, int64_t account, int32_t floors);
    std::string alertText();
    // Taps the centre of `target`; false when something else takes the finger there.
    bool tapOn(const platform::display::DisplayObject* target);
    // A visible text field on the stage shows exactly `text`.
    bool showsText(const std::string& text);
    bool busy() const;
    // The screenshot at `png` shows each named object (the first visible one of that name)
    // drawn where it lies: text or a picture over its box, not one flat colour.
    void expectDrawn(const std::string& png, std::initializer_list<std::string_view> names);
    // Frames until no request of the game's is out; false when one still is after a while.
    // A clock that jumps while an answer is out would be set back by that answer's time.
    bool allAnswered();

    // The local server again, on the same database, on a clock the test moves from `start`.
    void useServerClock(int64_t start);
    platform::runtime::ManualClock& serverClock() { return *serverClock_; }
    // The first column of the first row `sql` gives on the server's database; `missing` when
    // there is none.
    int64_t serverValue(const std::string& sql, int64_t missing = -1);

    // Puts a new player past the beginner's road: no intro, no tutorial, the beginner's hour
    // over and the founder seated at the first desk, as the first tutorial leaves him.
    void leaveBeginnersRoad();
    void seatFounder();
    // Taps the story that follows a level-up through to its end; false when none is up or it
    // does not close.
    bool tellStoryThrough();
    // A local server on the scene's database, on `clock` (none: its own), rolling from the
    // scene's seed.
    void startServer(const platform::runtime::Clock* clock);

    game::Main* main();
    platform::testing::Harness& harness() { return *harness_; }
    server::LocalServer& localServer() { return *server_; }

    // A new player plays the intro, the tutorials and the beginner's hour.
    bool beginnersRoad_ = false;
    // Another settings host for the next launches, in place of the local server's.
    // The device of the next launches; its language is the launch's.
    platform::runtime::AppConfig device_;
    std::string settingsHost_;
    // The local server reached through another address for the next launches (a line in front
    // of it), the settings file included.
    std::string serverOrigin_;
    // Another game server for the Korean edition, ending in "/".
    std::string serverRoot_;
    // A line in front holds answers back: frames then wait for answers only as they come.
    bool answersHeldBack_ = false;
    std::filesystem::path dataFolder_;
    // Before the server, which reads it until it is gone.
    std::unique_ptr<platform::runtime::ManualClock> serverClock_;
    std::unique_ptr<server::LocalServer> server_;
    // The offer wall's provider, reporting to server_.
    std::unique_ptr<server::OfferWallProvider> offerWallProvider_;
    // The video network, confirming views to server_.
    std::unique_ptr<server::RewardedVideoProvider> videoProvider_;
    std::unique_ptr<platform::testing::Harness> harness_;
    std::unique_ptr<game::GameProcess> game_;
};

}  // namespace scene
