#include "server/LocalServer.hpp"

#include <httplib.h>

#include <sys/socket.h>

#include <iostream>
#include <map>
#include <stdexcept>

#include "server/LoopbackAddress.hpp"

namespace server {

namespace {

constexpr const char* kAnswerType = "application/x-www-form-urlencoded";

Form formOf(const httplib::Request& req) {
    // A field sent twice counts once, by its first value.
    std::map<std::string, std::string, std::less<>> fields;
    for (const auto& [name, value] : req.params) fields.emplace(name, value);
    return Form(std::move(fields));
}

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
    http_ = std::make_unique<httplib::Server>();
    // An answer goes out at once instead of waiting on the client's delayed acknowledgement.
    http_->set_tcp_nodelay(true);
    // One request per connection: an idle kept-alive connection would hold stop() for the
    // library's keep-alive wait (seconds), and on loopback a new connection costs next to nothing.
    http_->set_keep_alive_max_count(1);
    // The listening socket is kept so that its queue can be widened once bound: the library
    // queues only five connections, and a burst of players' first requests overflows that.
    // It may take over a port left in TIME_WAIT, but never share one with a running server (the
    // library's default would, and two servers would then split the players between files).
    http_->set_socket_options([this](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket_ = sock;
    });

    http_->Post(R"(/([A-Za-z0-9_]+)\.php)",
                [this](const httplib::Request& req, httplib::Response& res) {
                    try {
                        const auto answer = game_->handle(req.matches[1].str(), formOf(req));
                        if (!answer) {
                            res.status = 404;
                            return;
                        }
                        res.set_content(answer->body(), kAnswerType);
                    } catch (const std::exception& e) {
                        // The form holds the password: only the operation and the cause are told.
                        std::cerr << "tallowbrook-server: " << req.matches[1].str()
                                  << " failed: " << e.what() << '\n';
                        res.status = 500;
                    }
                });
    http_->Get(R"(/tallowbrook/settings/settings(-ja)?\.json)",
               [this](const httplib::Request& req, httplib::Response& res) {
                   const auto edition = Edition::fromLocation(req.matches[1].matched ? "ja" : "ko");
                   res.set_content(game_->settingsFile(edition), "application/json");
               });

    port_ = options.port == 0 ? http_->bind_to_any_port(host_)
                              : (http_->bind_to_port(host_, options.port) ? options.port : -1);
    if (port_ > 0) ::listen(listenSocket_, SOMAXCONN);
    if (port_ <= 0)
        throw std::runtime_error("cannot listen on " + host_ + ":" + std::to_string(options.port));
    thread_ = std::thread([this] {
        http_->listen_after_bind();
        listenEnded_ = true;
    });
    // stop() only reaches a server that has begun to run.
    while (!http_->is_running() && !listenEnded_) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    stop();
}

void LocalServer::stop() {
    if (!thread_.joinable()) return;
    http_->stop();
    thread_.join();
}

std::string LocalServer::url() const {
    const bool v6 = host_.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_) + "/";
}

std::string LocalServer::settingsBase() const {
    return url() + "tallowbrook/settings/settings";
}

}  // namespace server
