/*
 * Serves one request per connection on a single event thread, with a worker pool for the handler.
 * A connection goes from accept to read, through dispatch to a worker, and its answer is posted
 * back to be written, drained and closed; a refused request skips the worker. Once the event
 * thread runs, connection phases, sockets and timers are handled there, so they take no lock.
 * Pending callbacks hold a shared pointer to their connection, so closing one does not free it
 * under them. A sweep closes only overdue sockets, and the failed operation then removes the
 * connection.
 */
#include "server/HttpServer.hpp"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/status.hpp>

#include <array>
#include <chrono>
#include <future>
#include <stdexcept>

namespace server {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

constexpr auto kSweepInterval = std::chrono::milliseconds(100);
constexpr auto kAcceptAgainAfter = std::chrono::milliseconds(50);
constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";

std::string serialize(const HttpAnswer& answer) {
    namespace http = boost::beast::http;
    std::string text = "HTTP/1.1 " + std::to_string(answer.status) + " ";
    text += http::obsolete_reason(http::int_to_status(answer.status));
    text += "\r\n";
    if (!answer.contentType.empty()) text += "Content-Type: " + answer.contentType + "\r\n";
    text += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    text += "Connection: close\r\n\r\n";
    return text + answer.body;
}

}  // namespace

class HttpServer::Connection {
public:
    // A connection in Reading or Draining has nothing of the game's under way.
    enum class Phase { Reading, Working, Answering, Draining };

    // The parameter hides the member and has been moved from by the time the body runs, hence
    // this->socket. If the peer's address cannot be had, the source stays empty.
    Connection(tcp::socket socket, double now) : socket(std::move(socket)), since(now) {
        boost::system::error_code error;
        const auto peer = this->socket.remote_endpoint(error);
        if (!error) source = peer.address().to_string();
    }

    tcp::socket socket;
    std::string source;
    Phase phase = Phase::Reading;
    // When the phase that has a deadline began: accept, then the answer's first byte.
    double since;
    HttpRequestReader reader;
    std::array<char, 4096> received{};
    // Holds the answer's bytes until the write ends, as an Asio buffer only points at them.
    std::string sent;
};

HttpServer::HttpServer(const std::string& host, int port, Handler handler,
                       const platform::runtime::Clock& clock, Limits limits)
    : handler_(std::move(handler)),
      clock_(clock),
      limits_(limits),
      acceptor_(events_),
      sweeper_(events_),
      acceptAgain_(events_),
      busy_(asio::make_work_guard(events_)),
      workers_(limits.workers) {
    boost::system::error_code error;
    const tcp::endpoint at(asio::ip::make_address(host, error), static_cast<uint16_t>(port));
    // It may take over a port left in TIME_WAIT, never one a running server listens on.
    if (!error) acceptor_.open(at.protocol(), error);
    if (!error) acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor_.bind(at, error);
    // A burst of players' first requests queues in full.
    if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) + ": " +
                                 error.message());
    port_ = acceptor_.local_endpoint().port();
    // The first accept and sweep are set up before the thread starts, so nothing else touches the
    // connections yet.
    accept();
    sweep();
    thread_ = std::thread([this] { events_.run(); });
}

HttpServer::~HttpServer() {
    stop();
}

void HttpServer::stop() {
    // A second call, such as the destructor's after an explicit stop, finds the thread joined and
    // returns. It waits for the event thread and the workers, so neither may call it.
    if (!thread_.joinable()) return;
    std::promise<void> stopped;
    // Waiting for this to run makes sure that dispatch sees stopping_ and posts no more work by
    // the time the pool is joined.
    asio::post(events_, [this, &stopped] {
        stopping_ = true;
        acceptor_.close();
        acceptAgain_.cancel();
        // Only the sockets are closed here: their pending operations fail, and close then takes
        // each connection out of the set, which must not change during this loop.
        for (const auto& c : connections_)
            if (c->phase == Connection::Phase::Reading || c->phase == Connection::Phase::Draining)
                c->socket.close();
        if (connections_.empty()) sweeper_.cancel();
        stopped.set_value();
    });
    stopped.get_future().wait();
    // The requests under way are answered; then the event thread ends with the last connection.
    workers_.join();
    // Every worker has posted its answer by now, so letting go of the guard cannot end run()
    // before those are queued.
    busy_.reset();
    thread_.join();
}

void HttpServer::accept() {
    acceptor_.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
        if (stopping_) return;
        if (error) {
            acceptAgain_.expires_after(kAcceptAgainAfter);
            acceptAgain_.async_wait([this](const boost::system::error_code& e) {
                if (!e && !stopping_) accept();
            });
            return;
        }
        if (connections_.size() < limits_.connections) {
            boost::system::error_code ignored;
            // An answer goes out at once instead of waiting on the client's acknowledgement.
            socket.set_option(tcp::no_delay(true), ignored);
            auto connection = std::make_shared<Connection>(std::move(socket), clock_.now());
            connections_.insert(connection);
            read(connection);
        }
        accept();
    });
}

// Each callback starts exactly one next step. The deadline is not renewed by new bytes, so under
// the default limit a client sending one byte a second is still cut off about 10 seconds after
// accept.
void HttpServer::read(const std::shared_ptr<Connection>& c) {
    c->socket.async_read_some(
        asio::buffer(c->received), [this, c](const boost::system::error_code& error, size_t n) {
            if (error) return close(c);
            switch (c->reader.take(std::string_view(c->received.data(), n))) {
                case HttpRequestReader::State::Reading:
                    if (!c->reader.awaitsContinue()) return read(c);
                    return asio::async_write(c->socket, asio::buffer(kGoOn),
                                             [this, c](const boost::system::error_code& e, size_t) {
                                                 if (e) return close(c);
                                                 read(c);
                                             });
                case HttpRequestReader::State::Refused:
                    return answer(c, HttpAnswer{c->reader.refusal(), "", ""});
                case HttpRequestReader::State::Complete:
                    return dispatch(c);
            }
        });
}

void HttpServer::dispatch(const std::shared_ptr<Connection>& c) {
    if (stopping_) return close(c);
    c->phase = Connection::Phase::Working;
    // No socket operation is pending while the worker runs, so the request stays unchanged, and
    // the captured pointer keeps it alive for the handler.
    asio::post(workers_, [this, c] {
        HttpAnswer answer;
        try {
            answer = handler_(c->reader.request(), c->source);
        } catch (const std::exception&) {
            answer = HttpAnswer{500, "", ""};
        }
        // The socket belongs to the event thread, so the answer is written from there; this-> is
        // needed because the captured answer hides the method.
        asio::post(events_, [this, c, answer = std::move(answer)] { this->answer(c, answer); });
    });
}

void HttpServer::answer(const std::shared_ptr<Connection>& c, const HttpAnswer& answer) {
    c->phase = Connection::Phase::Answering;
    // Restarts the clock for writing and draining together: with 10 seconds allowed, a write that
    // takes 4 leaves 6 for the drain.
    c->since = clock_.now();
    c->sent = serialize(answer);
    asio::async_write(c->socket, asio::buffer(c->sent),
                      [this, c](const boost::system::error_code& error, size_t) {
                          if (error) return close(c);
                          boost::system::error_code ignored;
                          c->socket.shutdown(tcp::socket::shutdown_send, ignored);
                          drain(c);
                      });
}

void HttpServer::drain(const std::shared_ptr<Connection>& c) {
    if (stopping_) return close(c);
    c->phase = Connection::Phase::Draining;
    c->socket.async_read_some(asio::buffer(c->received),
                              [this, c](const boost::system::error_code& error, size_t) {
                                  if (error) return close(c);
                                  drain(c);
                              });
}

void HttpServer::close(const std::shared_ptr<Connection>& c) {
    boost::system::error_code ignored;
    c->socket.close(ignored);
    connections_.erase(c);
    if (stopping_ && connections_.empty()) sweeper_.cancel();
}

void HttpServer::sweep() {
    const double now = clock_.now();
    for (const auto& c : connections_) {
        // Work in the handler has no deadline, which -1 marks; Answering and Draining share one.
        const double allowed = c->phase == Connection::Phase::Reading   ? limits_.requestSeconds
                               : c->phase == Connection::Phase::Working ? -1
                                                                        : limits_.answerSeconds;
        boost::system::error_code ignored;
        // Its pending read or write ends with an error, which lets the connection go.
        if (allowed >= 0 && now - c->since >= allowed) c->socket.close(ignored);
    }
    // Without this, a sweep already due when the timer was cancelled would set it again and keep
    // the event thread running.
    if (stopping_ && connections_.empty()) return;
    sweeper_.expires_after(kSweepInterval);
    sweeper_.async_wait([this](const boost::system::error_code& error) {
        if (!error) sweep();
    });
}

}  // namespace server
