/*
 * Makes a self-signed certificate with the openssl command, serves it from a local HTTPS server on
 * its own thread, and asks CurlHttp for a page from that server. Callbacks record either an answer
 * or a failure while the test thread pumps the client. The expected result is a transport failure
 * whose message mentions the certificate.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <thread>

#include "platform/runtime/Clock.hpp"
#include "platform/runtime/CurlHttp.hpp"
#include "tests/unit/platform/runtime/TempFolder.hpp"

using platform::runtime::CurlHttp;
using platform::runtime::HttpFailure;
using platform::runtime::HttpResponse;
using platform::runtime::ManualClock;

// A server whose certificate nobody vouches for must not be believed, even on this machine.
TEST(CurlHttps, ACertificateNoAuthoritySignedIsRefused) {
    TempFolder folder;
    std::string cert = (folder.path() / "cert.pem").string();
    std::string key = (folder.path() / "key.pem").string();
    std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + cert + " >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no openssl command to make a certificate";

    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    // The page itself is fine, so if the certificate were accepted, `answered` would become true
    // and the test would fail.
    server.Get("/settings.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{}", "application/json");
    });
    server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known here for the URL.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    ManualClock clock;
    CurlHttp http(clock);
    std::optional<HttpFailure> failure;
    bool answered = false;
    http.get(
        "https://127.0.0.1:" + std::to_string(port) + "/settings.json",
        [&](const HttpResponse&) { answered = true; }, [&](const HttpFailure& f) { failure = f; });
    // The round limit ends the test even if neither callback comes.
    for (int i = 0; i < 500 && !failure && !answered; ++i) {
        http.waitForActivity(20);
        http.poll();
    }
    // Stop and join come before the assertions, because a failing ASSERT returns at once and
    // destroying a joinable thread terminates the program.
    server.stop();
    thread.join();
    EXPECT_FALSE(answered);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, HttpFailure::Kind::Transport);
    EXPECT_NE(failure->message.find("certificate"), std::string::npos) << failure->message;
}
