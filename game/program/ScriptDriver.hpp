#pragma once
// Plays a scenario on the headless game, one command a line:
//   tap NAME | tap X Y | type TEXT | key back | wait SECONDS | expect-text TEXT |
//   screenshot FILE | dump FILE
// Blank lines and lines starting with "#" are skipped. Time is game time on the manual clock.
#include <istream>
#include <optional>
#include <string>

#include "platform/testing/Harness.hpp"

namespace game {

class ScriptDriver {
public:
    explicit ScriptDriver(platform::testing::Harness& harness) : harness_(harness) {}

    // The first failing line with its number and the reason; nothing when every line passed.
    std::optional<std::string> run(std::istream& script);

private:
    // The reason the command failed, or nothing.
    std::optional<std::string> perform(const std::string& command, const std::string& argument);
    bool showsText(const std::string& text) const;

    platform::testing::Harness& harness_;
};

}  // namespace game
