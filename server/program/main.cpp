// tallowbrook-server: the local game server on its own, until SIGINT or SIGTERM.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/LocalServer.hpp"
#include "server/OperatorOptions.hpp"

namespace {

// The game looks for a local server here unless told otherwise.
constexpr int kDefaultPort = 8470;
// A relative name, so by default the file lies in the directory the server is started from.
constexpr const char* kDefaultDatabase = "tallowbrook-server.db";

using server::Edition;
// The sale, the gift mails and the trading event are each applied to both of these editions.
const Edition kEditions[] = {Edition::fromLocation("ko"), Edition::fromLocation("ja")};

void usage(std::ostream& out) {
    out << "Usage: tallowbrook-server [--port N] [--db FILE] [--host ADDRESS] "
           "[--promotion-code CODE]...\n"
           "                         [--trading-event START,END] [--gift-mail "
           "TO,GOODS,AMOUNT,TITLE]...\n"
           "                         [--cube-sale]\n"
           "  --port N        port to listen on (default "
        << kDefaultPort
        << "; 0 picks a free one)\n"
           "  --db FILE       SQLite database file, created when missing (default "
        << kDefaultDatabase
        << ")\n"
           "  --host ADDRESS  loopback address to listen on (default 127.0.0.1)\n"
           "  --promotion-code CODE\n"
           "                  a promotion code players may redeem, once each (repeatable)\n"
           "  --trading-event START,END\n"
           "                  run the trading event and its trade shop from START to END (default\n"
           "                  none); each is server time: seconds since 1970, now, or now+N with\n"
           "                  N in seconds or ending in s, m, h or d (e.g. now,now+3d)\n"
           "  --gift-mail TO,GOODS,AMOUNT,TITLE\n"
           "                  send a gift mail at start to player TO, or to all players, those "
           "who\n"
           "                  sign up later while it runs too; GOODS is money, cube, fame, ticket\n"
           "                  or chip (repeatable)\n"
           "  --cube-sale     open the cube sale: the game shows its sale popup and prices\n"
           "  --help          show this text\n"
           "The server root and the settings-file base are printed once listening.\n";
}

bool parsePort(std::string_view text, int& port) {
    // Five digits at most keep the value at 99999 or less, so the sum below cannot overflow before
    // the range check. Leading zeros pass: "00080" is 80.
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        // Each digit shifts the earlier ones up a place: "8470" goes through 8, 84 and 847 to
        // 8470.
        value = value * 10 + (c - '0');
    }
    if (value > 65535) return false;
    // Written only once the whole text has passed, so a refused text leaves the caller's port as
    // it was.
    port = value;
    return true;
}

}  // namespace

// Exits with 0 after a stop signal or --help, 1 when the server throws, and 2 for a bad command
// line.
int main(int argc, char** argv) {
    server::LocalServer::Options options;
    options.port = kDefaultPort;
    options.databasePath = kDefaultDatabase;
    std::vector<std::string> promotionCodes;
    std::optional<server::TradingEventTimes> tradingEvent;
    std::vector<server::GiftMail> gifts;
    bool cubeSale = false;
    // Read once before the options, so the trading event's times are parsed against one moment.
    const int64_t started = static_cast<int64_t>(std::time(nullptr));
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that needs a value but stands last matches no branch below and ends in the
        // final else, which is why that message also says "incomplete".
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            usage(std::cout);
            return 0;
        } else if (arg == "--port" && hasValue) {
            // Stepping i here consumes the value, so the loop does not take it for the next
            // option.
            if (!parsePort(argv[++i], options.port)) {
                std::cerr << "tallowbrook-server: --port takes a number from 0 to 65535\n";
                return 2;
            }
        } else if (arg == "--db" && hasValue) {
            options.databasePath = argv[++i];
        } else if (arg == "--host" && hasValue) {
            options.host = argv[++i];
        } else if (arg == "--promotion-code" && hasValue) {
            promotionCodes.emplace_back(argv[++i]);
        } else if (arg == "--trading-event" && hasValue) {
            // A repeated --trading-event replaces the earlier one, whereas promotion codes and
            // gift mails add up.
            tradingEvent = server::parseTradingEvent(argv[++i], started);
            if (!tradingEvent) {
                std::cerr << "tallowbrook-server: --trading-event takes START,END in server time, "
                             "END after START\n";
                return 2;
            }
        } else if (arg == "--gift-mail" && hasValue) {
            // Gifts are only parsed and kept here. Sending waits until the whole command line is
            // accepted, so a mistake in a later option means no mail has gone out.
            const auto gift = server::parseGiftMail(argv[++i]);
            if (!gift) {
                std::cerr << "tallowbrook-server: --gift-mail takes TO,GOODS,AMOUNT,TITLE with "
                             "GOODS money, cube, fame, ticket or chip and AMOUNT from 1\n";
                return 2;
            }
            gifts.push_back(*gift);
        } else if (arg == "--cube-sale") {
            cubeSale = true;
        } else {
            std::cerr << "tallowbrook-server: unknown or incomplete option " << arg << "\n";
            usage(std::cerr);
            return 2;
        }
    }

    // The server's threads inherit this mask, so the signals reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocking must come before the server is built. A signal that arrives during start-up then
    // stays pending and ends the wait below at once, instead of killing the process halfway.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        server::LocalServer local(options);
        server::GameServer& game = local.game();
        for (const std::string& code : promotionCodes) game.addPromotionCode(code);
        // Without --cube-sale no call is made at all, so the server's own setting stands.
        for (const Edition& edition : kEditions)
            if (cubeSale) game.setCubeSale(edition, true);
        for (const auto& gift : gifts) {
            // Summed over the editions: 3 players in one and 1 in the other are reported as 4.
            int sent = 0;
            for (const Edition& edition : kEditions)
                sent += server::sendGiftMail(game, edition, gift);
            std::cout << "tallowbrook-server: gift mail \"" << gift.mail.title << "\" sent to "
                      << sent << (sent == 1 ? " player" : " players") << '\n';
        }
        // Reads the optional's contents unchecked, so it may be called only when an event was
        // given. Both calls below keep to that, and at most one of them runs.
        const auto openEvent = [&] {
            for (const Edition& edition : kEditions)
                game.openTradingEvent(edition, tradingEvent->period(), tradingEvent->end);
            std::cout << "tallowbrook-server: trading event " << tradingEvent->period() << " open"
                      << std::endl;
        };
        // The event opens at its start: before the first player comes when that has come.
        const bool opensLater =
            tradingEvent && tradingEvent->start > static_cast<int64_t>(std::time(nullptr));
        // The clock was read anew for this choice, so a start time that passed while the server
        // was being set up opens the event here.
        if (tradingEvent && !opensLater) openEvent();
        // The closing endl flushes, so a log or pipe shows these lines before the process blocks
        // in its wait.
        std::cout << "tallowbrook-server: listening on " << local.url() << '\n'
                  << "tallowbrook-server: settings at " << local.settingsBase() << ".json"
                  << std::endl;
        // Signal numbers are positive, so -1 stands for no stop signal taken yet.
        int signal = -1;
        if (opensLater) {
            // The start may have passed since the check above. The wait is then held at 0, because
            // a negative timeout is an error for sigtimedwait, and 0 merely polls.
            const int64_t wait = tradingEvent->start - static_cast<int64_t>(std::time(nullptr));
            const timespec until{static_cast<time_t>(std::max<int64_t>(wait, 0)), 0};
            // Returns a stop signal's number, or -1 when the time runs out. EINTR means another
            // signal's handler interrupted the wait, which is neither, so it waits again.
            do {
                signal = sigtimedwait(&stopSignals, nullptr, &until);
            } while (signal < 0 && errno == EINTR);
            // Only a wait that ran out opens the event. A stop signal before the start skips the
            // opening and goes straight to the shutdown.
            if (signal < 0) openEvent();
        }
        // Skipped when the timed wait already took the signal, or a second one would be needed to
        // stop.
        if (signal < 0) sigwait(&stopSignals, &signal);
        local.stop();
        std::cout << "tallowbrook-server: stopped" << std::endl;
    } catch (const std::exception& e) {
        // Reached by any standard exception from building the server to stopping it, such as one
        // thrown while a gift is sent.
        std::cerr << "tallowbrook-server: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
