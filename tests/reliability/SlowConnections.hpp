#pragma once
// Connections that begin a request and never finish it, as a hostile client holds a server's
// workers: each sends the first line of a request, `trickle()` sends one more header line to
// every one that is still open, and `topUp()` opens new ones in place of those the server
// closed. Shared by the hostile-connection tests and the load bench.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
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

    void topUp() {
        while (open() < count_) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(port_));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (fd < 0) return;
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                ::close(fd);
                return;
            }
            sockets_.push_back(fd);
            send(fd, "POST /load.php HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        }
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
