// The game program: the game in a phone-shaped window against a local server of its own, or
// headless for screenshots and scenario scripts on a manual clock.
#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameProcess.hpp"
#include "game/app/AppSettings.hpp"
#include "game/program/ScriptDriver.hpp"
#include "game/program/SeededChance.hpp"
#include "platform/core/Ref.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ext/AdAnalytics.hpp"
#include "platform/ext/RewardedVideo.hpp"
#include "platform/render/SdlOutput.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/DataFolder.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/testing/Harness.hpp"
#include "server/Database.hpp"
#include "server/LocalServer.hpp"
#include "server/OfferWallProvider.hpp"
#include "server/OperatorOptions.hpp"
#include "server/RewardedVideoProvider.hpp"

extern char** environ;

namespace {

// Headless runs give the game this many seconds of its clock to show the title screen.
constexpr double kHeadlessStartSeconds = 5;
// How long a headless frame waits at most for the answers that are out: they all come before
// the next frame, at whatever real pace the server's threads and its slow password hash keep,
// so a script's answers land on the same frames at every run.
constexpr int kAnswerWaitMilliseconds = 20'000;
// The seed of a headless run's chance unless --seed gives another.
constexpr uint64_t kDefaultSeed = 1;
// The in-process server's database, in the app's data folder.
constexpr const char* kServerDatabase = "localserver.db";

struct Options {
    bool headless = false;
    std::string screenshot;
    std::string script;
    int screenWidth = 0;
    int screenHeight = 0;
    bool ownServer = true;
    // A trading event for the game's own server to run.
    std::optional<server::TradingEventTimes> tradingEvent;
    // Gift mails for it to send at start.
    std::vector<server::GiftMail> gifts;
    std::optional<uint64_t> seed;
    platform::runtime::AppConfig config;
};

void usage() {
    std::printf(
        "usage: tallowbrook [options]\n"
        "  --server URL            play against that game server instead of a local one; its\n"
        "                          settings file too, unless --settings-host says otherwise\n"
        "  --language ko|ja|..     the device language (a fresh install picks its edition)\n"
        "  --platform android|ios  the kind of phone to stand in for\n"
        "  --screen WxH            the screen in pixels (default: a phone shape fitted to the\n"
        "                          display; headless 640x1136)\n"
        "  --headless              no window\n"
        "  --screenshot FILE       headless: write the screen as a PNG once the title is up\n"
        "                          (after a script: at its end)\n"
        "  --script FILE           headless: play a scenario script on the game's clock\n"
        "  --trading-event START,END\n"
        "                          the game's own server runs the trading event until END (START\n"
        "                          must have come): seconds since 1970, now, or now+N[s|m|h|d]\n"
        "  --gift-mail TO,GOODS,AMOUNT,TITLE\n"
        "                          the game's own server sends a gift mail to player TO, or to\n"
        "                          all players and those who sign up later; GOODS is money, cube,\n"
        "                          fame, ticket or chip (repeatable)\n"
        "  --seed N                headless: the seed of every roll of the game and of its\n"
        "                          local server (default 1), so a run can be played again\n"
        "  --help\n"
        "Open settings (each also from the environment):\n%s",
        game::AppSettings::optionsHelp().c_str());
}

bool parseScreen(const std::string& text, Options& options) {
    int w = 0, h = 0;
    char x = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w <= 0 || h <= 0)
        return false;
    options.screenWidth = w;
    options.screenHeight = h;
    return true;
}

std::optional<uint64_t> parseSeed(const std::string& text) {
    uint64_t seed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return seed;
}

// The reason when the command line cannot be used.
std::optional<std::string> parse(int argc, char** argv, Options& options) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto problem = options.config.takeArguments(args)) return problem;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--screenshot" || arg == "--script" || arg == "--screen" ||
                   arg == "--seed") {
            auto v = value();
            if (!v) return arg + " needs a value";
            if (arg == "--screenshot") options.screenshot = *v;
            if (arg == "--script") options.script = *v;
            if (arg == "--screen" && !parseScreen(*v, options)) return "--screen takes WxH";
            if (arg == "--seed" && !(options.seed = parseSeed(*v)))
                return "--seed takes a whole number";
        } else if (arg == "--trading-event") {
            auto v = value();
            const int64_t now = static_cast<int64_t>(std::time(nullptr));
            if (v) options.tradingEvent = server::parseTradingEvent(*v, now);
            // The game's own server lives as long as the game: the event opens as it starts.
            if (!options.tradingEvent || options.tradingEvent->start > now)
                return "--trading-event takes START,END, START not after now, END after START";
        } else if (arg == "--gift-mail") {
            auto v = value();
            const auto gift = v ? server::parseGiftMail(*v) : std::nullopt;
            if (!gift)
                return "--gift-mail takes TO,GOODS,AMOUNT,TITLE with GOODS money, cube, "
                       "fame, ticket or chip and AMOUNT from 1";
            options.gifts.push_back(*gift);
        } else if (arg.starts_with("--server")) {
            options.ownServer = false;
        }
    }
    if (!options.headless &&
        (!options.script.empty() || !options.screenshot.empty() || options.seed))
        return "--script, --screenshot and --seed need --headless";
    if (auto problem = game::AppSettings::configure(argc, argv, environ)) return problem;
    return std::nullopt;
}

game::GameProcess::Device deviceFor(const Options& options, int width, int height) {
    game::GameProcess::Device device;
    device.config = options.config;
    device.config.screenWidth = width;
    device.config.screenHeight = height;
    device.config.openUrlsOutside = !options.headless;
    const char* base = SDL_GetBasePath();
    std::filesystem::path folder = base ? base : "./";
    SDL_free(const_cast<char*>(base));
    device.assetFolders = folder / "assets";
    device.builtinPictures = folder / "builtin";
    device.sound = options.headless ? platform::runtime::SoundMixer::Output::Null
                                    : platform::runtime::SoundMixer::Output::Device;
    return device;
}

// The in-process game server, unless another one was given; `clock` is its time, the real
// clock when none is given.
std::unique_ptr<server::LocalServer> startLocalServer(const Options& options,
                                                      const platform::runtime::Clock* clock) {
    if (!options.ownServer) return nullptr;
    server::LocalServer::Options serverOptions;
    serverOptions.databasePath = (platform::runtime::DataFolder::get() / kServerDatabase).string();
    serverOptions.clock = clock;
    auto localServer = std::make_unique<server::LocalServer>(serverOptions);
    for (const char* location : {"ko", "ja"}) {
        const server::Edition edition = server::Edition::fromLocation(location);
        if (const auto& event = options.tradingEvent)
            localServer->game().openTradingEvent(edition, event->period(), event->end);
        for (const server::GiftMail& gift : options.gifts)
            server::sendGiftMail(localServer->game(), edition, gift);
    }
    game::AppSettings::useLocalServer("http://127.0.0.1:" + std::to_string(localServer->port()));
    return localServer;
}

// The offer wall's provider reports its rewards to our own server; to another server nobody
// reports them, and it pays none.
std::unique_ptr<server::OfferWallProvider> offerWallFor(server::LocalServer* localServer) {
    if (!localServer) return nullptr;
    return std::make_unique<server::OfferWallProvider>(
        localServer->game(), platform::ext::AdAnalytics::setProviderBackEnd);
}

// The same for the video network's confirmations of watched videos.
std::unique_ptr<server::RewardedVideoProvider> videoNetworkFor(server::LocalServer* localServer) {
    if (!localServer) return nullptr;
    return std::make_unique<server::RewardedVideoProvider>(
        localServer->game(), platform::ext::RewardedVideo::setProviderBackEnd);
}

// A scenario's statements on the in-process server's database, over a connection of their own.
game::ScriptDriver::ServerStatement serverStatementFor(server::LocalServer* localServer) {
    if (!localServer) return {};
    return [](const std::string& statement) -> std::optional<std::string> {
        try {
            server::Database db((platform::runtime::DataFolder::get() / kServerDatabase).string());
            db.prepare(statement).run();
            return std::nullopt;
        } catch (const std::exception& error) {
            return std::string("the server's database refused it: ") + error.what();
        }
    };
}

int runHeadless(const Options& options) {
    const int width = options.screenWidth ? options.screenWidth : 640;
    const int height = options.screenHeight ? options.screenHeight : 1136;
    platform::testing::Harness harness(640.0 * height / width);
    const uint64_t seed = options.seed.value_or(kDefaultSeed);
    game::SeededChance::install(seed);
    // A scenario's waits are game time: the server's countdowns follow the same clock.
    const auto localServer = startLocalServer(options, &harness.clock());
    if (localServer)
        localServer->game().setRandom(std::make_unique<platform::runtime::SeededRandom>(seed));
    const auto offerWall = offerWallFor(localServer.get());
    const auto videoNetwork = videoNetworkFor(localServer.get());
    const game::GameProcess::Device device = deviceFor(options, width, height);
    auto game = std::make_unique<game::GameProcess>(harness.stage(), harness.clock(), device);
    // Answers come from the server's threads; between frames the game waits for them.
    harness.onFrame([&game](double) { game->http().waitForAnswers(kAnswerWaitMilliseconds); });
    auto relaunch = [&] {
        game.reset();
        // A new process starts on an empty screen: what the old one put on it goes too.
        harness.stage().removeChildren(0, -1, true);
        game::GameProcess::forgetProcessState();
        game = std::make_unique<game::GameProcess>(harness.stage(), harness.clock(), device);
    };
    if (!options.script.empty()) {
        std::ifstream script(options.script);
        if (!script) {
            std::fprintf(stderr, "tallowbrook: cannot read %s\n", options.script.c_str());
            return 2;
        }
        game::ScriptDriver driver(
            harness, relaunch, [&game]() -> platform::runtime::App& { return game->app(); },
            serverStatementFor(localServer.get()));
        if (auto failure = driver.run(script)) {
            std::fprintf(stderr, "tallowbrook: %s: %s\n", options.script.c_str(), failure->c_str());
            return 1;
        }
    } else {
        harness.advance(kHeadlessStartSeconds);
    }
    if (!options.screenshot.empty() && !harness.screenshot(options.screenshot)) return 1;
    return 0;
}

int runWindow(const Options& options) {
    const auto localServer = startLocalServer(options, nullptr);
    const auto offerWall = offerWallFor(localServer.get());
    const auto videoNetwork = videoNetworkFor(localServer.get());
    auto output = platform::render::SdlOutput::openWindow("Tallow Brook", options.screenWidth,
                                                          options.screenHeight);
    if (!output) return 1;
    platform::runtime::RealClock clock;
    auto stage = platform::core::makeRef<platform::display::Stage>();
    game::GameProcess game(*stage, clock,
                           deviceFor(options, output->pixelWidth(), output->pixelHeight()));
    bool running = true;
    output->onBackKey = [&running] { running = false; };
    double last = clock.now();
    while (running && !game.app().exitRequested() && output->pumpEvents(*stage)) {
        const double now = clock.now();
        stage->advanceTime(now - last);
        last = now;
        output->render(*stage);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help")) {
            usage();
            return 0;
        }
    }
    Options options;
    if (auto problem = parse(argc, argv, options)) {
        std::fprintf(stderr, "tallowbrook: %s\n", problem->c_str());
        return 2;
    }
    try {
        return options.headless ? runHeadless(options) : runWindow(options);
    } catch (const std::invalid_argument& refused) {
        std::fprintf(stderr, "tallowbrook: %s\n", refused.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tallowbrook: the local game server could not start: %s\n",
                     error.what());
        return 1;
    }
}
