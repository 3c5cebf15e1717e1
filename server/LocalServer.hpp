#pragma once
// The game server on a loopback port, running on its own threads: the game program and the
// tests start one in-process, the server program runs one alone.
#include <memory>
#include <string>

#include "platform/runtime/Clock.hpp"
#include "server/GameServer.hpp"
#include "server/PasswordHasher.hpp"

namespace server {

class HttpServer;

class LocalServer {
public:
    // Workers that carry out complete requests; connections still sending hold none.
    static constexpr size_t WORKERS = 16;

    struct Options {
        std::string databasePath;
        std::string host = "127.0.0.1";
        int port = 0;  // 0: any free port
        // Server time; the server's own real clock when not given.
        const platform::runtime::Clock* clock = nullptr;
        // What the connections' deadlines are measured on; real time when not given.
        const platform::runtime::Clock* connectionClock = nullptr;
        PasswordHasher::Cost passwordCost = PasswordHasher::Cost::Interactive;
    };

    // Opens the database and starts listening. Throws DatabaseError for a database that cannot
    // be used and std::runtime_error for a host that is not loopback or a port that is taken.
    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int port() const { return port_; }
    // The game-server root, ending in "/": operations are posted to url() + name + ".php".
    std::string url() const;
    // The settings-file base: "" or "-ja" and ".json" follow it.
    std::string settingsBase() const;

    GameServer& game() { return *game_; }

    // Finishes the requests under way and closes the port; also done by the destructor.
    void stop();

private:
    std::string host_;
    std::unique_ptr<platform::runtime::RealClock> ownClock_;
    std::unique_ptr<GameServer> game_;
    std::unique_ptr<HttpServer> http_;
    int port_ = 0;
};

}  // namespace server
