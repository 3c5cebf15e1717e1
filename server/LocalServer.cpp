#include "server/LocalServer.hpp"

#include <httplib.h>

#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <map>
#include <stdexcept>

#include "server/DeadlineHttpServer.hpp"
#include "server/LoopbackAddress.hpp"

namespace server {

namespace {

constexpr const char* kAnswerType = "application/x-www-form-urlencoded";
// A request is in within a few milliseconds on loopback; the game gives up on its own after 30 s.
constexpr double kRequestSeconds = 10;
constexpr double kAnswerSeconds = 10;
// Workers enough that a few dozen connections held open to their deadline leave players room.
constexpr size_t kWorkers = 64;
// The largest form the game sends is far below this; a body above it is refused unread.
constexpr size_t kLargestBody = 8192;

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The status that refuses a request's body, or 0 for a body the game could have sent.
int refusedBody(const httplib::Request& req) {
    if (lowerCase(req.get_header_value("Content-Type")).rfind("multipart/", 0) == 0) return 415;
    if (req.has_header("Transfer-Encoding")) return 411;
    if (!req.has_header("Content-Length")) return 0;
    const std::string length = req.get_header_value("Content-Length");
    uint64_t bytes = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    if (error == std::errc::result_out_of_range) return 413;
    if (error != std::errc() || end != length.data() + length.size()) return 400;
    return bytes > kLargestBody ? 413 : 0;
}

Form formOf(const httplib::Request& req) {
    // A field sent twice counts once, by its first value.
    std::map<std::string, std::string, std::less<>> fields;
    for (const auto& [name, value] : req.params) fields.emplace(name, value);
    fields.insert_or_assign(std::string(Form::kSource), req.remote_addr);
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
    // One request per connection: an idle kept-alive connection would hold stop() for the
    // library's keep-alive wait (seconds), and on loopback a new connection costs next to nothing.
    http_ = std::make_unique<DeadlineHttpServer>(kRequestSeconds, kAnswerSeconds);
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // An answer goes out at once instead of waiting on the client's delayed acknowledgement.
    http_->set_tcp_nodelay(true);
    http_->set_payload_max_length(kLargestBody);
    // The game posts small url-encoded forms only. Anything else is refused before a byte of
    // its body is read: the library would read (or skip) a body to its end first.
    http_->set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        const int status = refusedBody(req);
        if (status == 0) return httplib::Server::HandlerResponse::Unhandled;
        res.status = status;
        return httplib::Server::HandlerResponse::Handled;
    });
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
