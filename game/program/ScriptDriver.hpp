#pragma once
// Plays a scenario on the headless game, one command a line:
//   tap NAME | tap X Y | tap-at NAME | type TEXT | key back | wait SECONDS |
//   expect-text TEXT | screenshot FILE | dump FILE | relaunch
// "tap-at" lands on whatever lies at the centre of NAME, NAME itself taking touches or not;
// "relaunch" closes the app and starts it again on the same device.
// Blank lines and lines starting with "#" are skipped. Time is game time on the manual clock.
#include <functional>
#include <istream>
#include <optional>
#include <string>

#include "platform/testing/Harness.hpp"

namespace game {

class ScriptDriver {
public:
    ScriptDriver(platform::testing::Harness& harness, std::function<void()> relaunch)
        : harness_(harness), relaunch_(std::move(relaunch)) {}

    // The first failing line with its number and the reason; nothing when every line passed.
    std::optional<std::string> run(std::istream& script);

private:
    // The reason the command failed, or nothing.
    std::optional<std::string> perform(const std::string& command, const std::string& argument);
    bool showsText(const std::string& text) const;

    platform::testing::Harness& harness_;
    std::function<void()> relaunch_;
};

}  // namespace game
