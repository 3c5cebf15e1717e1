/*
 * Runs CurlHttp against a real HTTP server on the loopback address, which listens on its own
 * thread. Requests are started with get(), post() or send(), and their callbacks run on the test's
 * thread when poll() is called. Timeouts follow the ManualClock, not real time. The server's
 * "/hold" answer waits behind a Gate, which lets a test decide when, or whether, it arrives.
 */
#include "platform/runtime/CurlHttp.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/runtime/Clock.hpp"

using platform::runtime::CurlHttp;
using platform::runtime::HttpFailure;
using platform::runtime::HttpResponse;
using platform::runtime::ManualClock;
using platform::runtime::UrlVariables;

namespace {

// `size` zero bytes as one gzip member: a few kilobytes that inflate to the whole size.
std::string gzipOfZeros(size_t size) {
    z_stream z{};
    // 15 is the largest window size; adding 16 makes zlib write a gzip header and trailer instead
    // of its own.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    // One block of 1 MiB is fed again and again, so the full size is never held in memory.
    const std::string zeros(1 << 20, '\0');
    std::string out;
    char chunk[1 << 16];
    for (size_t left = size; left > 0 || z.avail_in > 0;) {
        const size_t take = std::min(left, zeros.size());
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        z.avail_in = static_cast<uInt>(take);
        left -= take;
        // Z_FINISH goes with the last block only. It makes deflate write out what it still holds
        // and the gzip trailer.
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled chunk may mean that more output is waiting, so deflate is called
        // again until it leaves room. By then the input block is used up as well.
        do {
            z.next_out = reinterpret_cast<Bytef*>(chunk);
            z.avail_out = sizeof chunk;
            deflate(&z, flush);
            out.append(chunk, sizeof chunk - z.avail_out);
        } while (z.avail_out == 0);
        if (flush == Z_FINISH) break;
    }
    deflateEnd(&z);
    return out;
}

// A loopback port that nothing listens on: bound for a moment, then given back.
int shutPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    // The port stays 0, which lets the system choose a free one; getsockname() then tells which.
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t size = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// A door the server's "/hold" handler waits behind until the test opens it.
class Gate {
public:
    // Blocks the calling server thread. The condition is checked under the lock, so a gate opened
    // earlier lets the caller straight through and a stray wake-up does not.
    void wait() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
    }
    // Opening is for good. A second call changes nothing, so TearDown() may open a gate the test
    // has already opened.
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int waiting_ = 0;
    bool open_ = false;
};

class CurlHttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sends the decoded form fields back as an encoded form, with the request's content type
        // added as one more field, so a test can check both in one answer.
        server.Post("/echo.php", [](const httplib::Request& req, httplib::Response& res) {
            UrlVariables answer;
            for (const auto& [name, value] : req.params) answer.set(name, value);
            answer.set("contentType", req.get_header_value("Content-Type"));
            res.set_content(answer.encode(), "text/plain");
        });
        server.Get("/settings.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"code":0,"msg":""})", "application/json");
        });
        server.Get("/hold", [this](const httplib::Request& req, httplib::Response& res) {
            gate.wait();
            res.set_content("held=" + req.get_param_value("n"), "text/plain");
        });
        server.Get("/bomb", [](const httplib::Request&, httplib::Response& res) {
            // Built on the first request and then reused. 64 MiB of zeros travel as a small gzip
            // body, so only the inflated size is large.
            static const std::string bomb = gzipOfZeros(size_t{64} << 20);
            res.set_header("Content-Encoding", "gzip");
            res.set_content(bomb, "text/plain");
        });
        server.Get("/sized", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.get_param_value("n")), 'a'), "text/plain");
        });
        server.Get("/boom",
                   [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
        // One request per connection, so stop() need not wait out idle keep-alives.
        server.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known to url() without waiting
        // for the server thread.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() is lost on a server that has not started listening yet.
        while (!server.is_running()) std::this_thread::yield();
    }
    void TearDown() override {
        // The gate opens first: a handler still waiting behind it would keep the server thread
        // from ending, and join() would hang.
        gate.open();
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Polls as frames would, until `done` or a generous bound of real network waits.
    template <typename Done>
    bool pollUntil(Done done) {
        // At most 500 rounds, so an answer that never comes fails the test instead of hanging it.
        // The condition is tested before each round and once more at the end.
        for (int i = 0; i < 500 && !done(); ++i) {
            http.waitForActivity(20);
            http.poll();
        }
        return done();
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    Gate gate;
    ManualClock clock;
    // Declared after clock, which it is given, and so destroyed before it.
    CurlHttp http{clock};
};

TEST_F(CurlHttpTest, PostsAFormAndReadsTheAnswerBackWithNonAsciiText) {
    // The values hold the form's own separators, a space and non-ASCII letters, so each must be
    // escaped on the way out and restored on the way back.
    UrlVariables form{{"gamer_id", "사장 ceo"}, {"company", "株式会社&=+%/,"}, {"passwd", "p w"}};
    std::optional<UrlVariables> answer;
    http.post(
        url("/echo.php"), form,
        [&](const HttpResponse& r) { answer = UrlVariables::decode(r.body); },
        [&](const HttpFailure& f) { ADD_FAILURE() << f.message; });
    EXPECT_FALSE(answer) << "answers wait for a poll";
    ASSERT_TRUE(pollUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->get("gamer_id"), "사장 ceo");
    EXPECT_EQ(answer->get("company"), "株式会社&=+%/,");
    EXPECT_EQ(answer->get("passwd"), "p w");
    // Only the start is compared, so a charset after the type would also pass.
    EXPECT_EQ(answer->get("contentType").value_or("").rfind("application/x-www-form-urlencoded", 0),
              0u);
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(CurlHttpTest, GetsAPlainText) {
    std::optional<HttpResponse> response;
    // No failure callback is given; a failed request would show up as pollUntil() running out.
    http.get(
        url("/settings.json"), [&](const HttpResponse& r) { response = r; }, nullptr);
    ASSERT_TRUE(pollUntil([&] { return response.has_value(); }));
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, R"({"code":0,"msg":""})");
}

TEST_F(CurlHttpTest, FailuresTakeTheFailurePathOnly) {
    int deadPort = shutPort();

    struct Case {
        std::string url;
        HttpFailure::Kind kind;
        // Stays 0 where no HTTP answer came, as for a closed port or a refused address.
        long status;
    };
    // Three ways to fail: the server answers with an error status, the connection cannot be made,
    // or the address is refused. Plain http to another host is refused just like a file path.
    const Case cases[] = {
        {url("/missing"), HttpFailure::Kind::Status, 404},
        {url("/boom"), HttpFailure::Kind::Status, 500},
        {"http://127.0.0.1:" + std::to_string(deadPort) + "/x.php", HttpFailure::Kind::Transport,
         0},
        {"http://example.com/tallowbrook/", HttpFailure::Kind::Refused, 0},
        {"file:///etc/passwd", HttpFailure::Kind::Refused, 0},
        {"not a url", HttpFailure::Kind::Refused, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::optional<HttpFailure> failure;
        bool completed = false;
        http.get(
            c.url, [&](const HttpResponse&) { completed = true; },
            [&](const HttpFailure& f) { failure = f; });
        // Waits for either callback, so a wrong completion is noticed at once rather than after
        // the full bound.
        ASSERT_TRUE(pollUntil([&] { return failure.has_value() || completed; }));
        EXPECT_FALSE(completed);
        EXPECT_EQ(failure->kind, c.kind);
        EXPECT_EQ(failure->status, c.status);
    }
}

TEST_F(CurlHttpTest, AnswersPastTheBoundFailAlsoWhenTheyInflate) {
    using platform::runtime::HttpRequest;
    struct Case {
        std::string path;
        // The largest body, in bytes, that the request accepts.
        size_t bound;
        bool taken;
    };
    // The bound itself is still allowed: 1000 bytes pass under a bound of 1000 and 1001 do not.
    // "/bomb" runs under the default bound and shows that the size after inflating counts, not the
    // size on the wire.
    const Case cases[] = {
        {"/sized?n=1000", 1000, true},
        {"/sized?n=1001", 1000, false},
        {"/bomb", HttpRequest{}.maxAnswerBytes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::optional<HttpResponse> response;
        std::optional<HttpFailure> failure;
        HttpRequest request{HttpRequest::Method::Get, url(c.path), ""};
        request.maxAnswerBytes = c.bound;
        http.send(
            request, [&](const HttpResponse& r) { response = r; },
            [&](const HttpFailure& f) { failure = f; });
        ASSERT_TRUE(pollUntil([&] { return response || failure; }));
        EXPECT_EQ(response.has_value(), c.taken);
        if (failure) {
            // An answer that is too long is reported as a transport failure, with no kind of its
            // own.
            EXPECT_EQ(failure->kind, HttpFailure::Kind::Transport);
        }
        if (response) {
            EXPECT_EQ(response->body.size(), c.bound);
        }
    }
}

TEST_F(CurlHttpTest, ASilentServerTimesOutOnTheAppClock) {
    std::optional<HttpFailure> failure;
    // The gate stays shut until TearDown(), so the server cannot answer while the test runs.
    http.get(
        url("/hold?n=1"), [&](const HttpResponse&) { ADD_FAILURE() << "answered"; },
        [&](const HttpFailure& f) { failure = f; });
    http.poll();
    // The limit is 30 seconds on the app clock: at 29.9 the request is still open, and 0.1 more
    // ends it. Hardly any real time passes.
    clock.advance(29.9);
    http.poll();
    EXPECT_FALSE(failure);
    clock.advance(0.1);
    http.poll();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, HttpFailure::Kind::TimedOut);
    EXPECT_EQ(http.pending(), 0u);
}

TEST_F(CurlHttpTest, AnswersArriveInTheOrderTheServerGivesThem) {
    std::vector<std::string> order;
    auto record = [&](const HttpResponse& r) { order.push_back(r.body); };
    // This request starts first but is held at the gate, so the later post overtakes it.
    http.get(url("/hold?n=first"), record, nullptr);
    http.post(url("/echo.php"), UrlVariables{{"n", "second"}}, record, nullptr);
    ASSERT_TRUE(pollUntil([&] { return order.size() == 1; }));
    EXPECT_EQ(UrlVariables::decode(order[0]).get("n"), "second");
    gate.open();
    ASSERT_TRUE(pollUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order[1], "held=first");
}

TEST_F(CurlHttpTest, CancelledRequestsAndOnesCancelledByACallbackStaySilent) {
    int calls = 0;
    // Generic, so the same lambda serves as completion and as failure callback.
    auto count = [&](const auto&) { ++calls; };
    CurlHttp::Id dropped = http.get(url("/settings.json"), count, count);
    http.cancel(dropped);
    // Two answers due in the same poll: the first one's completion cancels the second.
    CurlHttp::Id second = 0;
    // The lambda holds `second` by reference and so sees the id assigned after this call. That
    // works because callbacks wait for poll(), even for an address that is refused.
    http.get("ftp://127.0.0.1/", nullptr, [&](const HttpFailure&) {
        ++calls;
        http.cancel(second);
    });
    second = http.get("gopher://127.0.0.1/", count, count);
    http.poll();
    // Only the ftp failure counts: the first request was cancelled before the poll, and the gopher
    // one from inside that failure's callback.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(http.pending(), 0u);
}

TEST(CurlHttpAddress, LoopbackIsOnlyThisMachine) {
    EXPECT_TRUE(CurlHttp::isLoopback("http://127.0.0.1:8080/"));
    EXPECT_TRUE(CurlHttp::isLoopback("http://localhost/x.php"));
    EXPECT_TRUE(CurlHttp::isLoopback("http://[::1]:9/"));
    // The whole 127.x.x.x range is loopback, not just 127.0.0.1.
    EXPECT_TRUE(CurlHttp::isLoopback("https://127.8.0.1/"));
    // The host must match in full: this one only begins like a loopback address and is an ordinary
    // domain name.
    EXPECT_FALSE(CurlHttp::isLoopback("http://127.0.0.1.example.com/"));
    EXPECT_FALSE(CurlHttp::isLoopback("http://example.com/"));
    // The host alone is not enough; a file address is turned down although it names localhost.
    EXPECT_FALSE(CurlHttp::isLoopback("file://localhost/etc/passwd"));
}

}  // namespace
