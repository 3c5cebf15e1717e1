#pragma once
// The local game server's HTTP side, built to keep answering players while hostile connections
// are held open. One event thread accepts every connection and reads its request as bytes come,
// so a connection that is slow to send holds no worker; only a complete request goes to a
// worker. Each connection carries one request, whose headers and body must be in within a
// deadline counted from accept, and whose answer must be out within another.
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>

#include "platform/runtime/Clock.hpp"
#include "server/HttpRequestReader.hpp"

namespace server {

struct HttpAnswer {
    unsigned status = 200;
    std::string contentType;
    std::string body;
};

class HttpServer {
public:
    // `source` is the address the request came from.
    using Handler =
        std::function<HttpAnswer(const HttpRequestReader::Request&, const std::string& source)>;
    struct Limits {
        double requestSeconds = 10;
        double answerSeconds = 10;
        size_t workers = 16;
        // Past this many open connections a new one is closed at once.
        size_t connections = 900;
    };

    // Listens on host:port (0: any free port) and serves with `handler` on the workers. The
    // deadlines run on `clock`. Throws std::runtime_error when the port cannot be had.
    HttpServer(const std::string& host, int port, Handler handler,
               const platform::runtime::Clock& clock, Limits limits);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int port() const { return port_; }
    // Stops accepting, drops the requests still coming in, and returns once the requests under
    // way have been answered.
    void stop();

private:
    class Connection;

    void accept();
    void read(const std::shared_ptr<Connection>& connection);
    void dispatch(const std::shared_ptr<Connection>& connection);
    void answer(const std::shared_ptr<Connection>& connection, const HttpAnswer& answer);
    // What the client still sends after its answer is read and dropped until it closes (or
    // the answer's deadline passes): closing on unread bytes would reset the connection and
    // could take the answer with it.
    void drain(const std::shared_ptr<Connection>& connection);
    void close(const std::shared_ptr<Connection>& connection);
    // Closes every connection past its deadline, a few times a second.
    void sweep();

    Handler handler_;
    const platform::runtime::Clock& clock_;
    Limits limits_;
    boost::asio::io_context events_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer sweeper_;
    // Accepting again after a failed accept (no descriptors left) waits a moment.
    boost::asio::steady_timer acceptAgain_;
    // Keeps the event thread running while workers have answers to hand back.
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> busy_;
    boost::asio::thread_pool workers_;
    // Touched on the event thread only.
    std::unordered_set<std::shared_ptr<Connection>> connections_;
    bool stopping_ = false;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace server
