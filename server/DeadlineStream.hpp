#pragma once
// One connection as the HTTP library reads and writes it, with a deadline for the whole
// request and another for the whole answer: a client that sends a header line every few
// seconds, or never reads what it asked for, loses its connection when its time is up instead
// of holding a worker for as long as it likes.
#include <httplib.h>

#include <array>
#include <cstddef>

#include "platform/runtime/Clock.hpp"

namespace server {

class DeadlineStream final : public httplib::Stream {
public:
    // The request must be in within `readSeconds` of now; the answer, once begun, out within
    // `writeSeconds`. Both are measured on `clock`.
    DeadlineStream(socket_t sock, const platform::runtime::Clock& clock, double readSeconds,
                   double writeSeconds);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return sock_; }

private:
    // Waits for `events` on the socket until `deadline`; false once it has passed.
    bool waitFor(short events, double deadline) const;

    socket_t sock_;
    const platform::runtime::Clock& clock_;
    double readDeadline_;
    double writeSeconds_;
    // Set when the answer begins.
    mutable double writeDeadline_ = -1;
    std::array<char, 4096> buffer_{};
    size_t buffered_ = 0;
    size_t taken_ = 0;
};

}  // namespace server
