// tallowbrook-server: the local game server on its own, until SIGINT or SIGTERM.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "server/LocalServer.hpp"

namespace {

// The game looks for a local server here unless told otherwise.
constexpr int kDefaultPort = 8470;
constexpr const char* kDefaultDatabase = "tallowbrook-server.db";

void usage(std::ostream& out) {
    out << "Usage: tallowbrook-server [--port N] [--db FILE] [--host ADDRESS] "
           "[--promotion-code CODE]...\n"
           "  --port N        port to listen on (default "
        << kDefaultPort
        << "; 0 picks a free one)\n"
           "  --db FILE       SQLite database file, created when missing (default "
        << kDefaultDatabase
        << ")\n"
           "  --host ADDRESS  loopback address to listen on (default 127.0.0.1)\n"
           "  --promotion-code CODE\n"
           "                  a promotion code players may redeem, once each (repeatable)\n"
           "  --help          show this text\n"
           "The server root and the settings-file base are printed once listening.\n";
}

bool parsePort(std::string_view text, int& port) {
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > 65535) return false;
    port = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    server::LocalServer::Options options;
    options.port = kDefaultPort;
    options.databasePath = kDefaultDatabase;
    std::vector<std::string> promotionCodes;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            usage(std::cout);
            return 0;
        } else if (arg == "--port" && hasValue) {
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
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        server::LocalServer local(options);
        for (const std::string& code : promotionCodes) local.game().addPromotionCode(code);
        std::cout << "tallowbrook-server: listening on " << local.url() << '\n'
                  << "tallowbrook-server: settings at " << local.settingsBase() << ".json"
                  << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
        local.stop();
        std::cout << "tallowbrook-server: stopped" << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "tallowbrook-server: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
