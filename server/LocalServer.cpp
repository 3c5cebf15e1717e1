#include "server/LocalServer.hpp"

#include <stdexcept>

#include "server/GameRoutes.hpp"
#include "server/HttpServer.hpp"
#include "server/LoopbackAddress.hpp"

namespace server {

namespace {

// A request is in within a few milliseconds on loopback; the game gives up on its own after 30 s.
constexpr double kRequestSeconds = 10;
constexpr double kAnswerSeconds = 10;

}  // namespace

LocalServer::LocalServer(Options options) : host_(options.host) {
    if (!LoopbackAddress::is(host_))
        throw std::runtime_error("the game server listens on a loopback address only, not " +
                                 host_);
    const platform::runtime::Clock* clock = options.clock;
    if (!clock) {
        ownClock_ = std::make_unique<platform::runtime::RealClock>();
        clock = ownClock_.get();
    }
    game_ = std::make_unique<GameServer>(options.databasePath, *clock, options.passwordCost);
    // Deadlines run on real time unless a test says otherwise, whatever clock the game's rules
    // read.
    const platform::runtime::Clock* connectionClock = options.connectionClock;
    if (!connectionClock) {
        if (!ownClock_) ownClock_ = std::make_unique<platform::runtime::RealClock>();
        connectionClock = ownClock_.get();
    }
    HttpServer::Limits limits;
    limits.requestSeconds = kRequestSeconds;
    limits.answerSeconds = kAnswerSeconds;
    limits.workers = WORKERS;
    http_ = std::make_unique<HttpServer>(
        host_, options.port,
        [this](const HttpRequestReader::Request& req, const std::string& source) {
            return GameRoutes::answer(*game_, req, source);
        },
        *connectionClock, limits);
    port_ = http_->port();
}

LocalServer::~LocalServer() {
    stop();
}

void LocalServer::stop() {
    if (http_) http_->stop();
}

std::string LocalServer::url() const {
    const bool v6 = host_.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_) + "/";
}

std::string LocalServer::settingsBase() const {
    return url() + "tallowbrook/settings/settings";
}

}  // namespace server
