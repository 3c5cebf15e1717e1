#include "platform/testing/FakeHttp.hpp"

#include <gtest/gtest.h>

using platform::runtime::HttpFailure;
using platform::runtime::HttpResponse;
using platform::runtime::UrlVariables;
using platform::testing::FakeHttp;

TEST(FakeHttp, KeepsWhatWasSentAndAnswersAtTheNextPoll) {
    FakeHttp http;
    std::vector<std::string> seen;
    auto done = [&](const HttpResponse& r) { seen.push_back("ok " + r.body); };
    auto failed = [&](const HttpFailure& f) { seen.push_back("fail " + std::to_string(f.status)); };
    FakeHttp::Id load =
        http.post("http://127.0.0.1/load.php", UrlVariables{{"passwd", "p"}}, done, failed);
    FakeHttp::Id bad = http.get("http://127.0.0.1/settings.json", done, failed);
    FakeHttp::Id gone = http.get("http://127.0.0.1/x", done, failed);
    // Requests are kept in the order sent, and the posted form can be read back by field.
    EXPECT_EQ(http.sent()[0].form().get("passwd"), "p");
    EXPECT_EQ(http.lastId(), gone);

    http.answer(load, "success=1");
    // A 404 status goes to the failure callback with the status kept.
    http.answer(bad, "", 404);
    http.cancel(gone);
    // Answering only queues the result, so no callback runs inside answer().
    EXPECT_TRUE(seen.empty());
    http.poll();
    // The cancelled request calls neither callback and no longer counts as pending.
    EXPECT_EQ(seen, (std::vector<std::string>{"ok success=1", "fail 404"}));
    EXPECT_EQ(http.pending(), 0u);
}
