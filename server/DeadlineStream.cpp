/*
 * Moves bytes between a socket and the HTTP library, holding each direction to one fixed moment.
 * The read deadline is set at construction and the write deadline at the first check for writing;
 * progress moves neither. Reads and writes both go through waitFor before they touch the socket,
 * and read asks the socket only when its buffer is used up.
 */
#include "server/DeadlineStream.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace server {

namespace {

void describe(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    // An address of another family leaves the text empty and the port as the caller had it.
    ip = text;
}

}  // namespace

DeadlineStream::DeadlineStream(socket_t sock, const platform::runtime::Clock& clock,
                               double readSeconds, double writeSeconds)
    : sock_(sock),
      clock_(clock),
      readDeadline_(clock.now() + readSeconds),
      writeSeconds_(writeSeconds) {}

bool DeadlineStream::waitFor(short events, double deadline) const {
    while (true) {
        const double left = deadline - clock_.now();
        if (left <= 0) return false;
        pollfd p{sock_, events, 0};
        // Rounding up keeps a last fraction of a millisecond from becoming a zero timeout that
        // spins: 0.0004 seconds waits 1 ms. The cap keeps the value within int; with 90 seconds
        // left, the loop polls for 60 and then for the rest.
        const int ms = static_cast<int>(std::ceil(std::min(left, 60.0) * 1000));
        const int ready = ::poll(&p, 1, ms);
        if (ready > 0) return true;
        // An interrupted or timed-out poll goes round again and measures the time left afresh, so
        // signals cannot stretch the deadline.
        if (ready < 0 && errno != EINTR) return false;
    }
}

bool DeadlineStream::is_readable() const {
    return taken_ < buffered_ || waitFor(POLLIN, readDeadline_);
}

bool DeadlineStream::is_writable() const {
    // A negative value means the answer has not begun; later calls keep the deadline set here.
    if (writeDeadline_ < 0) writeDeadline_ = clock_.now() + writeSeconds_;
    return waitFor(POLLOUT, writeDeadline_);
}

ssize_t DeadlineStream::read(char* ptr, size_t size) {
    if (taken_ == buffered_) {
        if (!waitFor(POLLIN, readDeadline_)) return -1;
        ssize_t n;
        do {
            n = ::recv(sock_, buffer_.data(), buffer_.size(), 0);
        } while (n < 0 && errno == EINTR);
        // Zero is the peer's orderly close, a negative value an error. The buffer stays used up
        // either way.
        if (n <= 0) return n;
        buffered_ = static_cast<size_t>(n);
        taken_ = 0;
    }
    // A read may return less than asked: with 100 bytes buffered and 30 taken, a request for 200
    // gets 70.
    const size_t n = std::min(size, buffered_ - taken_);
    std::copy_n(buffer_.data() + taken_, n, ptr);
    taken_ += n;
    return static_cast<ssize_t>(n);
}

ssize_t DeadlineStream::write(const char* ptr, size_t size) {
    if (!is_writable()) return -1;
    ssize_t n;
    do {
        // Without MSG_NOSIGNAL, sending to a closed connection would raise SIGPIPE, which by
        // default ends the process.
        n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
}

void DeadlineStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describe(address, ip, port);
}

void DeadlineStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        describe(address, ip, port);
}

}  // namespace server
