/*
 * Reads a scenario line by line, splits each line into a command and the rest, and turns it into a
 * call on the harness, the app or a callback. A failure travels back as a reason text, an empty
 * optional meaning success, and the first one ends the run. The app is fetched through its
 * callback at each use, because a relaunch replaces it and a kept reference would dangle.
 */
#include "game/program/ScriptDriver.hpp"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/TextField.hpp"

namespace {

using platform::display::DisplayObject;

std::optional<double> number(std::string_view text) {
    double value = 0;
    // from_chars stops at the first character it cannot use, so "12px" leaves `end` short of the
    // text's end and is refused. An empty text, a leading space or a plus sign fails as well.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Exactly `count` numbers, apart by spaces.
std::optional<std::vector<double>> numbers(const std::string& text, size_t count) {
    std::istringstream in(text);
    std::vector<double> out;
    for (std::string word; in >> word;) {
        const auto value = number(word);
        if (!value) return std::nullopt;
        out.push_back(*value);
    }
    // Compared after the loop, so too few and too many both fail: "10 20 30" is no point for a
    // tap.
    if (out.size() != count) return std::nullopt;
    return out;
}

bool anyVisibleText(const DisplayObject& o, const std::string& text) {
    // A hidden or fully transparent object ends the search for everything below it, so a visible
    // child of a hidden parent does not count. Position and covering play no part.
    if (!o.visible() || o.alpha() <= 0) return false;
    if (auto* field = dynamic_cast<const platform::display::TextField*>(&o))
        if (field->text() == text) return true;
    if (auto* sprite = dynamic_cast<const platform::display::Sprite*>(&o))
        for (const auto& child : sprite->children())
            if (anyVisibleText(*child, text)) return true;
    return false;
}

}  // namespace

namespace game {

std::optional<std::string> ScriptDriver::run(std::istream& script) {
    std::string line;
    // Skipped lines are counted too, since `continue` still runs the increment; the reported
    // number therefore matches the script file.
    for (int number = 1; std::getline(script, line); ++number) {
        // A script with CRLF line ends keeps its carriage return after getline, and it would
        // become part of the argument.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || line[start] == '#') continue;
        const std::string body = line.substr(start);
        const size_t space = body.find(' ');
        const std::string command = body.substr(0, space);
        // Only the first space divides, so texts, file names and SQL statements keep their own
        // spaces, trailing ones included.
        const std::string argument = space == std::string::npos ? "" : body.substr(space + 1);
        if (auto failure = perform(command, argument))
            return "line " + std::to_string(number) + ": " + line + ": " + *failure;
    }
    return std::nullopt;
}

std::optional<std::string> ScriptDriver::perform(const std::string& command,
                                                 const std::string& argument) {
    if (command == "tap") {
        // A space in the argument decides the form: "tap 100 200" is a point, "tap shop" a name. A
        // name containing a space would be read as numbers and refused.
        if (argument.find(' ') != std::string::npos) {
            const auto at = numbers(argument, 2);
            if (!at) return "tap takes a name or two numbers";
            harness_.tap({(*at)[0], (*at)[1]});
            return std::nullopt;
        }
        if (!harness_.tap(argument)) return "nothing visible and uncovered of that name";
        return std::nullopt;
    }
    if (command == "tap-at") {
        if (!harness_.tapThrough(argument)) return "nothing visible of that name";
        return std::nullopt;
    }
    if (command == "drag") {
        const auto at = numbers(argument, 4);
        if (!at) return "drag takes four numbers: from X Y to X Y";
        harness_.drag({(*at)[0], (*at)[1]}, {(*at)[2], (*at)[3]});
        return std::nullopt;
    }
    if (command == "relaunch") {
        relaunch_();
        return std::nullopt;
    }
    if (command == "server-sql") {
        // The callback is empty when no server runs in this process, and calling an empty
        // std::function would throw.
        if (!serverStatement_) return "no game server of our own runs";
        return serverStatement_(argument);
    }
    if (command == "background" || command == "foreground") {
        if (!argument.empty()) return command + " takes nothing";
        if (command == "background")
            app_().simulateDeactivate();
        else
            app_().simulateActivate();
        return std::nullopt;
    }
    if (command == "type") {
        harness_.type(argument);
        return std::nullopt;
    }
    if (command == "key") {
        if (argument != "back") return "the only key is back";
        harness_.pressBack();
        return std::nullopt;
    }
    if (command == "wait") {
        const auto seconds = number(argument);
        if (!seconds || *seconds < 0) return "wait takes seconds";
        harness_.advance(*seconds);
        return std::nullopt;
    }
    if (command == "expect-text") {
        if (!showsText(argument)) return "no visible text shows that";
        return std::nullopt;
    }
    if (command == "screenshot") {
        if (!harness_.screenshot(argument)) return "the screenshot could not be written";
        return std::nullopt;
    }
    if (command == "dump") {
        std::ofstream out(argument);
        out << harness_.dump();
        // A file that could not be opened leaves the stream failed and the insertion without
        // effect, so this one test after it covers both steps.
        if (!out) return "the dump could not be written";
        return std::nullopt;
    }
    return "unknown command";
}

bool ScriptDriver::showsText(const std::string& text) const {
    return anyVisibleText(harness_.stage(), text);
}

}  // namespace game
