// Answers far larger than any load: the decoder once looked up every name along the list of
// names before it, so a body of a few megabytes kept the game thread busy for minutes. This
// body takes a quadratic decoder billions of comparisons and a linear one a fraction of a second.
#include <gtest/gtest.h>

#include <string>

#include "game/net/ServerAnswer.hpp"
#include "platform/runtime/UrlVariables.hpp"

namespace {

constexpr int kFields = 200000;

TEST(LargeAnswerTest, AHugeBodyDecodesWithEveryNameInItsPlaceAndItsLastValue) {
    std::string body;
    for (int i = 0; i < kFields; ++i)
        body += "f" + std::to_string(i) + "=" + std::to_string(i) + "&";
    // Repeated names keep the place of their first time and take their last value.
    body += "f0=last&f7=again&f7=final";

    const auto variables = platform::runtime::UrlVariables::decode(body);
    ASSERT_EQ(variables.entries().size(), static_cast<size_t>(kFields));
    EXPECT_EQ(variables.entries()[0], (platform::runtime::UrlVariables::Entry{"f0", "last"}));
    EXPECT_EQ(variables.entries()[7].second, "final");
    EXPECT_EQ(variables.entries()[kFields - 1].first, "f" + std::to_string(kFields - 1));

    const auto answer = game::ServerAnswer::decode(body);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->toInt("f123456"), 123456);
    EXPECT_EQ(answer->text("f7"), "final");
}

}  // namespace
