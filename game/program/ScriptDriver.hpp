#pragma once
// Plays a scenario on the headless game, one command a line:
//   tap NAME | tap X Y | tap-at NAME | drag X1 Y1 X2 Y2 | type TEXT | key back |
//   wait SECONDS | expect-text TEXT | screenshot FILE | dump FILE | relaunch |
//   background | foreground | server-sql STATEMENT
// "tap-at" lands on whatever lies at the centre of NAME, NAME itself taking touches or not;
// "drag" puts a finger down at the first point and moves it to the second over a few frames
// before letting go (a scroll); "relaunch" closes the app and starts it again on the same
// device; "background" and "foreground" send the app away (the phone's home button) and back;
// "server-sql" runs a statement on the in-process game server's database, to give an account
// what a scenario starts from.
// Blank lines and lines starting with "#" are skipped. Time is game time on the manual clock.
#include <functional>
#include <istream>
#include <optional>
#include <string>

#include "platform/runtime/App.hpp"
#include "platform/testing/Harness.hpp"

namespace game {

class ScriptDriver {
public:
    // Runs a statement on the game server's database; the reason it failed, or nothing.
    using ServerStatement = std::function<std::optional<std::string>(const std::string&)>;

    // `app` is the app of the launch under way, which a relaunch replaces.
    ScriptDriver(platform::testing::Harness& harness, std::function<void()> relaunch,
                 std::function<platform::runtime::App&()> app, ServerStatement serverStatement = {})
        : harness_(harness),
          relaunch_(std::move(relaunch)),
          app_(std::move(app)),
          serverStatement_(std::move(serverStatement)) {}

    // The first failing line with its number and the reason; nothing when every line passed.
    std::optional<std::string> run(std::istream& script);

private:
    // The reason the command failed, or nothing.
    std::optional<std::string> perform(const std::string& command, const std::string& argument);
    bool showsText(const std::string& text) const;

    platform::testing::Harness& harness_;
    std::function<void()> relaunch_;
    std::function<platform::runtime::App&()> app_;
    ServerStatement serverStatement_;
};

}  // namespace game
