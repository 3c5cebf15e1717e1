// Connections that do not play by the rules: held open, sending what the game never sends,
// asking for more than one answer's worth. None of them keeps a player out or gets more than
// one bounded answer.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <string>

#include "tests/reliability/SlowConnections.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// A raw connection that sends `request` and reads what comes back until the server closes it
// or two seconds pass without a byte.
std::string exchange(int port, const std::string& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return "";
    }
    timeval wait{2, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char buffer[4096];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, n);
    ::close(fd);
    return answer;
}

std::string statusLine(const std::string& answer) {
    return answer.substr(0, answer.find("\r\n"));
}

using HostileConnection = ServerHarness;

TEST_F(HostileConnection, ConnectionsHeldOpenKeepNoPlayerOut) {
    // More than a worker per core, each holding its request open.
    reliability::SlowConnections slow(server->port(), 48);
    ASSERT_EQ(slow.open(), 48);
    httplib::Client client("127.0.0.1", server->port());
    client.set_read_timeout(2);
    const auto res =
        client.Post("/signup_complete100100250.php", httplib::Params{{"gamer_id", "patient"},
                                                                     {"passwd", "pw"},
                                                                     {"company_name", "Patience"},
                                                                     {"ceo_name", "Boss"},
                                                                     {"location", "ko"}});
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(slow.trickle(), 48) << "they are still held open";
}

TEST_F(HostileConnection, BodiesTheGameNeverSendsAreRefusedUnread) {
    struct Case {
        const char* what;
        std::string head;
        const char* status;
    };
    const Case cases[] = {
        {"a multipart form",
         "Content-Type: multipart/form-data; boundary=x\r\nContent-Length: 5000\r\n",
         "HTTP/1.1 415 Unsupported Media Type"},
        {"a multipart form in capitals",
         "Content-Type: Multipart/Form-Data; boundary=x\r\nContent-Length: 10\r\n",
         "HTTP/1.1 415 Unsupported Media Type"},
        {"a form over the limit",
         "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 9000\r\n",
         "HTTP/1.1 413 Payload Too Large"},
        {"a body of a gigabyte", "Content-Type: text/plain\r\nContent-Length: 1000000000\r\n",
         "HTTP/1.1 413 Payload Too Large"},
        {"a length past 64 bits", "Content-Length: 99999999999999999999999\r\n",
         "HTTP/1.1 413 Payload Too Large"},
        {"a body of no told length", "Transfer-Encoding: chunked\r\n",
         "HTTP/1.1 411 Length Required"},
    };
    for (const Case& c : cases) {
        // The head alone: a server that read on would wait for the body and answer nothing.
        const std::string answer =
            exchange(server->port(), "POST /load.php HTTP/1.1\r\nHost: x\r\n" + c.head + "\r\n");
        EXPECT_EQ(statusLine(answer), c.status) << c.what;
    }
}

TEST_F(HostileConnection, ByteRangesGetTheWholeAnswerOnce) {
    std::string ranges = "bytes=0-";
    for (int i = 0; i < 500; ++i) ranges += ",0-";
    const std::string answer =
        exchange(server->port(),
                 "GET /tallowbrook/settings/settings.json HTTP/1.1\r\nHost: x\r\nRange: " + ranges +
                     "\r\n\r\n");
    EXPECT_EQ(statusLine(answer), "HTTP/1.1 200 OK");
    const std::string body = answer.substr(answer.find("\r\n\r\n") + 4);
    EXPECT_EQ(body, server->game().settingsFile(server::Edition::fromLocation("ko")));
}

}  // namespace
}  // namespace server_test
