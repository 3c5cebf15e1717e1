#pragma once
// Connections that begin a request and never finish it, as a hostile client holds a server's
// workers: each sends the first line of a request, `trickle()` sends one more header line to
// every one that is still open, and `topUp()` opens new ones in place of those the server
// closed. Shared by the hostile-connection tests and the load bench.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace reliability {

class SlowConnections {
public:
    SlowConnections(int port, int count) : port_(port), count_(count) { topUp(); }
    ~SlowConnections() {
        for (int fd : sockets_) ::close(fd);
    }
    SlowConnections(const SlowConnections&) = delete;
    SlowConnections& operator=(const SlowConnections&) = delete;

    int open() const { return static_cast<int>(sockets_.size()); }

    // One more header line on every connection; those the server has closed are let go. Returns
    // how many are still held open.
    int trickle() {
        std::vector<int> kept;
        for (int fd : sockets_) {
            if (send(fd, "X-Slow: 1\r\n"))
                kept.push_back(fd);
            else
                ::close(fd);
        }
        sockets_ = std::move(kept);
        return open();
    }

    // Sends `rest` on the oldest connection still held and lets it go with what came back
    // before the server closed it (nothing when the server closed it unanswered).
    std::string finish(const std::string& rest) {
        if (sockets_.empty()) return "";
        const int fd = sockets_.front();
        sockets_.erase(sockets_.begin());
        return sendAndRead(fd, rest, 5);
    }

    void topUp() {
        while (open() < count_) {
            const int fd = connectTo(port_);
            if (fd < 0) return;
            sockets_.push_back(fd);
            send(fd, "POST /load.php HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        }
    }

    // A raw connection to the loopback port, or -1.
    static int connectTo(int port) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return -1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // Sends `text` and closes the connection with what came back until the server closed it
    // or `seconds` passed without a byte.
    static std::string sendAndRead(int fd, const std::string& text, int seconds) {
        if (fd < 0) return "";
        timeval wait{seconds, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        send(fd, text);
        std::string answer;
        char buffer[4096];
        ssize_t n;
        while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
            answer.append(buffer, static_cast<size_t>(n));
        ::close(fd);
        return answer;
    }

private:
    static bool send(int fd, const std::string& text) {
        return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(text.size());
    }

    int port_;
    int count_;
    std::vector<int> sockets_;
};

}  // namespace reliability
