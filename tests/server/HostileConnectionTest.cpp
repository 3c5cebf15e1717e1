// Connections that do not play by the rules: held open, sending what the game never sends,
// asking for more than one answer's worth. None of them keeps a player out or gets more than
// one bounded answer.
#include <string>

#include "tests/reliability/SlowConnections.hpp"
#include "tests/server/ServerHarness.hpp"

namespace server_test {
namespace {

// A raw connection that sends `request` and reads what comes back until the server closes it
// or two seconds pass without a byte.
std::string exchange(int port, const std::string& request) {
    using reliability::SlowConnections;
    return SlowConnections::sendAndRead(SlowConnections::connectTo(port), request, 2);
}

std::string statusLine(const std::string& answer) {
    return answer.substr(0, answer.find("\r\n"));
}

std::string manyLines(int count, const std::string& line) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += line;
    return lines;
}

using HostileConnection = ServerHarness;

TEST_F(HostileConnection, ConnectionsHeldOpenKeepNoPlayerOut) {
    // Four times as many as there are workers, each holding its request's headers open.
    const int held = 4 * static_cast<int>(server::LocalServer::WORKERS);
    reliability::SlowConnections slow(server->port(), held);
    ASSERT_EQ(slow.open(), held);
    ASSERT_EQ(slow.trickle(), held);
    // A new player signs up and loads as if they were not there.
    const Login login = newAccount("patient");
    EXPECT_EQ(signedCall("load", login).count("money"), 1u);
    EXPECT_EQ(slow.trickle(), held) << "they are still held open";
}

TEST_F(HostileConnection, HeadersMustBeInWithinTheirDeadlineFromAccept) {
    // The server takes connections in the order they came: once a later one is answered, the
    // held one has been taken, and its deadline runs.
    const auto taken = [this] {
        ASSERT_EQ(statusLine(exchange(server->port(),
                                      "GET /tallowbrook/settings/settings.json HTTP/1.1\r\n\r\n")),
                  "HTTP/1.1 200 OK");
    };
    // One header line a second: in time at nine seconds, however it trickles...
    reliability::SlowConnections onTime(server->port(), 1);
    taken();
    for (int second = 0; second < 9; ++second) {
        wall.advance(1);
        ASSERT_EQ(onTime.trickle(), 1);
    }
    EXPECT_EQ(statusLine(onTime.finish("\r\n")), "HTTP/1.1 411 Length Required");
    // ...and let go at its deadline without an answer, though it never stopped sending.
    reliability::SlowConnections late(server->port(), 1);
    taken();
    for (int second = 0; second < 10; ++second) {
        wall.advance(1);
        late.trickle();
    }
    EXPECT_EQ(late.finish(""), "");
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
        {"a post of no length at all", "", "HTTP/1.1 411 Length Required"},
        {"a header line past the cap", "X-Long: " + std::string(9000, 'a') + "\r\n",
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"many header lines past the cap", manyLines(300, "X-Many: 123456789012345678901234\r\n"),
         "HTTP/1.1 431 Request Header Fields Too Large"},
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
