// A connection's deadlines: a request that is not in when its time is up is read no further,
// however its bytes trickle in, and an answer that cannot go out in time is given up.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/runtime/Clock.hpp"
#include "server/DeadlineStream.hpp"

namespace {

class Pair : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0); }
    void TearDown() override {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    void peerSends(const std::string& text) {
        ASSERT_EQ(::send(fds[1], text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
    }
    int fds[2];
    platform::runtime::ManualClock clock;
};

TEST_F(Pair, ARequestIsReadUntilItsDeadlineAndNotAfter) {
    server::DeadlineStream stream(fds[0], clock, 10, 10);
    char c = 0;
    for (int line = 0; line < 9; ++line) {
        peerSends("X");
        EXPECT_TRUE(stream.is_readable());
        ASSERT_EQ(stream.read(&c, 1), 1) << line;
        clock.advance(1);  // one more header line each second
    }
    peerSends("late");
    clock.advance(1);
    EXPECT_FALSE(stream.is_readable());
    EXPECT_EQ(stream.read(&c, 1), -1);
}

TEST_F(Pair, ReadsAreServedFromWhatArrivedInOnePiece) {
    server::DeadlineStream stream(fds[0], clock, 10, 10);
    peerSends("POST");
    char c[4] = {};
    ASSERT_EQ(stream.read(c, 1), 1);
    clock.advance(10);
    // What came before the deadline is still there to be read.
    EXPECT_TRUE(stream.is_readable());
    EXPECT_EQ(stream.read(c, 4), 3);
    EXPECT_EQ(std::string(c, 3), "OST");
    EXPECT_EQ(stream.read(c, 4), -1);
}

TEST_F(Pair, AnAnswerHasItsOwnDeadlineFromItsFirstByte) {
    server::DeadlineStream stream(fds[0], clock, 1, 5);
    clock.advance(3);  // the request's time is up, the answer's has not begun
    EXPECT_EQ(stream.write("HTTP", 4), 4);
    clock.advance(4);
    EXPECT_EQ(stream.write("/1.1", 4), 4);
    clock.advance(1);
    EXPECT_FALSE(stream.is_writable());
    EXPECT_EQ(stream.write("200", 3), -1);
}

}  // namespace
